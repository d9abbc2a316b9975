// The shipped tables against the code that reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/localization/localization_helper.h"
#include "core/localization/localization_switcher.h"

namespace {

// GM_SOURCE_DIR has to come from the build. The tables are read from the source tree, so the
// result doesn't depend on the working directory.
const std::filesystem::path kTables = std::filesystem::path(GM_SOURCE_DIR) / "data/localization";

// A file that can't be opened reads as an empty string, so callers have to notice the empty result
// themselves.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// With exceptions turned off, a missing or malformed table comes back as a discarded value. Its
// is_object() is false, so the callers' ASSERT reports it instead of a throw.
nlohmann::json Table(const std::string& language) {
  return nlohmann::json::parse(ReadAll(kTables / (language + ".json")), nullptr, false);
}

// The argument numbers of the holes ("{1}", "{0:00}"), braces doubled as "{{" left out.
std::set<std::string> Holes(const std::string& text) {
  std::set<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // Skipping both braces keeps the second from opening a hole: "{{0}}" gives none, while "{{{0}"
    // still gives "0".
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    const size_t end = text.find_first_not_of("0123456789", i + 1);
    // A hole needs at least one digit and then a comma, colon or closing brace. For "{0:00}" the
    // digits end at index 2, on the colon, and "0" is stored; "{name}" has no digits and is passed
    // over.
    if (end != i + 1 && end != std::string::npos && std::string(",:}").find(text[end]) != std::string::npos)
      found.insert(text.substr(i + 1, end - i - 1));
  }
  // Being a set, the result ignores order and repeats, so a translation may move a hole or use it
  // twice.
  return found;
}

// The texts of the key constants ('constexpr const char* Name = "Key";') of a header.
std::vector<std::string> KeyConstants(const std::string& header) {
  static constexpr std::string_view kDeclaration = "constexpr const char* ";
  std::vector<std::string> keys;
  for (size_t at = header.find(kDeclaration); at != std::string::npos;
       at = header.find(kDeclaration, at + 1)) {
    const size_t open = header.find("= \"", at);
    // The quote is searched from open + 3, just past the three characters of the opening match.
    const size_t close = open == std::string::npos ? open : header.find('"', open + 3);
    if (close != std::string::npos) keys.push_back(header.substr(open + 3, close - open - 3));
  }
  return keys;
}

TEST(LocalizationTables, EveryKeyTheCodeNamesHasAnEnglishText) {
  const nlohmann::json english = Table("English");
  ASSERT_TRUE(english.is_object());
  std::vector<std::string> named =
      KeyConstants(ReadAll(std::filesystem::path(GM_SOURCE_DIR) / "core/localization/localization_keys.h"));
  // This key is a member of LocalizationSwitcher, so the scan of the keys header can't find it.
  named.push_back(Game::Localization::LocalizationSwitcher::kPickedLanguageShortKey);
  // Guards the scan itself: an unread header would leave one key, and the loop would pass almost
  // unchecked.
  EXPECT_GT(named.size(), 100u);
  for (const std::string& key : named) {
    // This must stop the test, because operator[] on a const json object with an absent key is
    // undefined.
    ASSERT_TRUE(english.contains(key)) << key;
    EXPECT_TRUE(english[key].is_string() && !english[key].get<std::string>().empty()) << key;
  }
}

TEST(LocalizationTables, EveryLanguageTranslatesEnglishKeysWithTheSameHoles) {
  const nlohmann::json english = Table("English");
  for (int id = 0; id < Game::Localization::LocalizationHelper::kLanguageCount; ++id) {
    const std::string language = Game::Localization::LocalizationHelper::GetLanguageById(id);
    const nlohmann::json table = Table(language);
    ASSERT_TRUE(table.is_object()) << language;
    // The check runs one way: a key that only English has is not reported.
    for (const auto& [key, text] : table.items()) {
      ASSERT_TRUE(text.is_string()) << language << " " << key;
      ASSERT_TRUE(english.contains(key)) << language << " has a key English lacks: " << key;
      EXPECT_EQ(Holes(text.get<std::string>()), Holes(english[key].get<std::string>()))
          << language << " " << key;
    }
  }
}

}  // namespace
