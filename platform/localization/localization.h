#pragma once
// The translation tables of the game: one flat JSON object per language (key -> text) in
// <dataDir>/localization/<language>.json, the language name being the file name ("English",
// "Spanish (Latin America)"). A text is looked up in the current language, then in English, then
// the key itself is shown, so a missing translation never leaves a label blank. Reading never
// throws: a missing folder or a broken table logs a warning and the lookups fall back as above.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/strformat.h"

namespace loc {

class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "English";

  // The tables, language and event the game uses.
  static Localization& Current();

  // Replaces every table by the *.json files of the folder and returns how many were read.
  // The current language is kept.
  int ReadTables(const std::filesystem::path& folder);
  // The same from the folder "localization" of the engine's data folder.
  int ReadTables();

  bool HasLanguage(std::string_view language) const;
  // The languages whose tables were read, by name.
  std::vector<std::string> Languages() const;
  // Every text of every table, so that fonts can be made to cover them all.
  std::vector<std::string_view> AllTexts() const;

  const std::string& CurrentLanguage() const { return current_; }
  // A language without a table is taken too (its texts all fall back to English), with a
  // warning. LanguageChanged is raised only when the language differs from the current one.
  void SetCurrentLanguage(std::string_view language);
  base::Event<>& LanguageChanged() { return languageChanged_; }

  // Whether the current language or English has a text for the key; an empty text counts as
  // untranslated.
  bool HasText(std::string_view key) const;
  std::string GetText(std::string_view key) const;
  // The text used as a format whose holes "{0}", "{1}"... take the arguments.
  template <class... Args>
  std::string GetText(std::string_view key, const Args&... args) const {
    return base::StrFormat(GetText(key), args...);
  }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const std::string* Find(std::string_view language, std::string_view key) const;

  std::map<std::string, Table, std::less<>> tables_;
  std::string current_{kFallbackLanguage};
  base::Event<> languageChanged_;
};

// Localization::Current().GetText(key, args...), the lookup every screen makes.
template <class... Args>
std::string GetText(std::string_view key, const Args&... args) {
  return Localization::Current().GetText(key, args...);
}

}  // namespace loc
