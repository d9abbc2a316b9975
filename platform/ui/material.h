#pragma once
// Material: the named values a graphic's shader reads (floats and four-number vectors). The
// renderer draws the properties it knows (see frontend/renderer.h); game code writes them. A
// graphic without a material draws with the renderer's defaults.
#include <map>
#include <string>

#include "platform/engine/math.h"

namespace ui {

class Material {
 public:
  void SetFloat(const std::string& name, float value) { values_[name] = {value, 0, 0, 0}; }
  // 0 when the property was never set.
  float GetFloat(const std::string& name) const { return GetVector(name).x; }
  void SetVector(const std::string& name, engine::Vector4 value) { values_[name] = value; }
  // All zero when the property was never set.
  engine::Vector4 GetVector(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? engine::Vector4{} : it->second;
  }
  bool HasProperty(const std::string& name) const { return values_.contains(name); }

 private:
  std::map<std::string, engine::Vector4> values_;
};

}  // namespace ui
