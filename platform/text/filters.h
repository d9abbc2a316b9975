#pragma once
// Unicode-aware text filters for what players type, on UTF-8 text, through PCRE2 with UTF and Unicode
// properties (\d, \w, \s and [[:alpha:]] follow Unicode, not ASCII).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace text {

// A compiled PCRE2 pattern. Safe to share between threads once compiled. Subjects that are not valid UTF-8
// never match: IsMatch is false, Replace returns the text unchanged, Matches is empty. A moved-from Regex
// matches nothing.
class Regex {
 public:
  // Null (and the reason in *error, when given) for a pattern that does not compile.
  static std::optional<Regex> Compile(std::string_view pattern, std::string* error = nullptr);

  Regex(Regex&& other) noexcept;
  Regex& operator=(Regex&& other) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;
  ~Regex();

  bool IsMatch(std::string_view utf8) const;
  // Replaces every match; the replacement may name groups as $1, ${2} or ${name}, and $$ is a '$'. A
  // replacement naming a group that does not exist leaves the text unchanged.
  std::string Replace(std::string_view utf8, std::string_view replacement) const;
  // Every match, left to right, without overlaps; an empty match moves on by one character.
  std::vector<std::string> Matches(std::string_view utf8) const;

 private:
  explicit Regex(pcre2_real_code_8* code) : code_(code) {}
  pcre2_real_code_8* code_ = nullptr;
};

// Keeps Unicode letters, decimal digits and white space, for typed names: "Café 42!" -> "Café 42",
// "Москва-1" -> "Москва1"; emoji, punctuation and symbols go. Combining marks (accents, and the vowel
// signs of scripts such as Devanagari) stay when they follow a kept letter or digit, so decomposed "e"
// + U+0301 stays "é"; a mark with nothing to sit on, emoji variation selectors and enclosing marks go.
// Bytes that are not valid UTF-8 are dropped.
std::string KeepLettersDigitsSpaces(std::string_view utf8);

// Keeps only the ASCII digits 0-9: what TryParseInt reads, for numeric input fields.
std::string KeepDigits(std::string_view text);

// Characters are Unicode code points; each byte that is not part of a valid UTF-8 sequence counts as one
// character (as the U+FFFD a text field would show for it).
size_t Utf8Length(std::string_view utf8);
// The first maxChars characters, never splitting a multi-byte sequence.
std::string Utf8Truncate(std::string_view utf8, size_t maxChars);

}  // namespace text
