#pragma once
// Where a line of UTF-8 text may break, by the rules of its language (ICU's line-break iterator):
// between words in the languages that space them, and in Japanese between phrases, so a word
// such as a katakana compound is never split.
#include <cstddef>
#include <string_view>
#include <vector>

namespace text {

struct LineBreak {
  size_t offset = 0;  // bytes from the start: a new line may begin here
  bool hard = false;  // a newline ends the line here
};

// The breaks of the text, ascending, the last at its end (none for empty text). `language` is an
// ISO 639-1 code ("en", "ja"); an unknown one breaks by the rules every language shares. Bytes
// that are not UTF-8 read as replacement characters; should ICU fail, the text breaks at its
// newlines and its end only. Main thread only.
std::vector<LineBreak> LineBreaks(std::string_view utf8, std::string_view language);

}  // namespace text
