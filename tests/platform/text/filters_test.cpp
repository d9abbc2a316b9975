/*
 * Pins down how text is filtered, measured, cut and matched, using tables of inputs with their
 * exact expected output. The functions under test treat bad UTF-8 differently:
 * KeepLettersDigitsSpaces and KeepDigits drop the bytes, Utf8Length counts them one by one,
 * Utf8Truncate copies them through, and a Regex finds no match in such text. Lengths and limits
 * are in code points, not bytes or visible glyphs, so a letter with a separate accent counts as
 * two.
 */
#include "platform/text/filters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Pair = std::pair<const char*, const char*>;

// Removal leaves the surrounding spaces alone: dropping the ampersand from "O'Brien & Sons" leaves
// two spaces in a row. Tabs and newlines count as spaces and stay.
TEST(KeepLettersDigitsSpacesTest, KeepsWhatANameMayHoldInAnyScript) {
  const Pair cases[] = {
      {"Café 42!", "Café 42"},
      {"Москва-1", "Москва1"},
      {"O'Brien & Sons, Ltd.", "OBrien  Sons Ltd"},
      {"東京タワー 2", "東京タワー 2"},  // ー is a letter (Lm)
      {"مرحبا ١٢٣", "مرحبا ١٢٣"},        // Arabic-Indic digits are decimal digits
      {"Ελλάδα_#1", "Ελλάδα1"},
      {"नमस्ते दुनिया", "नमस्ते दुनिया"},  // Devanagari vowel signs and virama are marks on letters
      {"Tab\there\nnew", "Tab\there\nnew"},
      {"", ""},
      {"$%&*()[]{}", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(text::KeepLettersDigitsSpaces(input), expected) << input;
}

// The keycap row limits the rule for combining marks: its variation selector and enclosing mark
// follow a kept digit and are dropped all the same, while an acute accent on a digit stays.
TEST(KeepLettersDigitsSpacesTest, DropsEmojiWithTheirModifiersAndJoiners) {
  const Pair cases[] = {
      {"Pizza 🍕 Hut", "Pizza  Hut"},
      {"👍🏽Best", "Best"},                  // skin tone modifier
      {"❤️Love", "Love"},                    // heart + variation selector 16
      {"👨‍👩‍👧 Family", " Family"},  // zero-width joiners
      {"1️⃣ One", "1 One"},                  // keycap: variation selector and enclosing mark go
      {"🇩🇪Berlin", "Berlin"},                    // regional indicators
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(text::KeepLettersDigitsSpaces(input), expected) << input;
}

TEST(KeepLettersDigitsSpacesTest, KeepsCombiningMarksOnlyOnAKeptCharacter) {
  const Pair cases[] = {
      {"Cafe\u0301", "Cafe\u0301"},          // decomposed é stays decomposed
      {"a\u0308\u0301b", "a\u0308\u0301b"},  // several marks on one letter
      {"\u0301abc", "abc"},                  // nothing to sit on
      {"!\u0301a", "a"},                     // its base was removed
      {"a \u0301b", "a b"},
      {"7\u0301", "7\u0301"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(text::KeepLettersDigitsSpaces(input), expected) << input;
}

TEST(KeepLettersDigitsSpacesTest, DropsBytesThatAreNotUtf8) {
  // Some literals are split because a hex escape takes in all hex digits after it: "\xFFcd" would
  // be one oversized escape, not the byte FF followed by c and d.
  const Pair cases[] = {
      {"ab\xFF"
       "cd",
       "abcd"},
      {"Caf\xC3", "Caf"},            // cut-off two-byte sequence
      {"\xC3\xA9\xA9", "\xC3\xA9"},  // stray continuation byte after é
      {"a\xC0\xAF"
       "b",
       "ab"},  // overlong '/'
      {"a\xED\xA0\x80"
       "b",
       "ab"},  // UTF-16 surrogate
      {"a\xF4\x90\x80\x80"
       "b",
       "ab"},                  // beyond U+10FFFF
      {"x\xE2\x82 y", "x y"},  // three-byte sequence cut short
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(text::KeepLettersDigitsSpaces(input), expected) << input;
}

// The sign, point and separators go too, so "-12.5" becomes "125" and not a number of the same
// value. Arabic-Indic and full-width digits are dropped here, though KeepLettersDigitsSpaces keeps
// Arabic-Indic ones.
TEST(KeepDigitsTest, KeepsAsciiDigitsOnly) {
  EXPECT_EQ(text::KeepDigits("1,234 coins"), "1234");
  EXPECT_EQ(text::KeepDigits("-12.5"), "125");
  EXPECT_EQ(text::KeepDigits("١٢٣ ４５"), "");
  EXPECT_EQ(text::KeepDigits("a\xFF"
                             "9"),
            "9");
  EXPECT_EQ(text::KeepDigits(""), "");
}

TEST(Utf8LengthTest, CountsCodePoints) {
  // Bytes of a broken sequence count singly: the three bytes left of a cut four-byte emoji give 3,
  // where the whole emoji gives 1.
  const std::pair<const char*, size_t> cases[] = {
      {"", 0},
      {"abc", 3},
      {"Café", 4},
      {"Москва", 6},
      {"東京", 2},
      {"🍕", 1},
      {"e\u0301", 2},
      {"a\xFF"
       "b",
       3},
      {"\xE2\x82", 2},
      {"\xF0\x9F\x8D", 3},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(text::Utf8Length(input), expected) << input;
}

TEST(Utf8TruncateTest, CutsOnCharacterBoundaries) {
  struct Case {
    const char* input;
    size_t maxChars;
    const char* expected;
  };
  // A limit beyond the end returns the whole text. A stray byte uses up one character of the
  // limit, so a limit of 2 keeps "a" and the byte FF.
  const Case cases[] = {
      {"Café", 3, "Caf"},
      {"Café", 4, "Café"},
      {"Café", 10, "Café"},
      {"Москва", 2, "Мо"},
      {"🍕🍕", 1, "🍕"},
      {"a東b", 2, "a東"},
      {"abc", 0, ""},
      {"", 5, ""},
      {"a\xFF"
       "b",
       2, "a\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::Utf8Truncate(c.input, c.maxChars), c.expected) << c.input;
}

TEST(Utf8TruncateTest, NeverLeavesAPartialSequence) {
  const std::string mixed = "aé東🍕b";  // 1, 2, 3 and 4 bytes
  // The text has 5 characters in 11 bytes, so n = 3 must keep 1 + 2 + 3 = 6 bytes, and n = 6 asks
  // for more than there is.
  for (size_t n = 0; n <= 6; ++n) {
    const std::string cut = text::Utf8Truncate(mixed, n);
    EXPECT_EQ(mixed.compare(0, cut.size(), cut), 0);
    EXPECT_EQ(text::Utf8Length(cut), std::min<size_t>(n, 5));
    // The empty pattern matches any valid text, even an empty one, so a false result can only come
    // from the encoding check.
    EXPECT_TRUE(text::Regex::Compile("")->IsMatch(cut)) << n;  // matching checks the text is valid UTF-8
  }
}

TEST(RegexTest, ReportsCompileErrors) {
  std::string error;
  EXPECT_FALSE(text::Regex::Compile("(ab", &error).has_value());
  // The missing parenthesis is noticed at the end of the three-character pattern, hence offset 3.
  EXPECT_NE(error.find("offset 3"), std::string::npos) << error;
  EXPECT_FALSE(text::Regex::Compile("[z-a]").has_value());
  EXPECT_FALSE(text::Regex::Compile("\xFF").has_value());  // the pattern itself must be UTF-8
}

TEST(RegexTest, UsesUnicodeProperties) {
  const auto letters = text::Regex::Compile(R"(^\p{L}+$)");
  ASSERT_TRUE(letters);
  EXPECT_TRUE(letters->IsMatch("Москва"));
  EXPECT_FALSE(letters->IsMatch("Moskva1"));
  const auto word = text::Regex::Compile(R"(^\w+$)");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word->IsMatch("Café"));  // \w is Unicode, not ASCII
  EXPECT_TRUE(text::Regex::Compile(R"(\d)")->IsMatch("٣"));
  EXPECT_EQ(text::Regex::Compile("^.$")->IsMatch("🍕"), true);  // one character, four bytes
}

TEST(RegexTest, ReplacesEveryMatch) {
  const auto spaces = text::Regex::Compile(R"(\s+)");
  ASSERT_TRUE(spaces);
  EXPECT_EQ(spaces->Replace("a   b\t c", " "), "a b c");
  const auto number = text::Regex::Compile(R"((?<n>\d+))");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Replace("a1b22", "<$1>"), "a<1>b<22>");
  // A group can be named as well as numbered, and $$ stands for one literal dollar sign: the match
  // "1" turns into "1$".
  EXPECT_EQ(number->Replace("a1b22", "${n}$$"), "a1$b22$");
  EXPECT_EQ(number->Replace("a1b22", "<$2>"), "a1b22");  // no such group: unchanged
  EXPECT_EQ(number->Replace("none", "x"), "none");
  // Output far longer than the input.
  const std::string many(1000, 'a');
  EXPECT_EQ(text::Regex::Compile("a")->Replace(many, "bbbb"), std::string(4000, 'b'));
}

TEST(RegexTest, ListsMatchesLeftToRight) {
  EXPECT_EQ(text::Regex::Compile(R"(\d+)")->Matches("a1b22c333"),
            (std::vector<std::string>{"1", "22", "333"}));
  // The empty match before b is followed by "aaa", and then by one more empty match at the end of
  // the text.
  EXPECT_EQ(text::Regex::Compile("a*")->Matches("baaa"), (std::vector<std::string>{"", "aaa", ""}));
  // An empty match steps over a whole character, never into the middle of é.
  EXPECT_EQ(text::Regex::Compile("x*")->Matches("é"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(text::Regex::Compile("z")->Matches("abc").empty());
}

TEST(RegexTest, InvalidUtf8SubjectNeverMatches) {
  // This pattern can match even the empty string, so the failures below come from the byte FF
  // alone.
  const auto any = text::Regex::Compile(".*");
  ASSERT_TRUE(any);
  const std::string bad = "ok\xFFok";
  EXPECT_FALSE(any->IsMatch(bad));
  EXPECT_EQ(any->Replace(bad, "x"), bad);
  EXPECT_TRUE(any->Matches(bad).empty());
}

TEST(RegexTest, MovesOwnership) {
  auto compiled = text::Regex::Compile("b");
  ASSERT_TRUE(compiled);
  text::Regex moved = std::move(*compiled);
  EXPECT_TRUE(moved.IsMatch("abc"));
  // The optional still holds a Regex after the move, but an emptied one: it matches nothing, and
  // Replace returns its input.
  EXPECT_FALSE(compiled->IsMatch("abc"));
  EXPECT_EQ(compiled->Replace("abc", "x"), "abc");
  auto other = text::Regex::Compile("c");
  ASSERT_TRUE(other);
  moved = std::move(*other);
  EXPECT_TRUE(moved.IsMatch("c"));
  EXPECT_FALSE(moved.IsMatch("b"));
}

}  // namespace
