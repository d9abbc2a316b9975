#pragma once
// The game's eight languages. The id is what the language picker saves; the name is the
// language's name in the translation tables.
//   0 "English"  1 "Russian"  2 "German"  3 "French"  4 "Spanish (Latin America)"
//   5 "Portuguese (Latin America)"  6 "Turkish"  7 "Japanese"
// A device language is the engine's language name ("Portuguese", "Ukrainian") or a locale
// ("pt_BR.UTF-8", "pt-PT", "ru"), matched without regard to case. Spanish and Portuguese of every
// country get the Latin American tables; every language not listed gets English.
#include <string>
#include <string_view>

namespace Game::Localization {

struct LocalizationHelper {
  static constexpr int kLanguageCount = 8;

  // Ids below 1 or above 7 give "English".
  static std::string GetLanguageById(int id);
  static int GetIdByLanguage(std::string_view deviceLanguage);
  static std::string GetLanguageBySystem(std::string_view deviceLanguage);
  // The ISO 639-1 code of a table's language ("ja" of "Japanese"); "en" for a name not listed.
  static std::string IsoCodeOf(std::string_view tableName);
};

}  // namespace Game::Localization
