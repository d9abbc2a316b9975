#include "platform/text/filters.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace text {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 for a stray continuation byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF or a sequence cut short.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;  // allowed range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string DropInvalidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t length = SequenceLength(s, i);
    if (length == 0) {
      ++i;
      continue;
    }
    out.append(s.substr(i, length));
    i += length;
  }
  return out;
}

// PCRE2 reads a null subject as an error on some versions even at length 0.
PCRE2_SPTR Subject(std::string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.empty() ? "" : s.data()); }

struct MatchDataDeleter {
  void operator()(pcre2_match_data* md) const { pcre2_match_data_free(md); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

}  // namespace

std::optional<Regex> Regex::Compile(std::string_view pattern, std::string* error) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled =
      pcre2_compile(Subject(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &code, &offset, nullptr);
  if (!compiled) {
    if (error) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(code, message, sizeof message);
      *error = reinterpret_cast<const char*>(message) + std::string(" at offset ") + std::to_string(offset);
    }
    return std::nullopt;
  }
  pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);  // an optional speed-up; the interpreter covers failure
  return Regex(compiled);
}

Regex::Regex(Regex&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

Regex& Regex::operator=(Regex&& other) noexcept {
  if (this != &other) {
    pcre2_code_free(code_);
    code_ = std::exchange(other.code_, nullptr);
  }
  return *this;
}

Regex::~Regex() { pcre2_code_free(code_); }

bool Regex::IsMatch(std::string_view utf8) const {
  if (!code_) return false;
  const MatchData md(pcre2_match_data_create_from_pattern(code_, nullptr));
  return pcre2_match(code_, Subject(utf8), utf8.size(), 0, 0, md.get(), nullptr) >= 0;
}

std::string Regex::Replace(std::string_view utf8, std::string_view replacement) const {
  if (!code_) return std::string(utf8);
  std::string out(utf8.size() + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE length = out.size();
    const int rc = pcre2_substitute(code_, Subject(utf8), utf8.size(), 0,
                                    PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
                                    nullptr, Subject(replacement), replacement.size(),
                                    reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc >= 0) {
      out.resize(length);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) break;
    out.resize(length);  // the length it needs, terminator included
  }
  return std::string(utf8);
}

std::vector<std::string> Regex::Matches(std::string_view utf8) const {
  std::vector<std::string> found;
  if (!code_) return found;
  const MatchData md(pcre2_match_data_create_from_pattern(code_, nullptr));
  size_t start = 0;
  while (start <= utf8.size()) {
    // The first call checks the whole subject is UTF-8; later ones need not scan it again.
    const uint32_t options = found.empty() ? 0 : PCRE2_NO_UTF_CHECK;
    if (pcre2_match(code_, Subject(utf8), utf8.size(), start, options, md.get(), nullptr) < 0) break;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md.get());
    found.emplace_back(utf8.substr(ovector[0], ovector[1] - ovector[0]));
    if (ovector[1] > ovector[0]) {
      start = ovector[1];
    } else if (ovector[1] < utf8.size()) {
      start = ovector[1] + std::max<size_t>(1, SequenceLength(utf8, ovector[1]));
    } else {
      break;
    }
  }
  return found;
}

std::string KeepLettersDigitsSpaces(std::string_view utf8) {
  // Variation selectors and enclosing marks always go; other marks only without a letter, digit or mark
  // before them; then everything that is not a letter, digit, mark or white space.
  static const std::optional<Regex> kUnwanted =
      Regex::Compile(R"([\x{FE00}-\x{FE0F}\x{E0100}-\x{E01EF}\p{Me}]+)"
                     R"(|(?<![\p{L}\p{Nd}\p{Mn}\p{Mc}])[\p{Mn}\p{Mc}]+)"
                     R"(|[^\p{L}\p{Nd}\p{Mn}\p{Mc}\s]+)");
  const std::string valid = DropInvalidUtf8(utf8);
  return kUnwanted ? kUnwanted->Replace(valid, "") : std::string();
}

std::string KeepDigits(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

size_t Utf8Length(std::string_view utf8) {
  size_t chars = 0;
  for (size_t i = 0; i < utf8.size(); ++chars) i += std::max<size_t>(1, SequenceLength(utf8, i));
  return chars;
}

std::string Utf8Truncate(std::string_view utf8, size_t maxChars) {
  size_t i = 0;
  for (size_t chars = 0; chars < maxChars && i < utf8.size(); ++chars) {
    i += std::max<size_t>(1, SequenceLength(utf8, i));
  }
  return std::string(utf8.substr(0, i));
}

}  // namespace text
