// Where lines may break, per language: between words, in Japanese between phrases (a katakana
// compound stays whole), always after a newline, and on text that is not UTF-8.
#include "platform/text/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stretches between breaks, a hard one marked with a trailing '|'.
std::vector<std::string> Stretches(const std::string& text, const char* language) {
  std::vector<std::string> out;
  size_t from = 0;
  for (const text::LineBreak& brk : text::LineBreaks(text, language)) {
    out.push_back(text.substr(from, brk.offset - from) + (brk.hard ? "|" : ""));
    from = brk.offset;
  }
  return out;
}

TEST(LineBreaks, FollowTheLanguage) {
  struct Case {
    const char* text;
    const char* language;
    std::vector<std::string> stretches;
  };
  for (const Case& c : {
           Case{"Open new point", "en", {"Open ", "new ", "point"}},
           Case{"Not enough: $5.00 more", "en", {"Not ", "enough: ", "$5.00 ", "more"}},
           Case{"one\ntwo", "en", {"one\n|", "two"}},
           Case{"スーパーマーケットを開く", "ja", {"スーパーマーケットを", "開く"}},
           Case{"ハイパーマーケット", "ja", {"ハイパーマーケット"}},
           Case{"Wähle eine Klasse", "de", {"Wähle ", "eine ", "Klasse"}},
           Case{"", "en", {}},
       }) {
    EXPECT_EQ(Stretches(c.text, c.language), c.stretches) << c.text;
  }
  // Bytes that are not UTF-8 still break, the last break at the end.
  const std::string bad = "bad\xff\xfe bytes";
  const std::vector<text::LineBreak> breaks = text::LineBreaks(bad, "xx");
  ASSERT_FALSE(breaks.empty());
  EXPECT_EQ(breaks.back().offset, bad.size());
}

}  // namespace
