/*
 * Turns JSON text into range-checked values and back, and tests text without building a document.
 * Parse measures nesting first, then parses, and makes a second pass for the message only on
 * failure. IsJson walks the bytes with Checker and turns to Parse only when Checker refuses. The
 * readers report through a Context, whose path PathStep objects extend and cut back as scopes open
 * and close, so an error names its place in the document.
 */
#include "platform/json/detail.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace serial::detail {

bool Context::Fail(std::string_view why) {
  // At the document root the path is empty and the reason stands alone; deeper down it reads like
  // "items[2].price: expected number".
  error = path.empty() ? std::string(why) : path + ": " + std::string(why);
  return false;
}

// length_ is taken before anything is appended, and the destructor cuts the path back to it. Steps
// must therefore end in the reverse order of their creation, as nested scopes do.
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
  // JSON has no way to write NaN or infinity.
  if (!std::isfinite(value)) return Json(0.0);
  // The double nearest the float's shortest text prints back as that same text.
  char buf[32];
  // For 0.1f the buffer holds "0.1" and d becomes the double 0.1, where a plain cast would print
  // as 0.10000000149011612. to_chars writes no terminator, so written.ptr marks the end.
  const auto written = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, written.ptr, d);
  return Json(d);
}

Json DoubleToJson(double value) { return Json(std::isfinite(value) ? value : 0.0); }

// Integers are accepted as well as fractions. out is written only on success, so a failed read
// leaves the old value in place.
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
  // The limit is 2^128 - 2^103, which a double holds exactly. A value right on it is a tie that
  // rounds to infinity, hence >=. Tiny values pass and may become 0.
  if (std::fabs(v) >= kLimit) return ctx.Fail("out of range");
  out = static_cast<float>(v);
  return true;
}

namespace {

// Deepest bracket nesting outside strings; stops counting once past the limit.
int NestingDepth(std::string_view text) {
  // Brackets inside strings don't count: {"a":[1,"["]} has depth 2. The escaped flag keeps \" from
  // ending a string early.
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
      // A stray or mismatched closer can make the count too low, but the parser stops at that
      // closer and never reaches the brackets behind it.
      --depth;
    }
  }
  return deepest;
}

// Only asked when a parse already failed, to say where and why.
class ErrorProbe : public nlohmann::json_sax<Json> {
 public:
  std::string message;
  // Returning true tells the parser to go on, so the callbacks let it run up to the point where
  // the text breaks.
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
  // The last two arguments mean no callback and no exceptions: malformed text comes back as a
  // discarded value, without a reason.
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    ErrorProbe probe;
    Json::sax_parse(text.begin(), text.end(), &probe);
    error = "malformed JSON: " + (probe.message.empty() ? std::string("unreadable") : probe.message);
  }
  return doc;
}

namespace {

// A recursive-descent check of the JSON grammar with the parser's own rules: RFC 8259 values,
// strict UTF-8 in strings, paired \u surrogates, numbers that fit a double, an optional leading
// byte-order mark, at most kMaxDepth levels of nesting.
struct ByteClass {
  bool space;  // white space between tokens
  bool plain;  // stands for itself inside a string
};
// Control bytes and bytes from 0x80 up stay false in plain, which makes String stop at them and
// refuse them or check them as UTF-8.
constexpr std::array<ByteClass, 256> kClass = [] {
  std::array<ByteClass, 256> table{};
  for (int c = 0x20; c < 0x80; ++c) table[c].plain = c != '"' && c != '\\';
  for (const int c : {' ', '\n', '\r', '\t'}) table[c].space = true;
  return table;
}();

class Checker {
 public:
  explicit Checker(std::string_view text)
      : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()) {}

  bool Document() {
    if (end_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) p_ += 3;
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    // Anything left after the one value, as in "{} x", makes the text invalid.
    return p_ == end_;
  }

 private:
  // Indented text is mostly runs of spaces: those go eight at a time.
  void SkipSpace() {
    // All eight bytes are equal, so the comparison works in either byte order, and memcpy allows
    // an unaligned p_. A newline and 12 spaces take one single step, one word and four single
    // steps.
    constexpr uint64_t kEightSpaces = 0x2020202020202020ULL;
    for (;;) {
      while (end_ - p_ >= 8) {
        uint64_t word;
        std::memcpy(&word, p_, 8);
        if (word != kEightSpaces) break;
        p_ += 8;
      }
      if (p_ == end_ || !kClass[*p_].space) return;
      ++p_;
    }
  }
  bool Eat(char c) {
    if (p_ == end_ || *p_ != static_cast<unsigned char>(c)) return false;
    ++p_;
    return true;
  }
  // Matches a prefix only: "trues" passes here, and the caller refuses the leftover s because it
  // expects a comma, a closer or the end.
  bool Word(std::string_view w) {
    if (static_cast<size_t>(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
    p_ += w.size();
    return true;
  }

  bool Value(int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(depth + 1);
      case '[': return Array(depth + 1);
      case '"': return String();
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      default: return Number();
    }
  }

  bool Object(int depth) {
    // The outermost container has depth 1, so 64 levels pass and the 65th fails, the same bound as
    // NestingDepth gives Parse.
    if (depth > kMaxDepth) return false;
    ++p_;
    SkipSpace();
    // An empty object may close only here. After a comma the loop demands another key, which
    // refuses {"a":1,}.
    if (Eat('}')) return true;
    for (;;) {
      SkipSpace();
      if (p_ == end_ || *p_ != '"' || !String()) return false;
      SkipSpace();
      if (!Eat(':')) return false;
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Eat('}')) return true;
      if (!Eat(',')) return false;
    }
  }

