/*
 * Connects the quest service to the wallet and the auto-clicker that receive its rewards. Start
 * launches a coroutine that, a frame later, finds the auto-clicker and registers GiveReward as the
 * receiver; from then on rewards arrive through that callback until OnDestroy removes it. Pausing,
 * quitting and destruction flush the quests, and resuming refreshes their periods. The helpers
 * above the class methods register two exchange kinds, a plain and a doubled claim, which share
 * one check of the outcome.
 */
#include "progression/quests/quest_gameplay_bridge.h"

#include <stdexcept>

#include "core/signals/quest_events.h"
#include "economy/exchange/exchange.h"
#include "economy/income/auto_clicker.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/scene.h"
#include "progression/quests/quest_service.h"

namespace Quests {

namespace {

// The first daily quest, completed (one that can be doubled, for the doubled claim).
const ActiveQuestData* CompleteDailyQuest(QuestService& quests, bool doubled) {
  for (const ActiveQuestData& quest : quests.Daily()) {
    const QuestDefinition* definition = quests.GetDefinition(QuestPeriod::Daily, quest.QuestId);
    if (!definition || (doubled && definition->Reward.ContainsSkipAdTickets())) continue;
    // Progress goes through the ordinary event with the whole target as its amount, which is
    // enough whatever progress the quest already had.
    QuestEvents::Report(definition->Action, definition->Target);
    return &quest;
  }
  return nullptr;
}

const ActiveQuestData* FirstCompleted(QuestService& quests) {
  for (const ActiveQuestData& quest : quests.Daily())
    if (quest.Status == QuestStatus::Completed) return &quest;
  return nullptr;
}

// Claimed, its reward no longer pending, and the wallet holding the reward's id.
std::vector<bool> ClaimParts(Exchanges::ExchangeBed& bed) {
  QuestService& quests = bed.Container.Resolve<QuestService>();
  bool claimed = false;
  for (const ActiveQuestData& quest : quests.Daily()) claimed |= quest.Status == QuestStatus::Claimed;
  const PlayerWallet& wallet = bed.Container.Resolve<PlayerWallet>();
  // Two separate answers, so a quest marked claimed without the wallet knowing the reward, or the
  // reverse, can be told apart. A claimed quest whose reward is still pending counts as false in
  // the first.
  return {claimed && !HasPendingReward(quests.Data()), !wallet.QuestRewardTransactionIds().empty()};
}

void ClaimFirstCompleted(Exchanges::ExchangeBed& bed) {
  QuestService& quests = bed.Container.Resolve<QuestService>();
  if (const ActiveQuestData* quest = FirstCompleted(quests)) quests.TryClaim(QuestPeriod::Daily, quest->QuestId);
}

void DoubleFirstCompleted(Exchanges::ExchangeBed& bed) {
  QuestService& quests = bed.Container.Resolve<QuestService>();
  const ActiveQuestData* quest = FirstCompleted(quests);
  if (!quest) return;
  if (const auto request = quests.PrepareDoubleReward(QuestPeriod::Daily, quest->QuestId))
    quests.CompleteDoubleReward(*request, true);
}

// Registration happens while the program's static objects are initialised; the constant exists
// only to trigger it. The && means the second kind is registered only if the first succeeded.
[[maybe_unused]] const bool kRegistered =
    Exchanges::ExchangeKinds::Register(
        {"quest_reward",
         [](Exchanges::ExchangeBed& bed) { CompleteDailyQuest(bed.Container.Resolve<QuestService>(), false); },
         ClaimFirstCompleted, ClaimParts}) &&
    Exchanges::ExchangeKinds::Register(
        {"quest_reward_x2",
         [](Exchanges::ExchangeBed& bed) { CompleteDailyQuest(bed.Container.Resolve<QuestService>(), true); },
         DoubleFirstCompleted, ClaimParts});

}  // namespace

void QuestGameplayBridge::Construct(di::Container& container) {
  _quests = container.TryResolve<QuestService>();
  _wallet = container.TryResolve<PlayerWallet>();
}

void QuestGameplayBridge::Start() { StartCoroutine(BecomeReceiver()); }

engine::Routine QuestGameplayBridge::BecomeReceiver() {
  co_await engine::NextFrame{};
  // Looked up before the receiver is set, because setting it may deliver a pending reward at once,
  // and GiveReward throws on auto-clicker seconds when there is no auto-clicker.
  if (engine::Scene* scene = gameObject().scene()) _autoclicker = scene->FindObjectOfType<AutoClicker>(true);
  if (!_quests) co_return;
  // A reward left pending by an earlier run is handed over now; a failure keeps it for the next start.
  GuardDelivery([this] {
    _quests->SetRewardReceiver([this](const std::string& id, const QuestReward& reward) { GiveReward(id, reward); });
    return true;
  });
}

void QuestGameplayBridge::GiveReward(const std::string& transactionId, const QuestReward& reward) {
  // Tested before either recipient is touched: with 100 money and 60 seconds but no auto-clicker,
  // the throw comes before the wallet gets the 100, so the reward is not split.
  if (reward.AutoclickerSeconds > 0 && !_autoclicker)
    throw std::logic_error("Quest autoclicker reward has no recipient.");
  // Both recipients get the same id, so when a delivery is repeated after a crash between these
  // two calls, the wallet skips what it has already applied and the auto-clicker still gets its
  // seconds.
  if (_wallet) _wallet->ApplyQuestRewardOnce(transactionId, reward);
  if (_autoclicker) _autoclicker->ApplyQuestRewardOnce(transactionId, reward.AutoclickerSeconds);
}

void QuestGameplayBridge::OnApplicationPause(bool paused) {
  if (!_quests) return;
  // A paused app may be ended by the system without a quit call, so progress is written now; on
  // return the day or week may have changed.
  if (paused)
    _quests->Flush();
  else
    _quests->RefreshPeriods();
}

void QuestGameplayBridge::OnApplicationQuit() {
  if (_quests) _quests->Flush();
}

void QuestGameplayBridge::OnDestroy() {
  if (!_quests) return;
  _quests->Flush();
  // The receiver captured this, so it must be removed before the object goes away.
  _quests->SetRewardReceiver(nullptr);
}

}  // namespace Quests
