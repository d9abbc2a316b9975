#pragma once
// Reads the members of one JSON object of a stand-in's settings file strictly: the first fault
// (a value of the wrong kind or out of range, or, after RejectOthers, a member no read asked
// for) wins and stops further reads, so a settings file is taken whole or not at all.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log.h"

namespace sdk {

class SettingsReader {
 public:
  using Json = nlohmann::json;

  SettingsReader(const Json& object, std::string where, std::string& error)
      : object_(object), where_(std::move(where)), error_(error) {}

  bool Failed() const { return !error_.empty(); }

  // Rejects members that no read asked for; call after every read.
  void RejectOthers() {
    for (const auto& [key, value] : object_.items())
      if (!known_.contains(key)) Fail("unknown member \"" + key + "\"");
  }

  void Bool(const char* key, bool& out) {
    if (const Json* v = Find(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail("\"" + std::string(key) + "\" is not true or false");
    }
  }
  void String(const char* key, std::string& out) {
    if (const Json* v = Find(key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Fail("\"" + std::string(key) + "\" is not a text");
    }
  }
  // A finite number in [min, max].
  void Number(const char* key, double& out, double min, double max) {
    if (const Json* v = Find(key)) {
      const double d = v->is_number() ? v->get<double>() : NAN;
      if (std::isfinite(d) && d >= min && d <= max)
        out = d;
      else
        Fail("\"" + std::string(key) + "\" is not a number from " + Text(min) + " to " + Text(max));
    }
  }
  // One of the texts of `names`: `out` becomes its index.
  template <class E>
  void OneOf(const char* key, E& out, std::initializer_list<const char*> names) {
    const Json* v = Find(key);
    if (!v) return;
    int index = 0;
    for (const char* name : names) {
      if (v->is_string() && v->get<std::string>() == name) {
        out = static_cast<E>(index);
        return;
      }
      ++index;
    }
    std::string list;
    for (const char* name : names) list += (list.empty() ? "\"" : " or \"") + std::string(name) + "\"";
    Fail("\"" + std::string(key) + "\" is not " + list);
  }
  // One of two texts: the first sets `out` to true.
  void Choice(const char* key, bool& out, const char* whenTrue, const char* whenFalse) {
    int index = out ? 0 : 1;
    OneOf(key, index, {whenTrue, whenFalse});
    out = index == 0;
  }
  const Json* Object(const char* key) {
    const Json* v = Find(key);
    if (v && !v->is_object()) {
      Fail("\"" + std::string(key) + "\" is not an object");
      return nullptr;
    }
    return v;
  }
  const Json* Array(const char* key) {
    const Json* v = Find(key);
    if (v && !v->is_array()) {
      Fail("\"" + std::string(key) + "\" is not a list");
      return nullptr;
    }
    return v;
  }
  const std::string& Where() const { return where_; }

 private:
  const Json* Find(const char* key) {
    known_.insert(key);
    if (Failed()) return nullptr;
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  void Fail(const std::string& why) {
    if (!Failed()) error_ = where_ + why;
  }
  static std::string Text(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
  }

  const Json& object_;
  std::string where_;
  std::string& error_;
  std::set<std::string, std::less<>> known_;
};

// The JSON object of a settings text; nullopt with the fault in `error` when it is none.
inline std::optional<nlohmann::json> ParseSettingsObject(std::string_view text, std::string& error) {
  error.clear();
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    error = "it is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  return doc;
}

// The whole text of a file: false when it is missing (`error` empty) or can't be read (`error`
// says so).
inline bool ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
  error.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  if (in) content << in.rdbuf();
  if (!in) {
    error = "it can't be read";
    return false;
  }
  text = content.str();
  return true;
}

// The settings a stand-in reads from a file (S::Parse(text, error) gives them): the defaults when
// the file is missing, and when it can't be read or is rejected, with one warning naming the
// fault. Never throws.
template <class S>
S ReadSettingsFile(const std::filesystem::path& path, std::string_view productName) {
  std::string text, error;
  std::optional<S> settings;
  if (ReadWholeFile(path, text, error)) settings = S::Parse(text, error);
  if (settings) return *settings;
  if (!error.empty())
    engine::Log::Warning("[" + std::string(productName) + "] Ignoring '" + path.string() + "': " + error +
                         "; using the default settings");
  return {};
}

}  // namespace sdk
