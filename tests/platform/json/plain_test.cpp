/*
 * Checks the plain JSON reader and writer on sample records: the exact text written, what a read
 * changes or keeps, and the message for a value of the wrong type. Most tests use Profile, either
 * with its defaults or filled by SampleProfile, and compare whole records after a trip through
 * text. Dates are left out in both directions, so a comparison after a round trip must clear them
 * first.
 */
#include "platform/json/plain.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/platform/json/records.h"

namespace {

using game::records::Profile;
using game::records::Rank;
using game::records::Trophy;

// Coins lies beyond 32 bits and Gems beyond the signed 32-bit range, so a narrower type on the way
// would show. LastSeen is set so that leaving it out of the text can be noticed.
Profile SampleProfile() {
  Profile p;
  p.Name = "Ada";
  p.Tutorial = false;
  p.Level = 12;
  p.Coins = -9'000'000'000;
  p.Gems = 4'000'000'000u;
  p.Speed = 0.1f;
  p.Balance = 1234.5;
  p.LastSeen = base::DateTime::FromCivil(2024, 3, 5);
  p.Best = {7, "Tycoon", Rank::Gold};
  p.Trophies = {{1, "A", Rank::Bronze}, {2, "", Rank::None}};
  p.Days = {1, 2};
  p.Prices = {{"gold", 2.5}, {"iron", 1}};
  return p;
}

TEST(PlainJson, WritesAllFieldsInDeclarationOrderWithoutDates) {
  // Enums are written as their numbers, Gold as 3, and a whole number in a floating field keeps a
  // decimal part: iron is 1.0.
  EXPECT_EQ(serial::ToJson(SampleProfile()),
            R"({"Name":"Ada","Tutorial":false,"Level":12,"Coins":-9000000000,"Gems":4000000000,"Speed":0.1,)"
            R"("Balance":1234.5,"Best":{"Id":7,"Title":"Tycoon","Level":3},"Trophies":[{"Id":1,"Title":"A",)"
            R"("Level":1},{"Id":2,"Title":"","Level":0}],"Days":[1,2],"Prices":{"gold":2.5,"iron":1.0}})");
}

TEST(PlainJson, PrettyIndentsByFourSpaces) {
  EXPECT_EQ(serial::ToJson(Trophy{1, "A", Rank::Gold}, true),
            "{\n    \"Id\": 1,\n    \"Title\": \"A\",\n    \"Level\": 3\n}");
}

TEST(PlainJson, RoundTripsEverythingButDates) {
  Profile written = SampleProfile();
  const auto read = serial::FromJson<Profile>(serial::ToJson(written, true));
  ASSERT_TRUE(read);
  written.LastSeen = {};
  EXPECT_EQ(*read, written);
}

TEST(PlainJson, AbsentMembersKeepCurrentValuesAndUnknownOnesAreIgnored) {
  Profile p;
  p.Coins = 5;
  p.Days = {9};
  std::string error;
  ASSERT_TRUE(
      serial::FromJson(R"({"Level":7,"Nope":[1,{"x":2}],"$type":"X","Best":{"Title":"T"}})", p, &error))
      << error;
  EXPECT_EQ(p.Level, 7);
  EXPECT_EQ(p.Coins, 5);
  EXPECT_EQ(p.Name, "player");
  EXPECT_TRUE(p.Tutorial);
  EXPECT_EQ(p.Speed, 1.5f);
  EXPECT_EQ(p.Days, std::vector<int32_t>{9});
  // A nested record is merged too: only Title was in the text, so Id and Level keep their values.
  EXPECT_EQ(p.Best, (Trophy{0, "T", Rank::None}));
}

TEST(PlainJson, NullKeepsRecordsListsAndStrings) {
  Profile p;
  p.Days = {4};
  ASSERT_TRUE(
      serial::FromJson(R"({"Best":null,"Days":null,"Name":null,"Prices":null,"Trophies":[null]})", p));
  EXPECT_EQ(p.Days, std::vector<int32_t>{4});
  EXPECT_EQ(p.Name, "player");
  // A null element still takes its place in the list, as a default record.
  EXPECT_EQ(p.Trophies, std::vector<Trophy>{Trophy{}});
}

TEST(PlainJson, DateMembersInTheTextAreIgnored) {
  const auto p = serial::FromJson<Profile>(R"({"LastSeen":"2024-01-01T00:00:00Z"})");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->LastSeen.IsZero());
}

