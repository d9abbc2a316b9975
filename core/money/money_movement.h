#pragma once
// Money movements. No feature changes the player's money directly: it describes the change as a
// MoneyMovementArgs and fires it as "ChangeCurrencyValue"; the wallet alone applies it to the
// balance and turns it into analytics. A movement carries its total as the signal's Value and the
// parts that make it up (where the money came from or went to, for what, how much, with which
// bonuses). MoneyMovementCatalog holds the vocabulary and the builders.
//
// A part is held by value, so a "missing part" cannot occur; a single-part movement built from
// std::nullopt has no parts. Texts are never null; blank texts take the defaults named below.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/signal_args.h"
#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace Services {

// One share of a movement. Also saved, per aggregation key, in the online-income window.
struct MoneyMovementPart {
  std::string Currency = "money";
  std::string SourceId;                   // e.g. "business_7"; blank: derived by ResolveSourceId
  std::string Source = "other";           // the kind of source: "business", "clicker", ...
  std::string SourceDetail1 = "unknown";  // a place within the source, e.g. "income_screen"
  std::string SourceDetail2 = "unknown";  // what happened: the operation type or the income detail
  double SignedAmount = 0;                // positive for money received, negative for money paid
  double BaseAmount = 0;                  // before bonuses, where the sender knows it
  double SpecialistBonus = 0;             // the owned specialists' share
  double LocalAdBonus = 0;                // the business's own ad boost
  double PermanentBonus = 0;              // the premium card
  double CompaniesAdBonus = 0;            // the all-companies ad boost
  int64_t PeriodSeconds = 0;              // the time an income part covers; 0 for one-off changes

  double BonusAmount() const { return SpecialistBonus + LocalAdBonus + PermanentBonus + CompaniesAdBonus; }
  // Too small to matter, or not a number at all: left out of totals and analytics.
  bool IsZero() const;
  // Currency + "|" + the resolved source id; parts with equal keys are merged by Add.
  std::string GetAggregationKey() const;
  // Adds the other part's amounts, bonuses and period; this part's texts stay.
  void Add(const MoneyMovementPart& other);
  // A copy whose SourceId is the resolved source id.
  MoneyMovementPart Clone() const;
};
SERIAL_RECORD(MoneyMovementPart, Currency, SourceId, Source, SourceDetail1, SourceDetail2, SignedAmount,
              BaseAmount, SpecialistBonus, LocalAdBonus, PermanentBonus, CompaniesAdBonus, PeriodSeconds)

class MoneyMovementArgs;

struct MoneyMovementCatalog {
  enum class Mode : int {
    Immediate = 0,     // one change now: a purchase, sale, reward, refund, rollback
    OnlineIncome = 1,  // earned while playing, collected into the online-income window
    OfflineIncome = 2,  // the income of the time away
  };

  static constexpr std::string_view CurrencyMoney = "money";
  static constexpr std::string_view CurrencyTickets = "tickets";

  static constexpr std::string_view TypePurchase = "purchase";
  static constexpr std::string_view TypeSale = "sale";
  static constexpr std::string_view TypeUpgrade = "upgrade";
  static constexpr std::string_view TypeRepair = "repair";
  static constexpr std::string_view TypeReward = "reward";
  static constexpr std::string_view TypeRefund = "refund";
  static constexpr std::string_view TypeRollback = "rollback";
  static constexpr std::string_view TypeOther = "other";

  static constexpr std::string_view SourceClicker = "clicker";
  static constexpr std::string_view SourceAutoClicker = "auto_clicker";
  static constexpr std::string_view SourceDailyReward = "daily_reward";
  static constexpr std::string_view SourceTutorialReward = "tutorial_reward";
  static constexpr std::string_view SourceInterstitialReward = "ad_interstitial_reward";
  static constexpr std::string_view SourceOther = "other";
  static constexpr std::string_view SourceBusiness = "business";
  static constexpr std::string_view SourceRealEstate = "real_estate";
  static constexpr std::string_view SourceStock = "stock";
  static constexpr std::string_view SourceCrypto = "crypto";
  static constexpr std::string_view SourceReward = "reward";
  static constexpr std::string_view SourceAdReward = "ad_reward";
  static constexpr std::string_view SourceShop = "shop";
  static constexpr std::string_view SourceCollection = "collection";
  static constexpr std::string_view SourceTransport = "transport";
  static constexpr std::string_view SourceIsland = "island";

