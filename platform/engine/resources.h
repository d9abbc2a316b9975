#pragma once
// Configuration assets by resource path: Resources::Load<T>("Income/IncomeSettings_15_Base")
// reads data/resources/Income/IncomeSettings_15_Base.json once and shares the record. A missing
// asset yields null; a broken one yields null with a warning.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/log.h"
#include "platform/json/plain.h"

namespace engine {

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
