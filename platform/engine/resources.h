#pragma once
// Configuration assets by resource path: Resources::Load<T>("Income/IncomeSettings_15_Base")
// reads data/resources/Income/IncomeSettings_15_Base.json once and shares the record. A missing
// asset yields null; a broken one yields null with a warning. An asset the game can't run without
// is loaded with LoadRequired, which throws MissingGameData instead: the boot reports it and stops.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/log.h"
#include "platform/json/plain.h"

namespace engine {

// A required asset is missing or does not read as its record.
class MissingGameData : public std::runtime_error {
 public:
  MissingGameData(std::filesystem::path file, const std::string& problem)
      : std::runtime_error(problem + " game data '" + file.string() + "'"), file_(std::move(file)) {}
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

class Resources {
 public:
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    const std::string key = std::string(path) + "#" + typeid(T).name();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
    std::optional<std::string> textOpt = LoadText(path);
    if (!textOpt) return nullptr;
    auto record = std::make_shared<T>();
    std::string error;
    if (!serial::FromJson(*textOpt, *record, &error)) {
      Log::Warning("Resource '" + std::string(path) + "' could not be read: " + error);
      return nullptr;
    }
    cache[key] = record;
    return record;
  }
  template <class T>
  static std::shared_ptr<const T> LoadRequired(std::string_view path) {
    if (auto record = Load<T>(path)) return record;
    throw MissingGameData(FileOf(path), Exists(path) ? "broken" : "missing");
  }
  // data/resources/<path>.json under the data folder in use.
  static std::filesystem::path FileOf(std::string_view path);
  // The raw text of data/resources/<path>.json, or nothing when absent.
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // The file of an image resource (<path>.png), when there is one.
  static std::optional<std::filesystem::path> SpriteFile(std::string_view path);
  static void ClearCache() { Cache().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<const void>>& Cache();
};

}  // namespace engine
