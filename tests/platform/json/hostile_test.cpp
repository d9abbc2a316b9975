// Broken and hostile text must fail cleanly in both readers: no crash, no hang, no deep recursion.
#include <gtest/gtest.h>

#include "platform/json/plain.h"
#include "platform/json/structured.h"
#include "tests/platform/json/records.h"

namespace {

using game::records::Profile;

struct Outcome {
  bool plain;
  bool structured;
  std::string plainError;
  std::string structuredError;
};

// Runs the same text through both readers and keeps only success and message; what was read into
// the record is dropped.
Outcome ReadBoth(std::string_view text) {
  Outcome o;
  Profile p;
  o.plain = serial::FromJson(text, p, &o.plainError);
  const serial::StructuredSerializer s;
  o.structured = s.Deserialize(text, p, &o.structuredError);
  return o;
}

TEST(HostileJson, FailsCleanly) {
  // None of these brackets is closed, yet the expected error is the depth, not the syntax: the
  // limit has to be noticed before the end of the text is.
  const std::string deepArrays(100000, '[');
  std::string deepObjects;
  for (int i = 0; i < 20000; ++i) deepObjects += R"({"Best":)";
  const struct {
    std::string name;
    // A std::string built with an explicit length carries the NUL bytes of two cases to the
    // readers; from a plain literal it would end at the first NUL.
    std::string text;
    std::string error;  // expected start of the message
  } cases[] = {
      {"empty", "", "malformed JSON"},
      {"whitespace", "   \n\t", "malformed JSON"},
      {"truncated", "{", "malformed JSON"},
      {"binary", std::string("\x00\x01", 2), "malformed JSON"},
      {"nul inside a string", std::string("{\"Name\":\"a\x00\"}", 13), "malformed JSON"},
      {"not UTF-8", "{\"Name\":\"\xff\xfe\"}", "malformed JSON"},
      {"deep arrays", deepArrays, "nesting deeper than 64 levels"},
      {"deep objects", deepObjects, "nesting deeper than 64 levels"},
      {"huge number", "1e999", "malformed JSON"},
      {"huge member", R"({"Balance":-1e999})", "malformed JSON"},
      {"array", "[1,2]", "expected object"},
      {"string", R"("text")", "expected object"},
      {"number", "42", "expected object"},
      {"two documents", "{} {}", "malformed JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = ReadBoth(c.text);
    EXPECT_FALSE(o.plain);
    EXPECT_FALSE(o.structured);
    // Only the start is compared, because a syntax error goes on with the parser's own details.
    EXPECT_TRUE(o.plainError.starts_with(c.error)) << o.plainError;
    EXPECT_TRUE(o.structuredError.starts_with(c.error)) << o.structuredError;
  }
}

TEST(HostileJson, NamesTheSpotOfASyntaxError) {
  EXPECT_EQ(
      ReadBoth(R"({"Level":})").plainError,
      "malformed JSON: parse error at line 1, column 10: syntax error while parsing value - unexpected '}'; "
      "expected '[', '{', or a literal");
}

TEST(HostileJson, EveryTruncationOfAValidDocumentFails) {
  Profile p;
  // The title holds a quote, which is written escaped, and two open brackets, so some cuts fall
  // inside a string or right after a backslash.
  p.Trophies = {{1, "a\"[{", game::records::Rank::Gold}};
  p.Prices = {{"k", 0.5}};
  p.Days = {1, 2, 3};
  const std::string text = serial::ToJson(p, true);
  ASSERT_TRUE(ReadBoth(text).plain);
  // Each proper prefix is tried, from the empty text to the one lacking just the last character.
  // This relies on the writer ending with the closing brace: after a trailing newline, the last
  // cut would still be valid.
  for (std::size_t n = 0; n < text.size(); ++n) {
    const Outcome o = ReadBoth(std::string_view(text).substr(0, n));
    ASSERT_FALSE(o.plain || o.structured) << n;
    ASSERT_FALSE(o.plainError.empty() || o.structuredError.empty()) << n;
  }
}

// {"Children":[{"Children":[ ... {} ... ]}]} with `levels` objects: 2 * levels - 1 brackets deep.
std::string NestedNodes(int levels) {
  std::string text;
  for (int i = 1; i < levels; ++i) text += R"({"Children":[)";
  text += "{}";
  for (int i = 1; i < levels; ++i) text += "]}";
  return text;
}

TEST(HostileJson, DeepValidDocumentsOfARecursiveRecordAreRefusedPastTheLimit) {
  const serial::StructuredSerializer s;
  const struct {
    // 32 levels make 2 * 32 - 1 = 63 brackets, within the limit of 64; 33 levels make 65, the
    // first depth of this shape beyond it.
    int levels;
    bool accepted;
  } cases[] = {{32, true}, {33, false}, {100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    const std::string text = NestedNodes(c.levels);
    game::wide::Node node;
    std::string error;
    EXPECT_EQ(serial::FromJson(text, node, &error), c.accepted) << error;
    EXPECT_EQ(s.Deserialize(text, node, &error), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_EQ(error, "nesting deeper than 64 levels");
    }
  }
}

TEST(HostileJson, BracketsInsideStringsDoNotCountAsNesting) {
  // The quote in the middle is already escaped for JSON. A depth count that took it for the end of
  // the string would see the 200 braces after it as nesting.
  const std::string name = std::string(200, '[') + "\\\"" + std::string(200, '{');
  const Outcome o = ReadBoth(R"({"Name":")" + name + R"("})");
  EXPECT_TRUE(o.plain) << o.plainError;
  EXPECT_TRUE(o.structured) << o.structuredError;
}

}  // namespace
