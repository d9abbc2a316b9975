#pragma once
// How every feature reports a player action to the quest engine: QuestEvents fires
// "QuestActionCompleted" with a QuestActionArgs on SignalBus<QuestActionArgs>.
#include <cstdint>
#include <optional>
#include <string>

#include "core/signals/signal_args.h"
#include "platform/base/datetime.h"

namespace Quests {

// Stored as int in quest records.
enum class QuestActionType : int {
  Tap = 0,
  EarnMoney = 1,
  UpgradeBusiness = 2,
  BuyStock = 3,
  BuyCrypto = 4,
  SellStock = 5,
  SellCrypto = 6,
  BuyProperty = 7,
  WatchRewardedAd = 8,
  CompleteProject = 9,  // nothing reports it
  SellProperty = 10,
  BuyLuxuryItem = 11,
  BuyBusiness = 12,
  EarnClickMoney = 13,
};

struct QuestActionArgs : SignalBusLogic::EventArgs {
  // A counted action; FractionalAmount is 0.
  QuestActionArgs(QuestActionType type, int64_t amount, std::string sourceId,
                  std::optional<base::DateTime> occurredAt);
  // A money amount, split into its whole part and the fraction left. Amounts not above 0,
  // infinite or NaN give 0 and 0; amounts of 2^63 and more give the largest int64_t and 0.
  QuestActionArgs(QuestActionType type, double amount);

  const QuestActionType Type;
  // How many, or the whole part of a money amount.
  const int64_t Amount = 0;
  // What remains of a money amount, in [0, 1); 0 for counted actions.
  const double FractionalAmount = 0;
  // When the action happened, where the reporter knows it.
  const std::optional<base::DateTime> OccurredAt;
  const std::string SourceId;
};

struct QuestEvents {
  QuestEvents() = delete;

  // Reports a counted action; an amount of 0 or below reports nothing.
  static void Report(QuestActionType type, int64_t amount,
                     std::optional<base::DateTime> occurredAt = std::nullopt);
  // Reports money; an amount not above 0 (NaN included) reports nothing.
  static void ReportMoney(QuestActionType type, double amount);
};

}  // namespace Quests
