/*
 * Pins how a change of money is described, totalled, grouped and saved. A part carries one amount
 * and its source; the catalog turns source names into ids and builds the args, whose constructor
 * works out the total from the parts. Parts with the same aggregation key can be added together,
 * and an online income window stores its parts as JSON. The tests share only constants and the two
 * part helpers, so they can run in any order.
 */
#include "core/money/money_movement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/money/online_income_window_data.h"
#include "platform/json/plain.h"

namespace {

using Services::MoneyMovementArgs;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using Mode = MoneyMovementCatalog::Mode;

// Non-finite amounts, used to show that the total leaves such parts out instead of turning
// non-finite itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const base::DateTime kFrom = base::DateTime::FromCivil(2026, 3, 1, 8);
const base::DateTime kTo = base::DateTime::FromCivil(2026, 3, 1, 9);

// The fields not set here keep their defaults, which later tests rely on: currency "money", source
// "other" and second detail "unknown".
MoneyMovementPart Part(double amount, std::string sourceId = {}) {
  MoneyMovementPart part;
  part.SourceId = std::move(sourceId);
  part.SignedAmount = amount;
  return part;
}

std::vector<MoneyMovementPart> Parts(const std::vector<double>& amounts) {
  std::vector<MoneyMovementPart> parts;
  for (double a : amounts) parts.push_back(Part(a));
  return parts;
}

TEST(MoneyMovementCatalog, NormalizeTrimsLowersAndJoinsWithUnderscores) {
  // Spaces, tabs and line ends are trimmed at both ends, but inside the text only spaces turn into
  // underscores, one for one. So "Taxi  Fleet" with two spaces gets two underscores, and the tab
  // in "a\tb" stays. Text with nothing left after trimming becomes "unknown", never an empty id.
  const struct {
    std::string in, out;
  } cases[] = {
      {"  Gas Oil  ", "gas_oil"}, {"", "unknown"},          {"   ", "unknown"},  {"\t\r\n", "unknown"},
      {"Taxi  Fleet", "taxi__fleet"}, {"a\tb", "a\tb"},     {"\tIT Company\n", "it_company"},
      {"already_ok", "already_ok"}, {"Bank 2", "bank_2"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyMovementCatalog::Normalize(c.in), c.out) << '"' << c.in << '"';
}

TEST(MoneyMovementCatalog, SourceIdBuilders) {
  using C = MoneyMovementCatalog;
  // A builder puts its prefix before the normalized name and doesn't look for the prefix in that
  // name, so "Pack A" gives "starter_pack_pack_a". A blank name still gives a usable id,
  // "business_unknown". Numbers are printed as they are, sign included.
  const struct {
    std::string got, want;
  } cases[] = {
      {C::Business("Taxi Fleet"), "business_taxi_fleet"}, {C::Business(" "), "business_unknown"},
      {C::Collection(" Old Coins"), "collection_old_coins"}, {C::Transport("Yacht"), "transport_yacht"},
      {C::Island("Blue Lagoon"), "island_blue_lagoon"},   {C::Quest("Daily 7"), "quest_daily_7"},
      {C::StarterPack("Pack A"), "starter_pack_pack_a"},  {C::Building(12), "building_12"},
      {C::Stock(3), "stock_3"},                           {C::Crypto(-4), "crypto_-4"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(MoneyMovementCatalog, ResolvesSourceIdAndSource) {
  // The two lookups fill in for each other. A missing id is built from the normalized source and
  // first detail: " Real Estate " with "Building A" gives "real_estate_building_a". A missing or
  // "other" source is read from the id instead, so "building_4" gives "real_estate". Some ids have
  // to match whole, not by prefix: "daily_reward" is a reward, "daily_reward_2" falls back to
  // "other".
  const struct {
    std::string source, sourceId, detail1;
    std::string wantId, wantSource;
  } cases[] = {
      {"Business", "", "", "business_unknown", "business"},
      {"clicker", "", "income_screen", "clicker_income_screen", "clicker"},
      {" Real Estate ", "", "Building A", "real_estate_building_a", "real_estate"},
      {"", "", "", "other_unknown", "other"},
      {"other", "", "unknown", "other_unknown", "other"},
      {"shop", "business_7", "", "business_7", "shop"},  // a named source wins over the id
      {"other", "stock_1", "", "stock_1", "stock"},
      {"", "crypto_2", "", "crypto_2", "crypto"},
      {"", "building_4", "", "building_4", "real_estate"},
      {"", "real_estate_income_rollback", "", "real_estate_income_rollback", "real_estate"},
      {"", "collection_a", "", "collection_a", "collection"},
      {"", "transport_a", "", "transport_a", "transport"},
      {"", "island_a", "", "island_a", "island"},
      {"", "ad_interstitial_reward", "", "ad_interstitial_reward", "ad_reward"},
      {"", "quest_9", "", "quest_9", "reward"},
      {"", "starter_pack_x", "", "starter_pack_x", "reward"},
      {"", "daily_reward", "", "daily_reward", "reward"},
      {"", "tutorial_reward", "", "tutorial_reward", "reward"},
      {"", "clicker_income_screen", "", "clicker_income_screen", "clicker"},
      {"", "Business_1", "", "Business_1", "other"},  // prefixes compare exactly
      {"", "daily_reward_2", "", "daily_reward_2", "other"},
      {"", "  ", "x", "other_x", "other"},  // a blank id is derived
  };
  for (const auto& c : cases) {
    MoneyMovementPart part;
    part.Source = c.source;
    part.SourceId = c.sourceId;
    part.SourceDetail1 = c.detail1;
    EXPECT_EQ(MoneyMovementCatalog::ResolveSourceId(part), c.wantId) << c.source << '/' << c.sourceId;
    EXPECT_EQ(MoneyMovementCatalog::ResolveSource(part), c.wantSource) << c.source << '/' << c.sourceId;
  }
}

TEST(MoneyMovementArgs, TotalSkipsZeroPartsAndMultipliesOnlyOfflineIncome) {
  // A part counts only if it is finite and its size is at least 1e-6. The multiplier acts in
  // OfflineIncome alone: 100 and 50 with multiplier 2 give 300 there and 150 in the other modes.
  // With the infinities dropped, 10 times 1.5 gives 15. Negative amounts subtract as usual, so 100
  // and -30 give 70.
  const struct {
    Mode mode;
    std::vector<double> amounts;
    double multiplier, want;
  } cases[] = {
      {Mode::OfflineIncome, {100, 50}, 2, 300},
      {Mode::OnlineIncome, {100, 50}, 2, 150},
      {Mode::Immediate, {100, 50}, 2, 150},
      {Mode::Immediate, {100, -30}, 1, 70},
      {Mode::Immediate, {5e-7}, 1, 0},
      {Mode::Immediate, {-9e-7, 4}, 1, 4},
      {Mode::Immediate, {-1e-6}, 1, -1e-6},  // the bound itself counts
      {Mode::OfflineIncome, {kNaN}, 3, 0},
      {Mode::OfflineIncome, {kInf, 10, -kInf}, 1.5, 15},
      {Mode::Immediate, {}, 1, 0},
  };
  for (const auto& c : cases) {
    const MoneyMovementArgs args(c.mode, std::nullopt, Parts(c.amounts), std::nullopt, std::nullopt,
                                 c.multiplier);
    // The comparison allows only a few units in the last place, so a part of -9e-7 wrongly added
    // to 4 would still show.
    EXPECT_DOUBLE_EQ(args.Value, c.want) << static_cast<int>(c.mode) << " x" << c.multiplier;
  }
}

TEST(MoneyMovementArgs, SinglePartConstructorPicksModeAndOperationType) {
  // The flag decides both the mode and whether the part's second detail becomes the operation
  // type. The same part is used with both values, so the difference can only come from the flag.
  MoneyMovementPart sale = Part(-25, "stock_2");
  sale.SourceDetail2 = "sale";
  const MoneyMovementArgs immediate(sale, false);
  EXPECT_EQ(immediate.Mode, Mode::Immediate);
  EXPECT_EQ(immediate.OperationType, "sale");
  ASSERT_EQ(immediate.Movements.size(), 1u);
  EXPECT_EQ(immediate.Movements[0].SourceId, "stock_2");
  EXPECT_DOUBLE_EQ(immediate.Value, -25);
  EXPECT_DOUBLE_EQ(immediate.Multiplier, 1);
  EXPECT_FALSE(immediate.PeriodFrom || immediate.PeriodTo);
  EXPECT_FALSE(immediate.IncomePeriodFrom || immediate.IncomePeriodTo);

  // The part still says "sale", yet online income carries no operation type.
  const MoneyMovementArgs tap(sale, true);
  EXPECT_EQ(tap.Mode, Mode::OnlineIncome);
  EXPECT_FALSE(tap.OperationType);
  EXPECT_EQ(tap.Movements.size(), 1u);

  // No part at all is valid input: it gives an empty movement list and a total of 0, not a list
  // with one blank part.
  const MoneyMovementArgs none(std::nullopt, false);
  EXPECT_EQ(none.Mode, Mode::Immediate);
  EXPECT_FALSE(none.OperationType);
  EXPECT_TRUE(none.Movements.empty());
  EXPECT_DOUBLE_EQ(none.Value, 0);
}

TEST(MoneyMovementCatalog, BuildersFillTheirFields) {
  // The builder stores the id without working out the source from it. Source stays "other" here,
  // although ResolveSource reads a "quest_" id as "reward".
  const MoneyMovementArgs reward = MoneyMovementCatalog::Immediate(40, "reward", "quest_3");
  EXPECT_EQ(reward.Mode, Mode::Immediate);
  EXPECT_EQ(reward.OperationType, "reward");
  ASSERT_EQ(reward.Movements.size(), 1u);
  EXPECT_EQ(reward.Movements[0].Currency, "money");
  EXPECT_EQ(reward.Movements[0].SourceId, "quest_3");
  EXPECT_EQ(reward.Movements[0].Source, "other");  // the other fields keep their defaults
  EXPECT_EQ(reward.Movements[0].SourceDetail2, "unknown");
  EXPECT_DOUBLE_EQ(reward.Value, 40);
  EXPECT_FALSE(reward.PeriodFrom);
  const MoneyMovementArgs tickets = MoneyMovementCatalog::Immediate(2, "reward", "daily_reward", "tickets");
  EXPECT_EQ(tickets.Movements[0].Currency, "tickets");

  const MoneyMovementArgs online = MoneyMovementCatalog::Online(Parts({10, 5}), kFrom, kTo);
  EXPECT_EQ(online.Mode, Mode::OnlineIncome);
  EXPECT_FALSE(online.OperationType);
  EXPECT_EQ(online.PeriodFrom, kFrom);
  EXPECT_EQ(online.PeriodTo, kTo);
  EXPECT_DOUBLE_EQ(online.Multiplier, 1);
  EXPECT_DOUBLE_EQ(online.Value, 15);

  // Half an hour in, so the paid period ends at 08:30 and the whole period at 09:00. With
  // different ends, swapped arguments would be noticed.
  const base::DateTime paidTo = kFrom + base::TimeSpan::FromMinutes(30);
  // The parts add up to 15, and the multiplier of 2 makes the total 30. The limit of 8 hours is
  // only recorded: it doesn't change the total.
  const MoneyMovementArgs offline =
      MoneyMovementCatalog::Offline(Parts({10, 5}), kFrom, kTo, kFrom, paidTo, true, true, 8, 2);
  EXPECT_EQ(offline.Mode, Mode::OfflineIncome);
  EXPECT_FALSE(offline.OperationType);
  EXPECT_EQ(offline.PeriodFrom, kFrom);
  EXPECT_EQ(offline.PeriodTo, kTo);
  EXPECT_EQ(offline.IncomePeriodFrom, kFrom);
  EXPECT_EQ(offline.IncomePeriodTo, paidTo);
  EXPECT_TRUE(offline.OfflineLimitEnabled);
  EXPECT_TRUE(offline.OfflineLimitApplied);
  EXPECT_DOUBLE_EQ(offline.OfflineLimitHours, 8);
  EXPECT_DOUBLE_EQ(offline.Multiplier, 2);
  EXPECT_DOUBLE_EQ(offline.Value, 30);
}

TEST(MoneyMovementPart, AggregatesByCurrencyAndResolvedSourceId) {
  MoneyMovementPart a = Part(10, "stock_1");
  a.BaseAmount = 8;
  a.SpecialistBonus = 1;
  a.PermanentBonus = 1;
  a.PeriodSeconds = 3600;
  MoneyMovementPart b = Part(5, "stock_1");
  // The sources now differ ("other" and "stock"), but the key is made of the currency and the
  // resolved id, so the two parts still belong together.
  b.Source = "stock";
  b.BaseAmount = 4;
  b.LocalAdBonus = 0.5;
  b.CompaniesAdBonus = 0.5;
  b.PeriodSeconds = 1800;
  EXPECT_EQ(a.GetAggregationKey(), "money|stock_1");
  EXPECT_EQ(b.GetAggregationKey(), a.GetAggregationKey());
  b.Currency = "tickets";
  EXPECT_NE(b.GetAggregationKey(), a.GetAggregationKey());

  // Add doesn't compare keys: b is in tickets by now and is still summed into a. Whoever merges
  // parts has to match their keys first. The numbers add up field by field, so the bonuses give 1
  // + 1 + 0.5 + 0.5 = 3 and the seconds 3600 + 1800 = 5400.
  a.Add(b);
  EXPECT_DOUBLE_EQ(a.SignedAmount, 15);
  EXPECT_DOUBLE_EQ(a.BaseAmount, 12);
  EXPECT_DOUBLE_EQ(a.BonusAmount(), 3);
  EXPECT_EQ(a.PeriodSeconds, 5400);
  EXPECT_EQ(a.Source, "other");  // texts stay
  EXPECT_EQ(a.Currency, "money");

  MoneyMovementPart tap;
  tap.Source = "clicker";
  tap.SourceDetail1 = "income_screen";
  tap.SourceDetail2 = "tap";
  tap.SignedAmount = 2;
  // Clone writes the resolved id into the copy and leaves the original's empty id alone, so a
  // clone is not field for field the same.
  const MoneyMovementPart copy = tap.Clone();
  EXPECT_EQ(copy.SourceId, "clicker_income_screen");
  EXPECT_EQ(copy.SourceDetail2, "tap");
  EXPECT_DOUBLE_EQ(copy.SignedAmount, 2);
  EXPECT_EQ(tap.SourceId, "");
}

TEST(OnlineIncomeWindowData, RoundTripsThroughThePlainWriterInFieldOrder) {
  SaveWrappers::OnlineIncomeWindowData window;
  window.HasWindow = true;
  // The window starts at 2026-03-01 08:00 UTC and lasts four hours, with income accounted for up
  // to the end of the first.
  window.WindowStartUnix = 1'772'352'000;
  window.WindowEndUnix = 1'772'366'400;
  window.LastIncomeAccountedUntilUnix = 1'772'355'600;
  window.OnlineSeconds = 12.5;
  MoneyMovementPart source = Part(7.25, "business_3");
  source.PeriodSeconds = 60;
  window.Sources.push_back(source);
  const std::string json = serial::ToJson(window);
  // Finding the text at position 0 makes this a prefix check. It fixes the field order up to the
  // source's third field and leaves the rest of the source open.
  EXPECT_EQ(json.find("{\"HasWindow\":true,\"WindowStartUnix\":1772352000,\"WindowEndUnix\":1772366400,"
                      "\"LastIncomeAccountedUntilUnix\":1772355600,\"OnlineSeconds\":12.5,\"Sources\":[{"
                      "\"Currency\":\"money\",\"SourceId\":\"business_3\",\"Source\":\"other\""),
            0u)
      << json;
  SaveWrappers::OnlineIncomeWindowData back;
  ASSERT_TRUE(serial::FromJson(json, back));
  // Comparing the text written again covers the fields the prefix leaves open, without comparing
  // the structs member by member.
  EXPECT_EQ(serial::ToJson(back), json);
}

}  // namespace