// Paths join members with dots, show list positions in brackets and map keys in quotes; an error
// at the root has no path. A fraction, a null or a number too long for any integer type is
// "expected integer", while an integer that doesn't fit the field is "out of range": 4294967296 is
// one more than Gems can hold.
TEST(PlainJson, WrongTypesFailWithTheMemberPathAndLeaveTheRecordAlone) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"Trophies":[{"Id":1},{"Id":2},{"Id":"x"}]})", "Trophies[2].Id: expected integer"},
      {R"({"Level":1.5})", "Level: expected integer"},
      {R"({"Level":null})", "Level: expected integer"},
      {R"({"Level":99999999999999999999999})", "Level: expected integer"},
      {R"({"Level":3000000000})", "Level: out of range"},
      {R"({"Gems":-1})", "Gems: out of range"},
      {R"({"Gems":4294967296})", "Gems: out of range"},
      {R"({"Best":{"Level":2147483648}})", "Best.Level: out of range"},
      {R"({"Tutorial":1})", "Tutorial: expected boolean"},
      {R"({"Name":5})", "Name: expected string"},
      {R"({"Speed":"fast"})", "Speed: expected number"},
      {R"({"Speed":1e39})", "Speed: out of range"},
      {R"({"Prices":{"gold":true}})", R"(Prices["gold"]: expected number)"},
      {R"({"Best":[]})", "Best: expected object"},
      {R"({"Days":{}})", "Days: expected array"},
      {R"({"Days":[1,-2147483649]})", "Days[1]: out of range"},
      {R"([{"Level":2}])", "expected object"},
      {"null", "expected object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Profile p = SampleProfile();
    std::string error;
    EXPECT_FALSE(serial::FromJson(c.text, p, &error));
    EXPECT_EQ(error, c.error);
    // The first case fails at its third trophy, after two good ones, and even those must not reach
    // the record.
    EXPECT_EQ(p, SampleProfile());
  }
}

// The shortest text is the one that identifies the float: 0.1f widened to double would print as
// 0.10000000149011612. JSON has no NaN or infinity, so these are written as 0.0.
TEST(PlainJson, FloatsWriteTheirShortestTextAndReadBackExactly) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {3.0f, "3.0"},
      {-123.45f, "-123.45"},
      {1e-7f, "1e-07"},
      {3.4028235e38f, "3.4028235e+38"},
      {16777216.0f, "16777216.0"},
      {std::numeric_limits<float>::quiet_NaN(), "0.0"},
      {-std::numeric_limits<float>::infinity(), "0.0"},
  };
  for (const auto& c : cases) {
    Profile p;
    p.Speed = c.value;
    const std::string json = serial::ToJson(p);
    // The comma marks the end of the number, so 0.1 can't match a longer text that starts the same
    // way. It works because Speed is not the last member.
    EXPECT_NE(json.find(std::string("\"Speed\":") + c.text + ","), std::string::npos) << json;
  }
  // Any finite float survives the trip bit for bit.
  std::mt19937 rng(7);
  int checked = 0;
  while (checked < 10000) {
    // Random bit patterns also reach tiny and negative values that a uniform range would hardly
    // give; the fixed seed repeats the same series on each run.
    const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    if (!std::isfinite(f)) continue;
    ++checked;
    Profile p;
    p.Speed = f;
    const auto back = serial::FromJson<Profile>(serial::ToJson(p));
    ASSERT_TRUE(back);
    // Bits are compared because == would take -0.0 and 0.0 for the same.
    ASSERT_EQ(std::bit_cast<uint32_t>(back->Speed), std::bit_cast<uint32_t>(f)) << serial::ToJson(p);
  }
}

TEST(PlainJson, IntegersReadIntoFloatingFields) {
  const auto p = serial::FromJson<Profile>(R"({"Speed":3,"Balance":-9007199254740993})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Speed, 3.0f);
  // The text holds -(2^53 + 1), which a double can't represent; it lies halfway between two
  // doubles and rounds to the even one, -2^53.
  EXPECT_EQ(p->Balance, -9007199254740992.0);
}

TEST(PlainJson, WideAndDerivedRecordsAcrossNamespaces) {
  const std::string wide = serial::ToJson(game::wide::Wide{});
  EXPECT_TRUE(wide.starts_with(R"({"F01":1,"F02":2,)")) << wide;
  EXPECT_TRUE(wide.ends_with(R"("F25":25,"F26":26})")) << wide;
  game::wide::Wide changed;
  // Changing the last member shows that reading gets to the end of the wide record.
  changed.F26 = -1;
  EXPECT_EQ(serial::FromJson<game::wide::Wide>(serial::ToJson(changed)), changed);

  game::wide::Ranked ranked;
  ranked.Id = 3;
  ranked.Score = 0.5;
  ranked.Extra = {{1, "x", Rank::Bronze}};
  // The inherited members come first, followed by the record's own Score and Extra.
  EXPECT_EQ(serial::ToJson(ranked),
            R"({"Id":3,"Title":"","Level":0,"Score":0.5,"Extra":[{"Id":1,"Title":"x","Level":1}]})");
  EXPECT_EQ(serial::FromJson<game::wide::Ranked>(serial::ToJson(ranked)), ranked);
}

}  // namespace
