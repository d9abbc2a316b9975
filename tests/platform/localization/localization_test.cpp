/*
 * Exercises tables of texts read from a folder with one JSON file per language, and the lookup
 * that tries the current language, then English, then returns the key itself. A test writes its
 * files, calls ReadTables and then looks texts up, usually after choosing a language. Tables that
 * can't be used don't stop the others from loading; they are reported as warnings, which the tests
 * find through the log capture. Choosing a language and having its table are separate matters, so
 * a language can be current without any texts of its own.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"

namespace {

// Built anew for each test, so files, tables, the chosen language and captured warnings don't
// carry over.
struct TablesFixture : ::testing::Test {
  testsupport::TempDir dir;
  loc::Localization tables;
  engine::LogCapture logs;

  // The language name becomes the file name, as in Russian.json. An existing file is replaced, and
  // the temporary stream closes at the end of the statement, so the contents are complete before
  // ReadTables looks at them.
  void Write(const std::string& language, const std::string& json) {
    std::ofstream(dir / (language + ".json"), std::ios::binary) << json;
  }
  // The tables differ where the lookup has to fall back: Russian lacks OnlyEnglish and has an
  // empty Blank.
  void WriteDefaults() {
    Write("English",
          R"({"Hello": "Hello", "Of": "{0} of {1}", "OnlyEnglish": "English only", "Blank": "fallback"})");
    Write("Russian", R"({"Hello": "Привет", "Of": "{0} из {1}", "Blank": ""})");
  }
};

TEST_F(TablesFixture, ATextComesFromTheLanguageThenEnglishThenIsTheKey) {
  WriteDefaults();
  EXPECT_EQ(tables.ReadTables(dir.Path()), 2);
  tables.SetCurrentLanguage("Russian");
  struct Case {
    const char* key;
    const char* text;
    bool has;
  };
  // An empty text counts as missing, so Blank comes from English. HasText is true for texts found
  // through that fallback, and false when GetText can only return the key.
  for (const Case& c :
       {Case{"Hello", "Привет", true}, Case{"OnlyEnglish", "English only", true},
        Case{"Blank", "fallback", true}, Case{"Nowhere.Key", "Nowhere.Key", false}, Case{"", "", false}}) {
    EXPECT_EQ(tables.GetText(c.key), c.text) << c.key;
    EXPECT_EQ(tables.HasText(c.key), c.has) << c.key;
  }
  EXPECT_EQ(tables.GetText("Of", 3, "5"), "3 из 5");
  // With no text to fill in, the argument is dropped and the bare key comes back.
  EXPECT_EQ(tables.GetText("Nowhere.Key", 3), "Nowhere.Key");
}

TEST_F(TablesFixture, LanguageChangedIsRaisedOnlyWhenTheLanguageChanges) {
  WriteDefaults();
  tables.ReadTables(dir.Path());
  int raised = 0;
  std::string seen;
  // The handler refers to locals of this test, so the language must not change after the body
  // ends.
  tables.LanguageChanged().Add([&] {
    ++raised;
    seen = tables.GetText("Hello");
  });
  EXPECT_EQ(tables.CurrentLanguage(), "English");
  // English is already current before anything is chosen, so this is no change and raises nothing.
  tables.SetCurrentLanguage("English");
  EXPECT_EQ(raised, 0);
  tables.SetCurrentLanguage("Russian");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seen, "Привет");  // listeners already read the new language
  tables.SetCurrentLanguage("Russian");
  EXPECT_EQ(raised, 1);
  // A language without a table is taken, its texts falling back to English.
  tables.SetCurrentLanguage("German");
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(tables.CurrentLanguage(), "German");
  EXPECT_EQ(seen, "Hello");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "There is no table of 'German'"));
}

TEST_F(TablesFixture, BrokenTablesAreLeftOutWithAWarning) {
  struct Case {
    const char* contents;
    const char* warning;
  };
  for (const Case& c :
       {Case{"{\"Hello\": ", "is not a JSON object"}, Case{"[\"Hello\"]", "is not a JSON object"},
        Case{"", "is not a JSON object"}, Case{"\"text\"", "is not a JSON object"}}) {
    Write("English", R"({"Hello": "Hello"})");
    Write("Russian", c.contents);
    // All the cases expect the same warning, so without clearing, a line from an earlier round
    // would satisfy the check.
    logs.Clear();
    // The count of 1 is the English table, which loads although the one beside it is broken.
    EXPECT_EQ(tables.ReadTables(dir.Path()), 1) << c.contents;
    EXPECT_FALSE(tables.HasLanguage("Russian"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.warning)) << c.contents;
    tables.SetCurrentLanguage("Russian");
    EXPECT_EQ(tables.GetText("Hello"), "Hello");
  }
}

TEST_F(TablesFixture, EntriesThatAreNotTextsAreLeftOut) {
  Write("English", R"({"Hello": "Hello", "Count": 3, "Nested": {"A": "a"}, "Null": null})");
  tables.ReadTables(dir.Path());
  EXPECT_EQ(tables.GetText("Hello"), "Hello");
  EXPECT_EQ(tables.GetText("Count"), "Count");
  EXPECT_EQ(tables.GetText("Nested"), "Nested");
  // The 3 counts Count, Nested and Null; that Count also holds a 3 is a coincidence.
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "3 entries of the table of 'English' are not texts"));
}

TEST_F(TablesFixture, AMissingFolderOrEnglishTableLeavesTheKeys) {
  EXPECT_EQ(tables.ReadTables(dir.Path() / "absent"), 0);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "The tables can't be read"));
  // No table has been read at this point, so this "Hello" is the key and not a text.
  EXPECT_EQ(tables.GetText("Hello"), "Hello");

  Write("Russian", R"({"Hello": "Привет"})");
  logs.Clear();
  // A folder without English still loads its other tables; the lack is only reported.
  EXPECT_EQ(tables.ReadTables(dir.Path()), 1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "There is no table of 'English'"));
}

TEST_F(TablesFixture, ReadingAgainReplacesEveryTableAndKeepsTheLanguage) {
  WriteDefaults();
  Write("Spanish (Latin America)", R"({"Hello": "Hola"})");
  tables.ReadTables(dir.Path());
  // The list is compared in this order, so it matters as well as the names.
  EXPECT_EQ(tables.Languages(), (std::vector<std::string>{"English", "Russian", "Spanish (Latin America)"}));
  tables.SetCurrentLanguage("Spanish (Latin America)");
  EXPECT_EQ(tables.GetText("Hello"), "Hola");

  std::filesystem::remove(dir / "Spanish (Latin America).json");
  Write("English", R"({"Hello": "Hi"})");
  tables.ReadTables(dir.Path());
  // The choice outlives its table: the deleted file takes "Hola" with it, and Hello now comes from
  // the new English table.
  EXPECT_EQ(tables.CurrentLanguage(), "Spanish (Latin America)");
  EXPECT_FALSE(tables.HasLanguage("Spanish (Latin America)"));
  EXPECT_EQ(tables.GetText("Hello"), "Hi");
  // OnlyEnglish was in the first English file but not in the second, so getting the key back shows
  // that the old entries were replaced and not merged.
  EXPECT_EQ(tables.GetText("OnlyEnglish"), "OnlyEnglish");
}

TEST_F(TablesFixture, TheGameReadsTheLocalizationFolderOfTheDataFolder) {
  std::filesystem::create_directory(dir.Path() / "localization");
  std::ofstream(dir / "localization/English.json") << R"({"Hello": "From data"})";
  engine::ManualClock clock;
  // ReadTables gets no folder below, so the path has to come from this engine's dataDir. The clock
  // is declared first because the engine is given a pointer to it and must be destroyed before it.
  engine::Engine engine(engine::EngineConfig{.clock = &clock, .dataDir = dir.Path().string()});
  EXPECT_EQ(tables.ReadTables(), 1);
  EXPECT_EQ(tables.GetText("Hello"), "From data");
}

}  // namespace
