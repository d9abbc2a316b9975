// The strict read of saves, and the grammar check that stands in for a parse when a save is read
// back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/json/detail.h"
#include "platform/json/plain.h"
#include "platform/json/record.h"

namespace strictjson {

// Sits in Outer both as a member and as a list element, so errors inside it have to carry a path
// such as Part.Label or Parts[0].Count.
struct Inner {
  int Count = 0;
  std::string Label;
};
SERIAL_RECORD(Inner, Count, Label)

struct Outer {
  double Money = 0;
  Inner Part;
  std::vector<Inner> Parts;
  int Later = 7;  // added to the format after files were written
};
// Only Later may be missing: a text without it leaves the 7 in place. A Later that is present is
// still checked, so null or text there fails like any other wrong type.
SERIAL_RECORD(Outer, Money, Part, Parts, SERIAL_OPTIONAL(Later))

}  // namespace strictjson

namespace {

using strictjson::Outer;

TEST(StrictJson, NeedsEveryFieldOfItsFormatWithTheRightType) {
  struct Case {
    const char* text;
    const char* error;  // null: read
  };
  // The expected error is the first one in the order of the record's field list: "{}" lacks Money,
  // Part and Parts, but only Money is reported. Null depends on the type: text and lists read it
  // as empty, numbers refuse it.
  const Case cases[] = {
      {R"({"Money":1.5,"Part":{"Count":1,"Label":"a"},"Parts":[],"Later":2})", nullptr},
      {R"({"Money":1.5,"Part":{"Count":1,"Label":"a"},"Parts":[]})", nullptr},  // an older file
      {R"({"Money":1.5,"Part":{"Count":1,"Label":"a"},"Parts":[],"Later":null})", "Later: expected integer"},
      {"{}", "Money: missing"},
      {"null", "expected object"},
      {"[]", "expected object"},
      {R"({"Part":{"Count":1,"Label":"a"},"Parts":[]})", "Money: missing"},
      {R"({"Money":1,"Part":{"Count":1},"Parts":[]})", "Part.Label: missing"},
      {R"({"Money":1,"Part":{"Count":1,"Label":"a"},"Parts":[{}]})", "Parts[0].Count: missing"},
      {R"({"Money":"1","Part":{"Count":1,"Label":"a"},"Parts":[]})", "Money: expected number"},
      {R"({"Money":null,"Part":{"Count":1,"Label":"a"},"Parts":[]})", "Money: expected number"},
      {R"({"Money":1,"Part":{"Count":1,"Label":"a"},"Parts":{}})", "Parts: expected array"},
      {R"({"Money":1,"Part":{"Count":1,"Label":null},"Parts":null})", nullptr},  // null: empty
      {R"({"Money":1,"Part":{"Count":1,"Label":"a"},"Parts":[],"Later":"x"})", "Later: expected integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Outer out;
    std::string error;
    EXPECT_EQ(serial::FromJson(c.text, out, &error, serial::Fields::Required), c.error == nullptr);
    // A successful read must leave the error text empty, so a null in the table is compared as "".
    EXPECT_EQ(error, c.error ? c.error : "");
  }
  // The lenient read (configuration) still takes what is there.
  Outer lenient;
  EXPECT_TRUE(serial::FromJson("{}", lenient));
  EXPECT_EQ(lenient.Later, 7);
}

TEST(StrictJson, WhatTheWriterWritesReadsBackStrictly) {
  Outer record;
  // Money and Part keep their defaults, so this also shows that the writer doesn't drop default
  // values; the strict read would fail on a missing Money.
  record.Parts = {{1, "x"}, {2, "y"}};
  Outer back;
  ASSERT_TRUE(serial::FromJson(serial::ToJson(record, true), back, nullptr, serial::Fields::Required));
  EXPECT_EQ(back.Parts.size(), 2u);
}

bool Parses(const std::string& text) {
  std::string error;
  // The parser marks bad text with a discarded value, so that is what counts as a refusal here.
  return !serial::detail::Parse(text, error).is_discarded();
}

// Besides giving the verdict, each call checks that IsJson fills the error exactly when it refuses
// the text.
bool Checks(const std::string& text) {
  std::string error;
  const bool ok = serial::detail::IsJson(text, error);
  EXPECT_EQ(error.empty(), ok) << text;
  return ok;
}

TEST(JsonCheck, AgreesWithTheParser) {
  // No verdicts are listed, because the check and the parser only have to agree. The NUL case
  // passes its length of 4, since a plain literal would end at "[0]". Arrays nested 64 and 65 deep
  // test the agreement on depth.
  const std::vector<std::string> cases = {
      "0", "-0", "01", "1.", ".5", "1e5", "1E+5", "1e-5", "1e", "-", "1.5e400", "-1e400", "1e-400", "1" + std::string(400, '0'),
      "true", "tru", "nulll", "\"\"", "\"\\u00e9\"", "\"\\uD83D\\uDE00\"", "\"\\uD83D\"", "\"\\uDE00\"", "\"\\x\"",
      "\"\t\"", "\"\xC3\xA9\"", "\"\xC3\"", "\"\xC0\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
      "\"\xE0\x80\x80\"", "\"\xF0\x9F\x98\x80\"", "\xEF\xBB\xBF{}", "\xEF\xBB{}", "{}", "{ }", "{\"a\":1,}",
      "[1,]", "[,]", "[1 2]", "{\"a\" 1}", "{1:2}", " [ ] ", "[]x", "{} {}", std::string("[0]\0", 4),
      std::string(64, '[') + std::string(64, ']'), std::string(65, '[') + std::string(65, ']'),
      "[\"[[[[\"]", "\"\\/\\b\\f\\n\\r\\t\\\\\\\"\"", "\r\n\t1\r\n", "1 ", "+1", "0x10", "[1.0e+02,-3.5E-1]",
  };
  for (const std::string& text : cases) EXPECT_EQ(Checks(text), Parses(text)) << text;

  // Every single-byte change of a document with each kind of value.
  const std::string doc =
      R"({"a":[1,-2.5e3,true,false,null],"b":{"c":"t\u00e9xt \"q\"","d":[]},"e":"\u00e9"})";
  // The fixed seed gives the same changes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string bytes = "{}[]\",:.-+eE0123456789tfnul\\ \x01\x80\xC3\xA9\xFF";
  for (size_t at = 0; at < doc.size(); ++at) {
    // Six rounds at each position make two replacements, two insertions and two erasures. The byte
    // is drawn in the erasing rounds too, so leaving that draw out would shift all later changes.
    for (int k = 0; k < 6; ++k) {
      std::string changed = doc;
      const char b = bytes[random() % bytes.size()];
      switch (k % 3) {
        case 0: changed[at] = b; break;
        case 1: changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), b); break;
        default: changed.erase(at, 1); break;
      }
      EXPECT_EQ(Checks(changed), Parses(changed)) << changed;
    }
  }
}

}  // namespace
