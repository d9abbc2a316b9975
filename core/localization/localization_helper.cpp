/*
 * Translates between language ids, table names, device language names and ISO codes through one
 * table whose row number is the language id. Input that matches no row falls back to row 0,
 * English.
 */
#include "core/localization/localization_helper.h"

#include <array>
#include <cctype>

namespace Game::Localization {
namespace {

struct Language {
  const char* tableName;
  const char* deviceName;  // as the engine names the device language
  const char* isoCode;     // ISO 639-1, as locales begin
};

// Keep the order and append new rows at the end: the saved language choice is an id, so moving a
// row would change the language of existing saves.
constexpr std::array<Language, LocalizationHelper::kLanguageCount> kLanguages{{
    {"English", "English", "en"},
    {"Russian", "Russian", "ru"},
    {"German", "German", "de"},
    {"French", "French", "fr"},
    {"Spanish (Latin America)", "Spanish", "es"},
    {"Portuguese (Latin America)", "Portuguese", "pt"},
    {"Turkish", "Turkish", "tr"},
    {"Japanese", "Japanese", "ja"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string LocalizationHelper::GetLanguageById(int id) {
  return kLanguages[id >= 1 && id < kLanguageCount ? static_cast<size_t>(id) : 0].tableName;
}

int LocalizationHelper::GetIdByLanguage(std::string_view deviceLanguage) {
  // A locale's language is the part before its country, encoding or modifier: "pt" of "pt_BR.UTF-8".
  const std::string_view code = deviceLanguage.substr(0, deviceLanguage.find_first_of("_-.@"));
  for (int id = 0; id < kLanguageCount; ++id) {
    const Language& language = kLanguages[static_cast<size_t>(id)];
    // Either a full device name or a language code matches, in any letter case: "GERMAN" and
    // "de-AT" both give 2.
    if (SameLetters(deviceLanguage, language.deviceName) || SameLetters(code, language.isoCode)) return id;
  }
  return 0;
}

std::string LocalizationHelper::IsoCodeOf(std::string_view tableName) {
  // Unlike the device lookup, this comparison is exact, so "german" gives "en", not "de".
  for (const Language& language : kLanguages)
    if (tableName == language.tableName) return language.isoCode;
  return kLanguages[0].isoCode;
}

std::string LocalizationHelper::GetLanguageBySystem(std::string_view deviceLanguage) {
  return GetLanguageById(GetIdByLanguage(deviceLanguage));
}

}  // namespace Game::Localization