  bool Array(int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    SkipSpace();
    // As in Object, closing without a value is allowed only right after the opening; in [1,] the
    // bracket reaches Number and fails.
    if (Eat(']')) return true;
    for (;;) {
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Eat(']')) return true;
      if (!Eat(',')) return false;
    }
  }

  static bool In(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

  // Gives 0 to 0xFFFF, or -1 when fewer than four bytes are left or one is not a hex digit.
  int Hex4() {
    if (end_ - p_ < 4) return -1;
    int v = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned char c = *p_++;
      v <<= 4;
      if (In(c, '0', '9')) v |= c - '0';
      else if (In(c, 'a', 'f')) v |= c - 'a' + 10;
      else if (In(c, 'A', 'F')) v |= c - 'A' + 10;
      else return -1;
    }
    return v;
  }

  bool Escape() {
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
      case 'u': {
        const int u = Hex4();
        if (u < 0 || In(static_cast<unsigned char>(u >> 8), 0xDC, 0xDF)) return false;
        if (!In(static_cast<unsigned char>(u >> 8), 0xD8, 0xDB)) return true;
        if (!Eat('\\') || !Eat('u')) return false;
        const int low = Hex4();
        return low >= 0 && In(static_cast<unsigned char>(low >> 8), 0xDC, 0xDF);
      }
      default: return false;
    }
  }

  // One UTF-8 sequence of two to four bytes whose lead byte is at p_.
  bool Utf8() {
    const unsigned char lead = *p_++;
    // Only the first following byte has a narrowed range. The limits for E0 and F0 refuse overlong
    // forms (E0 80 80 fails as 80 is below A0), the one for ED refuses surrogates, and the one for
    // F4 refuses code points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    int follow = 0;
    if (In(lead, 0xC2, 0xDF)) {
      follow = 1;
    } else if (In(lead, 0xE0, 0xEF)) {
      follow = 2;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (In(lead, 0xF0, 0xF4)) {
      follow = 3;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // This one length check covers all the following bytes, so the loop below reads without
    // testing for the end.
    if (end_ - p_ < follow || !In(*p_++, lo, hi)) return false;
    for (int i = 1; i < follow; ++i)
      if (!In(*p_++, 0x80, 0xBF)) return false;
    return true;
  }

  bool String() {
    ++p_;
    for (;;) {
      while (p_ != end_ && kClass[*p_].plain) ++p_;
      // An unterminated string or a raw control byte ends here. What remains is a quote, a
      // backslash or a byte from 0x80 up, which goes to Utf8.
      if (p_ == end_ || *p_ < 0x20) return false;
      if (*p_ == '"') {
        ++p_;
        return true;
      }
      if (*p_ == '\\') {
        ++p_;
        if (!Escape()) return false;
      } else if (!Utf8()) {
        return false;
      }
    }
  }

  bool Digits() {
    const auto* start = p_;
    while (p_ != end_ && In(*p_, '0', '9')) ++p_;
    return p_ != start;
  }

  bool Number() {
    const auto* start = p_;
    Eat('-');
    // In "01" the zero is the whole number, and the caller then refuses the 1 that is left.
    if (Eat('0')) {
      // no more digits may follow a leading zero
    } else if (!Digits()) {
      return false;
    }
    if (Eat('.') && !Digits()) return false;
    bool exponent = false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      exponent = true;
      ++p_;
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    // Only a number with an exponent or of hundreds of digits can leave a double's range, which
    // the parser refuses as an overflow.
    if (!exponent && p_ - start < 300) return true;
    // A fixed "C" locale keeps the dot as decimal point whatever locale the process has set. It is
    // created once and kept.
    static const locale_t cLocale = ::newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    // strtod_l needs a terminated string, which a slice of the text is not. 1e400 becomes infinity
    // and is refused, while 1e-400 underflows to a finite value and passes.
    const std::string number(reinterpret_cast<const char*>(start), static_cast<size_t>(p_ - start));
    return std::isfinite(::strtod_l(number.c_str(), nullptr, cLocale));
  }

  // p_ must stay declared before end_: members are initialised in that order, and end_ is computed
  // from p_.
  const unsigned char* p_;
  const unsigned char* end_;
};

}  // namespace

// Checker's yes is final and leaves error untouched. Its no is put to Parse, whose verdict stands,
// so text that Parse accepts is never refused here.
bool IsJson(std::string_view text, std::string& error) {
  if (Checker(text).Document()) return true;
  // Said once, by the parser, so the reason reads the same as for a load.
  if (Parse(text, error).is_discarded()) return false;
  return true;
}

std::string Dump(const Json& j, int indent) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void DumpTo(const Json& j, int indent, std::string& out) {
  out.clear();
  // This is the library's internal serializer, used because dump() returns a new string each time;
  // an upgrade of the library may change it.
  nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                            Json::error_handler_t::replace);
  // A negative indent means compact output, as in Dump, and must not reach the cast, which would
  // turn -1 into a huge width.
  if (indent >= 0) {
    writer.dump(j, true, false, static_cast<unsigned int>(indent));
  } else {
    writer.dump(j, false, false, 0);
  }
}

}  // namespace serial::detail
