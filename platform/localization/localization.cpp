/*
 * Loads one table of texts per language and answers lookups from them. ReadTables empties the old
 * tables, then stores each file that ReadTable can parse; GetText and HasText both go through
 * Find, first for the current language and then for English. The current language is kept apart
 * from the tables, so listeners hear of a language switch but not of a reload. Find and AllTexts
 * hand out pointers and views into the tables, which the next ReadTables invalidates.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace loc {
namespace {

constexpr std::string_view kLogPrefix = "[Localization] ";

void Warn(const std::string& text) { engine::Log::Warning(std::string(kLogPrefix) + text); }

// The table of one file, or false with a warning when the file is not a JSON object.
bool ReadTable(const std::filesystem::path& file, const std::string& language,
               std::map<std::string, std::string, std::less<>>& table) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    Warn("The table of '" + language + "' can't be opened; its texts fall back to English.");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so a syntax error yields a discarded value for the
  // check below.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Warn("The table of '" + language + "' is not a JSON object of texts; its texts fall back to English.");
    return false;
  }
  int skipped = 0;
  // Takes the flat entries and counts the rest: {"a": "x", "b": 3} adds one text and leaves
  // skipped at 1.
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      table.emplace(key, value.get<std::string>());
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Warn(base::StrFormat("{0} entries of the table of '{1}' are not texts and were left out.", skipped,
                         language));
  return true;
}

}  // namespace

Localization& Localization::Current() {
  static Localization instance;
  return instance;
}

int Localization::ReadTables(const std::filesystem::path& folder) {
  tables_.clear();
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  // An error part-way through the listing also ends here: the files found so far are dropped and
  // the tables stay empty.
  if (ec) {
    Warn("The tables can't be read from '" + folder.string() + "': " + ec.message() +
         "; keys are shown as they are.");
    return 0;
  }
  std::sort(files.begin(), files.end());  // the same warnings in the same order on every run
  for (const auto& file : files) {
    const std::string language = file.stem().string();
    Table table;
    // A file that fails leaves no entry, so HasLanguage is false for it, while an empty JSON
    // object still counts as a language.
    if (ReadTable(file, language, table)) tables_[language] = std::move(table);
  }
  if (!tables_.contains(kFallbackLanguage))
    Warn("There is no table of 'English'; untranslated keys are shown as they are.");
  return static_cast<int>(tables_.size());
}

int Localization::ReadTables() {
  if (!engine::Engine::HasCurrent()) {
    Warn("No engine is running, so there is no data folder to read the tables from.");
    tables_.clear();
    return 0;
  }
  return ReadTables(std::filesystem::path(engine::Application::dataPath()) / "localization");
}

std::vector<std::string_view> Localization::AllTexts() const {
  std::vector<std::string_view> texts;
  for (const auto& [language, table] : tables_)
    for (const auto& [key, text] : table) texts.push_back(text);
  return texts;
}

bool Localization::HasLanguage(std::string_view language) const { return tables_.contains(language); }

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const auto& entry : tables_) names.push_back(entry.first);
  return names;
}

void Localization::SetCurrentLanguage(std::string_view language) {
  if (!HasLanguage(language))
    Warn("There is no table of '" + std::string(language) + "'; its texts fall back to English.");
  if (language == current_) return;
  // Set before the event is raised, so a listener that fetches its texts again gets the new
  // language.
  current_ = std::string(language);
  languageChanged_.Invoke();
}

// Null stands for a missing table, a missing key or an empty text alike, which lets callers fall
// back with one test.
const std::string* Localization::Find(std::string_view language, std::string_view key) const {
  const auto table = tables_.find(language);
  if (table == tables_.end()) return nullptr;
  const auto entry = table->second.find(key);
  return entry == table->second.end() || entry->second.empty() ? nullptr : &entry->second;
}

bool Localization::HasText(std::string_view key) const {
  return Find(current_, key) || Find(kFallbackLanguage, key);
}

std::string Localization::GetText(std::string_view key) const {
  if (const std::string* text = Find(current_, key)) return *text;
  if (const std::string* text = Find(kFallbackLanguage, key)) return *text;
  return std::string(key);
}

}  // namespace loc
