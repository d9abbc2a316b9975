/*
 * Turns reported actions into one signal, fired synchronously, so its handlers have run when
 * Report or ReportMoney returns. Money is split into a whole int64_t and a fraction by two helpers
 * that apply the same limits, so both parts agree: 12.75 becomes 12 and 0.75.
 */
#include "core/signals/quest_events.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"

namespace Quests {

namespace {

using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// 2^63, the first double that no int64_t holds.
constexpr double kInt64Limit = 9223372036854775808.0;

bool IsCountableMoney(double amount) { return amount > 0 && std::isfinite(amount); }

int64_t WholePart(double amount) {
  if (!IsCountableMoney(amount)) return 0;
  // Must come before the cast: converting a double of 2^63 or more to int64_t is undefined
  // behaviour.
  if (amount >= kInt64Limit) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::floor(amount));
}

double FractionalPart(double amount) {
  if (!IsCountableMoney(amount) || amount >= kInt64Limit) return 0;
  return amount - std::floor(amount);
}

}  // namespace

QuestActionArgs::QuestActionArgs(QuestActionType type, int64_t amount, std::string sourceId,
                                 std::optional<base::DateTime> occurredAt)
    : Type(type), Amount(amount), OccurredAt(occurredAt), SourceId(std::move(sourceId)) {}

QuestActionArgs::QuestActionArgs(QuestActionType type, double amount)
    : Type(type), Amount(WholePart(amount)), FractionalAmount(FractionalPart(amount)) {}

void QuestEvents::Report(QuestActionType type, int64_t amount, std::optional<base::DateTime> occurredAt) {
  if (amount <= 0) return;
  SignalBus<QuestActionArgs>::Fire(SignalNames::QUEST_ACTION_COMPLETED,
                                   QuestActionArgs(type, amount, std::string(), occurredAt));
}

void QuestEvents::ReportMoney(QuestActionType type, double amount) {
  // Negated because NaN > 0 is false, while a test for amount <= 0 would let NaN through. An
  // amount of 0.4 still fires, with Amount 0.
  if (!(amount > 0)) return;
  SignalBus<QuestActionArgs>::Fire(SignalNames::QUEST_ACTION_COMPLETED, QuestActionArgs(type, amount));
}

}  // namespace Quests
