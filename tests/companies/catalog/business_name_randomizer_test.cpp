// Random business names from translation tables written for each test.
#include "companies/catalog/business_name_randomizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "tests/support/harness.h"

namespace {

using Companies::BusinessType;

// Needs no scene, just an engine on a manual clock with a fixed seed and tables in a temporary
// folder. The directory and the clock are declared before the engine because its initializer uses
// both. Each test writes its tables with UseTables and then draws names.
struct RandomNameTest : ::testing::Test {
  testsupport::TempDir dir;
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string(), .seed = 7}};

  // The name cache is static and outlives a test, so names read by an earlier one could answer
  // here.
  void SetUp() override { BusinessNameRandomizer::ClearCache(); }
  void TearDown() override {
    loc::Localization& tables = loc::Localization::Current();
    // The tables are reached through a static call, so the shipped ones and English are put back
    // for whatever runs next in this process. The cache is cleared last, to drop the names taken
    // from the temporary tables.
    tables.ReadTables(std::string(GM_SOURCE_DIR) + "/data/localization");
    tables.SetCurrentLanguage("English");
    BusinessNameRandomizer::ClearCache();
  }

  // Replaces the tables by these languages' entries and picks the first language.
  void UseTables(const std::map<std::string, nlohmann::json>& languages) {
    // One file per language, named after it. A repeated call overwrites the file of the same
    // language, and each stream closes within its statement, so the tables are complete before
    // they are read.
    for (const auto& [language, entries] : languages)
      std::ofstream(dir.Path() / (language + ".json")) << entries.dump();
    loc::Localization::Current().ReadTables(dir.Path());
    // A map is ordered by key, so the first language is the first in the alphabet: English comes
    // before French whatever the order in the call. The map must not be empty.
    loc::Localization::Current().SetCurrentLanguage(languages.begin()->first);
  }
};

TEST_F(RandomNameTest, TwoNamesInARowDifferAndEveryNameComesUp) {
  UseTables({{"English",
              {{"Businesses.RandomNames.Store.0", "Alpha"},
               {"Businesses.RandomNames.Store.1", "Beta"},
               {"Businesses.RandomNames.Store.2", "Gamma"}}}});
  std::set<std::string> seen;
  // This first name is not put into the set, so it has to come up again within the loop for the
  // set to be complete.
  std::string last = BusinessNameRandomizer::GetRandomName(BusinessType::Store);
  for (int i = 0; i < 60; ++i) {
    const std::string name = BusinessNameRandomizer::GetRandomName(BusinessType::Store);
    EXPECT_NE(name, last);
    seen.insert(name);
    last = name;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Alpha", "Beta", "Gamma"}));
}

// Indices up to 30 are tried in order; gaps before the first name are skipped and the first gap
// after one ends the list. With entries at 2, 3 and 5, the missing 4 ends it and "Five" is not
// reached. Three equal names matter because a draw that insisted on a different name than the last
// would never finish.
TEST_F(RandomNameTest, ListsAndWhatTheyGive) {
  struct Case {
    const char* what;
    nlohmann::json entries;
    BusinessType type;
    std::set<std::string> expected;  // every name the draws may give
  };
  const Case cases[] = {
      {"no names: the kind's key and Company",
       nlohmann::json::object(),
       BusinessType::Salon,
       {"Salon Company"}},
      {"a kind outside the enumeration",
       nlohmann::json::object(),
       static_cast<BusinessType>(42),
       {"Default Company"}},
      {"one name comes back every time",
       {{"Businesses.RandomNames.Salon.0", "Only"}},
       BusinessType::Salon,
       {"Only"}},
      {"identical names end the draw",
       {{"Businesses.RandomNames.Salon.0", "Same"},
        {"Businesses.RandomNames.Salon.1", "Same"},
        {"Businesses.RandomNames.Salon.2", "Same"}},
       BusinessType::Salon,
       {"Same"}},
      {"a list may start after index 0; a gap after a name ends it",
       {{"Businesses.RandomNames.Factory.2", "Two"},
        {"Businesses.RandomNames.Factory.3", "Three"},
        {"Businesses.RandomNames.Factory.5", "Five"}},
       BusinessType::Factory,
       {"Two", "Three"}},
      {"empty entries count as missing",
       {{"Businesses.RandomNames.Store.0", ""}, {"Businesses.RandomNames.Store.1", "Kept"}},
       BusinessType::Store,
       {"Kept"}},
      {"index 30 is the last one read",
       {{"Businesses.RandomNames.Store.30", "Thirty"}, {"Businesses.RandomNames.Store.31", "Too far"}},
       BusinessType::Store,
       {"Thirty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row uses English, so no language change would refresh the list; without this a row
    // would draw the names of the one before.
    BusinessNameRandomizer::ClearCache();
    UseTables({{"English", c.entries}});
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) seen.insert(BusinessNameRandomizer::GetRandomName(c.type));
    // Comparing whole sets checks both sides: no unexpected name was drawn and none of the
    // expected ones is missing.
    EXPECT_EQ(seen, c.expected);
  }
}

// The cache is not cleared between the two draws, so the language change itself must lead to the
// new list. One name per language leaves nothing to chance.
TEST_F(RandomNameTest, ALanguageChangeReadsTheNewLanguagesList) {
  UseTables({{"English", {{"Businesses.RandomNames.Store.0", "Corner Shop"}}},
             {"French", {{"Businesses.RandomNames.Store.0", "Épicerie du Coin"}}}});
  EXPECT_EQ(BusinessNameRandomizer::GetRandomName(BusinessType::Store), "Corner Shop");
  loc::Localization::Current().SetCurrentLanguage("French");
  EXPECT_EQ(BusinessNameRandomizer::GetRandomName(BusinessType::Store), "Épicerie du Coin");
}

}  // namespace
