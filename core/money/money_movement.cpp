/*
 * Builds the record of a change of money: a total, its parts and, for income over time, the
 * periods. The string factories normalize ids into source ids such as "business_gas_oil", and
 * ResolveSource reads the prefixes back into a broad source, so the two sides must agree on them.
 * The total is computed once, when MoneyMovementArgs is constructed, and the parts keep the
 * amounts they were given. Parts with the same aggregation key can be merged with Add.
 */
#include "core/money/money_movement.h"

#include <cmath>
#include <utility>

namespace Services {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Empty text counts as blank, since the loop never runs.
bool IsBlank(std::string_view text) {
  for (char c : text)
    if (!IsSpace(c)) return false;
  return true;
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal and does
// not throw.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// With "business_", the id " Gas Oil " gives "business_gas_oil"; a blank id gives the prefix
// followed by DetailUnknown.
std::string Prefixed(std::string_view prefix, std::string_view id) {
  return std::string(prefix) + MoneyMovementCatalog::Normalize(id);
}

// Parts of 100, -30 and NaN with a multiplier of 2 give 140 for offline income and 70 in the other
// modes, where the multiplier is ignored.
double Total(MoneyMovementCatalog::Mode mode, const std::vector<MoneyMovementPart>& movements,
             double multiplier) {
  double sum = 0;
  for (const MoneyMovementPart& part : movements)
    if (!part.IsZero()) sum += part.SignedAmount;
  return mode == MoneyMovementCatalog::Mode::OfflineIncome ? sum * multiplier : sum;
}

std::vector<MoneyMovementPart> OneOrNone(const std::optional<MoneyMovementPart>& movement) {
  if (!movement) return {};
  return {*movement};
}

}  // namespace

// NaN and infinity count as zero, so one bad part cannot spoil a total.
bool MoneyMovementPart::IsZero() const {
  return !std::isfinite(SignedAmount) || std::fabs(SignedAmount) < 1e-6;
}

std::string MoneyMovementPart::GetAggregationKey() const {
  return Currency + "|" + MoneyMovementCatalog::ResolveSourceId(*this);
}

// Adds up the numbers and keeps this part's currency and source. The keys are not compared, so the
// caller must pass a part with the same GetAggregationKey.
void MoneyMovementPart::Add(const MoneyMovementPart& other) {
  SignedAmount += other.SignedAmount;
  BaseAmount += other.BaseAmount;
  SpecialistBonus += other.SpecialistBonus;
  LocalAdBonus += other.LocalAdBonus;
  PermanentBonus += other.PermanentBonus;
  CompaniesAdBonus += other.CompaniesAdBonus;
  PeriodSeconds += other.PeriodSeconds;
}

// Writes the resolved id into the copy, so the copy keeps the same aggregation key even if its
// Source or details change later.
MoneyMovementPart MoneyMovementPart::Clone() const {
  MoneyMovementPart copy = *this;
  copy.SourceId = MoneyMovementCatalog::ResolveSourceId(*this);
  return copy;
}

std::string MoneyMovementCatalog::Normalize(std::string_view value) {
  // This check must come first: front() and back() need a non-empty view, and a visible character
  // is what stops the trimming loops.
  if (IsBlank(value)) return std::string(DetailUnknown);
  while (IsSpace(value.front())) value.remove_prefix(1);
  while (IsSpace(value.back())) value.remove_suffix(1);
  std::string out(value);
  for (char& c : out) {
    // Inner spaces are replaced one for one, so two in a row give two underscores; inner tabs and
    // non-ASCII bytes stay as they are.
    if (c == ' ') {
      c = '_';
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

std::string MoneyMovementCatalog::Business(std::string_view id) { return Prefixed("business_", id); }
std::string MoneyMovementCatalog::Collection(std::string_view id) { return Prefixed("collection_", id); }
std::string MoneyMovementCatalog::Transport(std::string_view id) { return Prefixed("transport_", id); }
std::string MoneyMovementCatalog::Island(std::string_view id) { return Prefixed("island_", id); }
std::string MoneyMovementCatalog::Quest(std::string_view id) { return Prefixed("quest_", id); }
std::string MoneyMovementCatalog::StarterPack(std::string_view id) { return Prefixed("starter_pack_", id); }
// Numeric ids need no normalizing: 12 gives "building_12".
std::string MoneyMovementCatalog::Building(int id) { return "building_" + std::to_string(id); }
std::string MoneyMovementCatalog::Stock(int id) { return "stock_" + std::to_string(id); }
std::string MoneyMovementCatalog::Crypto(int id) { return "crypto_" + std::to_string(id); }

MoneyMovementArgs MoneyMovementCatalog::Immediate(double amount, std::string_view operationType,
                                                  std::string_view sourceId, std::string_view currency) {
  MoneyMovementPart part;
  part.Currency = currency;
  part.SourceId = sourceId;
  part.SignedAmount = amount;
  return MoneyMovementArgs(Mode::Immediate, std::string(operationType), {std::move(part)}, std::nullopt,
                           std::nullopt);
}

MoneyMovementArgs MoneyMovementCatalog::Online(std::vector<MoneyMovementPart> parts, base::DateTime periodFrom,
                                               base::DateTime periodTo) {
  return MoneyMovementArgs(Mode::OnlineIncome, std::nullopt, std::move(parts), periodFrom, periodTo);
}

MoneyMovementArgs MoneyMovementCatalog::Offline(std::vector<MoneyMovementPart> parts, base::DateTime periodFrom,
                                                base::DateTime periodTo, base::DateTime incomePeriodFrom,
                                                base::DateTime incomePeriodTo, bool offlineLimitEnabled,
                                                bool offlineLimitApplied, double offlineLimitHours,
                                                double multiplier) {
  return MoneyMovementArgs(Mode::OfflineIncome, std::nullopt, std::move(parts), periodFrom, periodTo, multiplier,
                           incomePeriodFrom, incomePeriodTo, offlineLimitEnabled, offlineLimitApplied,
                           offlineLimitHours);
}

// An explicit SourceId is returned exactly as given, neither trimmed nor lowercased. Otherwise the
// id is composed: Source "Stock" with detail "Blue Chip" gives "stock_blue_chip".
std::string MoneyMovementCatalog::ResolveSourceId(const MoneyMovementPart& part) {
  if (!IsBlank(part.SourceId)) return part.SourceId;
  const std::string_view source = IsBlank(part.Source) ? SourceOther : std::string_view(part.Source);
  const std::string_view detail =
      IsBlank(part.SourceDetail1) ? DetailUnknown : std::string_view(part.SourceDetail1);
  return Normalize(source) + "_" + Normalize(detail);
}

std::string MoneyMovementCatalog::ResolveSource(const MoneyMovementPart& part) {
  // SourceOther is treated like a missing source, so the id still gets a chance to name a better
  // one.
  if (!IsBlank(part.Source) && part.Source != SourceOther) return Normalize(part.Source);
  const std::string id = ResolveSourceId(part);
  struct Rule {
    std::string_view prefix;
    std::string_view source;
  };
  // The prefixes repeat those of the factories above; a new factory prefix without a rule here
  // resolves to SourceOther. None is the start of another, so their order does not matter.
  // Matching is case-sensitive.
  static constexpr Rule kRules[] = {
      {"business_", SourceBusiness},   {"stock_", SourceStock},           {"crypto_", SourceCrypto},
      {"building_", SourceRealEstate}, {"real_estate_", SourceRealEstate}, {"collection_", SourceCollection},
      {"transport_", SourceTransport}, {"island_", SourceIsland},         {"ad_", SourceAdReward},
      {"quest_", SourceReward},        {"starter_pack_", SourceReward},
  };
  for (const Rule& rule : kRules)
    if (StartsWith(id, rule.prefix)) return std::string(rule.source);
  if (id == SourceDailyReward || id == SourceTutorialReward) return std::string(SourceReward);
  if (StartsWith(id, "clicker_")) return std::string(SourceClicker);
  return std::string(SourceOther);
}

// The base class is initialized before the members, so Total reads the movements before they are
// moved into Movements.
MoneyMovementArgs::MoneyMovementArgs(MovementMode mode, std::optional<std::string> operationType,
                                     std::vector<MoneyMovementPart> movements,
                                     std::optional<base::DateTime> periodFrom,
                                     std::optional<base::DateTime> periodTo,
                                     double multiplier, std::optional<base::DateTime> incomePeriodFrom,
                                     std::optional<base::DateTime> incomePeriodTo, bool offlineLimitEnabled,
                                     bool offlineLimitApplied, double offlineLimitHours)
    : SignalArgs<double>(Total(mode, movements, multiplier)),
      Mode(mode),
      OperationType(std::move(operationType)),
      Movements(std::move(movements)),
      PeriodFrom(periodFrom),
      PeriodTo(periodTo),
      Multiplier(multiplier),
      IncomePeriodFrom(incomePeriodFrom),
      IncomePeriodTo(incomePeriodTo),
      OfflineLimitEnabled(offlineLimitEnabled),
      OfflineLimitApplied(offlineLimitApplied),
      OfflineLimitHours(offlineLimitHours) {}

// An absent movement gives an empty list and a total of 0. SourceDetail2 becomes the operation
// type just for a present, non-aggregated movement, and the null test keeps the dereference valid.
MoneyMovementArgs::MoneyMovementArgs(std::optional<MoneyMovementPart> movement, bool aggregate)
    : MoneyMovementArgs(aggregate ? MovementMode::OnlineIncome : MovementMode::Immediate,
                        aggregate || !movement ? std::nullopt
                                               : std::optional<std::string>(movement->SourceDetail2),
                        OneOrNone(movement), std::nullopt, std::nullopt) {}

}  // namespace Services
