#include "platform/json/detail.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace serial::detail {

bool Context::Fail(std::string_view why) {
  error = path.empty() ? std::string(why) : path + ": " + std::string(why);
  return false;
}

PathStep::PathStep(Context& ctx, std::string_view member) : ctx_(ctx), length_(ctx.path.size()) {
  if (!ctx.path.empty()) ctx.path += '.';
  ctx.path += member;
}

PathStep::PathStep(Context& ctx, std::size_t index) : ctx_(ctx), length_(ctx.path.size()) {
  ctx.path += '[';
  ctx.path += std::to_string(index);
  ctx.path += ']';
}

PathStep::PathStep(Context& ctx, Key key) : ctx_(ctx), length_(ctx.path.size()) {
  ctx.path += "[\"";
  ctx.path += key.text;
  ctx.path += "\"]";
}

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return Json(0.0);
  // The double nearest the float's shortest text prints back as that same text.
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, written.ptr, d);
  return Json(d);
}

Json DoubleToJson(double value) { return Json(std::isfinite(value) ? value : 0.0); }

bool ReadDouble(const Json& j, double& out, Context& ctx) {
  if (!j.is_number()) return ctx.Fail("expected number");
  const double v = j.get<double>();
  if (!std::isfinite(v)) return ctx.Fail("out of range");
  out = v;
  return true;
}

bool ReadFloat(const Json& j, float& out, Context& ctx) {
  double v = 0;
  if (!ReadDouble(j, v, ctx)) return false;
  // Anything below FLT_MAX plus half its unit in the last place still rounds to a finite float.
  static const double kLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  if (std::fabs(v) >= kLimit) return ctx.Fail("out of range");
  out = static_cast<float>(v);
  return true;
}

namespace {

// Deepest bracket nesting outside strings; stops counting once past the limit.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxDepth) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Only asked when a parse already failed, to say where and why.
class ErrorProbe : public nlohmann::json_sax<Json> {
 public:
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    message = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (const auto end = message.find("] ");
        message.starts_with("[json.exception") && end != std::string::npos)
      message.erase(0, end + 2);
    return false;
  }
};

}  // namespace

Json Parse(std::string_view text, std::string& error) {
  if (NestingDepth(text) > kMaxDepth) {
    error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    ErrorProbe probe;
    Json::sax_parse(text.begin(), text.end(), &probe);
    error = "malformed JSON: " + (probe.message.empty() ? std::string("unreadable") : probe.message);
  }
  return doc;
}

std::string Dump(const Json& j, int indent) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace serial::detail
