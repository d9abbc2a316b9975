/*
 * Turns resource paths into files under the current engine's data directory and reads them. Load,
 * in the header, looks in the shared cache first, calls LoadText on a miss and stores only records
 * that were read without error.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"

namespace engine {
namespace {
// Resource paths come from data and saves: keep them inside the resources folder.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // The test is <= so that a trailing slash is caught: in "Income/" start becomes 7, the size, and
  // one more pass finds an empty part.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return path.find('\0') == std::string_view::npos && path.find('\\') == std::string_view::npos;
}

std::filesystem::path Root() { return std::filesystem::path(Engine::Current().config().dataDir) / "resources"; }
}  // namespace

// One map serves all record types: Load's key joins path and type name, so the cast back from void
// is to the type that was stored.
std::map<std::string, std::shared_ptr<const void>>& Resources::Cache() {
  static std::map<std::string, std::shared_ptr<const void>> cache;
  return cache;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!SafeRelative(path)) return std::nullopt;
  std::ifstream in(Root() / (std::string(path) + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::filesystem::path Resources::FileOf(std::string_view path) { return Root() / (std::string(path) + ".json"); }

bool Resources::Exists(std::string_view path) {
  // With ec passed in, a file system error reads as false instead of throwing.
  std::error_code ec;
  return SafeRelative(path) && std::filesystem::is_regular_file(Root() / (std::string(path) + ".json"), ec);
}

std::optional<std::filesystem::path> Resources::SpriteFile(std::string_view path) {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  auto p = Root() / (std::string(path) + ".png");
  if (std::filesystem::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

}  // namespace engine