  static constexpr std::string_view DetailIncomeOnline = "income_online";
  static constexpr std::string_view DetailIncomeOffline = "income_offline";
  static constexpr std::string_view DetailDividendOnline = "dividend_online";
  static constexpr std::string_view DetailDividendOffline = "dividend_offline";
  static constexpr std::string_view DetailSalaryOnline = "salary_online";
  static constexpr std::string_view DetailSalaryOffline = "salary_offline";
  static constexpr std::string_view DetailPurchase = "purchase";
  static constexpr std::string_view DetailSale = "sale";
  static constexpr std::string_view DetailUpgrade = "upgrade";
  static constexpr std::string_view DetailRefund = "refund";
  static constexpr std::string_view DetailTap = "tap";
  static constexpr std::string_view DetailOfflineIncomeBonus = "offline_income_bonus";
  static constexpr std::string_view DetailLegacy = "legacy";
  static constexpr std::string_view DetailUnknown = "unknown";

  // "unknown" for blank text; otherwise trimmed, lower-cased, blanks (code 32) turned into "_".
  // Trimming and lower-casing follow the ASCII rules; other characters pass unchanged.
  static std::string Normalize(std::string_view value);

  // Source ids.
  static std::string Business(std::string_view id);     // "business_" + Normalize(id)
  static std::string Collection(std::string_view id);   // "collection_" + Normalize(id)
  static std::string Transport(std::string_view id);    // "transport_" + Normalize(id)
  static std::string Island(std::string_view id);       // "island_" + Normalize(id)
  static std::string Quest(std::string_view id);        // "quest_" + Normalize(id)
  static std::string StarterPack(std::string_view id);  // "starter_pack_" + Normalize(id)
  static std::string Building(int id);                  // "building_{0}"
  static std::string Stock(int id);                     // "stock_{0}"
  static std::string Crypto(int id);                    // "crypto_{0}"

  // One change now, as one part of that currency, source id and amount.
  static MoneyMovementArgs Immediate(double amount, std::string_view operationType, std::string_view sourceId,
                                     std::string_view currency = CurrencyMoney);
  static MoneyMovementArgs Online(std::vector<MoneyMovementPart> parts, base::DateTime periodFrom,
                                  base::DateTime periodTo);
  static MoneyMovementArgs Offline(std::vector<MoneyMovementPart> parts, base::DateTime periodFrom,
                                   base::DateTime periodTo, base::DateTime incomePeriodFrom,
                                   base::DateTime incomePeriodTo, bool offlineLimitEnabled,
                                   bool offlineLimitApplied, double offlineLimitHours, double multiplier);

  // The part's SourceId, else Normalize(Source or "other") + "_" + Normalize(SourceDetail1 or "unknown").
  static std::string ResolveSourceId(const MoneyMovementPart& part);
  // The part's Source unless blank or "other"; else guessed from the resolved id's prefix; else "other".
  static std::string ResolveSource(const MoneyMovementPart& part);
};

// The argument of "ChangeCurrencyValue"; Value is the total. Immutable once built.
class MoneyMovementArgs : public SignalBusLogic::SignalArgs<double> {
 public:
  using MovementMode = MoneyMovementCatalog::Mode;

  // The total is the sum of the parts that are not IsZero, times `multiplier` in OfflineIncome
  // mode only.
  MoneyMovementArgs(MovementMode mode, std::optional<std::string> operationType,
                    std::vector<MoneyMovementPart> movements, std::optional<base::DateTime> periodFrom,
                    std::optional<base::DateTime> periodTo, double multiplier = 1,
                    std::optional<base::DateTime> incomePeriodFrom = std::nullopt,
                    std::optional<base::DateTime> incomePeriodTo = std::nullopt, bool offlineLimitEnabled = false,
                    bool offlineLimitApplied = false, double offlineLimitHours = 0);
  // One part: online income when `aggregate` (taps), else an immediate change whose operation
  // type is the part's SourceDetail2.
  MoneyMovementArgs(std::optional<MoneyMovementPart> movement, bool aggregate);

  const MovementMode Mode;
  const std::optional<std::string> OperationType;
  const std::vector<MoneyMovementPart> Movements;
  const std::optional<base::DateTime> PeriodFrom;  // the span that online or offline income covers
  const std::optional<base::DateTime> PeriodTo;
  const double Multiplier;
  const std::optional<base::DateTime> IncomePeriodFrom;  // the part of the time away paid, when a cap cut it
  const std::optional<base::DateTime> IncomePeriodTo;
  const bool OfflineLimitEnabled;
  const bool OfflineLimitApplied;
  const double OfflineLimitHours;
};

}  // namespace Services
