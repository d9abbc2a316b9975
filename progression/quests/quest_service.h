#pragma once
// The quest engine: three daily and three weekly quests, rolled over at the day and ISO-week
// boundaries of the trusted clock (UTC), counted from every "QuestActionCompleted" report,
// claimed once through a pending reward that survives a crash, doubled or rerolled after a
// rewarded ad, rerolled once a day for free, saved at most once a clock second for plain
// progress and at once for everything else. Main thread only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analytics/analytic_events_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "economy/exchange/exchange.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_data.h"

namespace Services {
class TimeService;
class SaveDataService;
}  // namespace Services

namespace Quests {

// A double reward the engine agreed to, waiting for its ad.
struct QuestRewardRequest {
  ActiveQuestData Snapshot;
  QuestPeriod Period = QuestPeriod::Daily;
  std::string QuestId;
  std::string PeriodId;  // the id of the period's list when it was prepared
};

// An ad reroll the engine agreed to, waiting for its ad.
struct QuestRerollRequest {
  ActiveQuestData Snapshot;
  QuestPeriod Period = QuestPeriod::Daily;
  std::string QuestId;
  std::string Day;
  std::string Week;
};

// Calendar ids and resets, from a UTC time as it stands.
std::string DayId(base::DateTime utc);   // "yyyy-MM-dd"
std::string WeekId(base::DateTime utc);  // ISO week year and week, "2025-W01"
base::DateTime NextDailyReset(base::DateTime utc);
base::DateTime NextWeeklyReset(base::DateTime utc);

class QuestService : public di::ITickable, public di::IDisposable {
 public:
  static constexpr int QuestsPerPeriod = 3;

  using Clock = std::function<base::DateTime()>;
  using SaveAction = std::function<void(const QuestData&)>;
  // An integer drawn uniformly from [0, n).
  using RandomIndex = std::function<int(int n)>;
  using Track = std::function<void(const std::string& eventName, const AnalyticEvents::AnalyticParams&)>;
  // Hands a reward over; an exception leaves it pending, to be handed over again.
  using RewardReceiver = std::function<void(const std::string& transactionId, const QuestReward& reward)>;

  // The game's: the trusted clock, "QuestsData", the game's generator, always enabled, and the
  // analytics sink. Throws std::invalid_argument naming "config" when there is no configuration.
  QuestService(Services::TimeService& time, Services::SaveDataService& saveData,
               std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics);
  QuestService(Clock now, std::optional<QuestData> data, SaveAction save, std::shared_ptr<const QuestConfig> config,
               RandomIndex random, bool enabled, std::string group, Track track);
  ~QuestService() override;
  QuestService(const QuestService&) = delete;
  QuestService& operator=(const QuestService&) = delete;

  bool IsEnabled() const { return _enabled && !_disposed; }
  // Raised after the changes the window and the button show.
  base::Event<>& Changed() { return _changed; }

  // These reads roll the periods over first, so a new day shows at once.
  const std::vector<ActiveQuestData>& Daily();
  const std::vector<ActiveQuestData>& Weekly();
  const std::vector<ActiveQuestData>& List(QuestPeriod period);
  bool HasUnclaimedRewards();
  bool HasFreeReroll();
  bool CanClaimDouble(QuestPeriod period, std::string_view questId);
  bool CanReroll(QuestPeriod period, std::string_view id);
  base::DateTime NextDailyReset() const;
  base::DateTime NextWeeklyReset() const;
  std::string AbGroup() const;
  const QuestDefinition* GetDefinition(QuestPeriod period, std::string_view id) const;
  const QuestData& Data() const { return _data; }

  // Claims a completed quest. An exception of the receiver passes to the caller; the reward stays
  // pending (see GuardDelivery).
  bool TryClaim(QuestPeriod period, const std::string& questId);
  std::optional<QuestRewardRequest> PrepareDoubleReward(QuestPeriod period, const std::string& questId);
  bool CompleteDoubleReward(const QuestRewardRequest& request, bool completed);
  bool TryFreeReroll(QuestPeriod period, const std::string& id);
  std::optional<QuestRerollRequest> PrepareRewardedReroll(QuestPeriod period, const std::string& id);
  bool CompleteRewardedReroll(const QuestRerollRequest& request, bool completed);
  // Stores the receiver (none clears it) and hands over a pending reward.
  void SetRewardReceiver(RewardReceiver receiver);
  void RecordScreenOpened();

  // Once per clock second: the rollover check and the save of plain progress.
  void Tick() override;
  void RefreshPeriods();
  // Writes unsaved changes.
  void Flush();
  void Dispose() override;

 private:
  struct Period {
    std::vector<ActiveQuestData>& list;
    std::string& id;
    // Claimed or completed quests of the period the configuration no longer defines: they keep
    // their places (no new quest is drawn for them) and are written back as read.
    std::vector<ActiveQuestData>& kept;
  };
  Period PeriodOf(QuestPeriod period);
  // The places of the period a drawn quest may take: those its kept quests do not hold.
  size_t OpenPlaces(QuestPeriod period);
  static std::string PeriodIdAt(QuestPeriod period, base::DateTime utc);

  void OnAction(const QuestActionArgs& args);
  // Progress of one list; true when any quest moved, `completed` set when one completed.
  bool Progress(QuestPeriod period, const QuestActionArgs& args, base::DateTime now, bool& completed);
  bool Claim(QuestPeriod period, const std::string& questId, int multiplier);
  void DeliverPendingReward();
  void Expire(QuestPeriod period);
  void Generate(QuestPeriod period);
  bool Repair(QuestPeriod period);
  // Fills the list up to QuestsPerPeriod from the pool less what it holds.
  void Fill(QuestPeriod period);
  std::vector<const QuestDefinition*> RerollCandidates(QuestPeriod period, std::string_view replaced) const;
  void Replace(QuestPeriod period, ActiveQuestData& quest);
  ActiveQuestData* Find(QuestPeriod period, std::string_view id);
  bool CanRerollNow(QuestPeriod period, std::string_view id);
  void Save();
  void Send(const std::string& eventName, QuestPeriod period, const ActiveQuestData* quest,
            const QuestReward* reward = nullptr, std::string_view claimMethod = "none",
            std::string_view rerollType = "none", const std::string* transactionId = nullptr);

  Clock _now;
  QuestData _data;
  std::vector<ActiveQuestData> _keptDaily;
  std::vector<ActiveQuestData> _keptWeekly;
  SaveAction _save;
  // The game's runs the delivery in one save; the other constructor's runs it step by step.
  Exchanges::ExchangeRunner _exchanges;
  std::shared_ptr<const QuestConfig> _config;
  RandomIndex _random;
  RewardReceiver _giveReward;
  std::optional<QuestRewardRequest> _pendingRewardAd;
  std::optional<QuestRerollRequest> _pendingReroll;
  int64_t _lastTickSecond = -1;
  bool _dirty = false;
  bool _disposed = false;
  bool _setsValidated = false;
  bool _enabled = true;
  Track _track;
  // The ids of the clock's last day, so the many reports of a frame format no date.
  int64_t _idsDay = std::numeric_limits<int64_t>::min();
  std::string _dayId, _weekId;
  base::Event<> _changed;
  SignalBusLogic::SignalSubscription _subscription;
  const std::vector<ActiveQuestData> _none;
};

// Runs an operation that may hand a reward over at a boundary the player reaches (a button, an ad's
// end, the start): a failing receiver is logged and the operation counts as refused, while the
// reward stays pending for the next start.
bool GuardDelivery(const std::function<bool()>& operation);

}  // namespace Quests
