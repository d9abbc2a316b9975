/*
 * Runs the daily and weekly quests over one QuestData record: it draws them from the
 * configuration, counts reported actions towards their targets, pays rewards and swaps quests.
 * List reads, claims and rerolls go through RefreshPeriods, which replaces a list whose stored
 * period id no longer matches the clock. A claim puts its reward in a pending slot and saves it
 * before the receiver is called, and a reward left over from an earlier run is handed over once a
 * receiver is set. Work that waits for an ad is split into a prepare and a complete call, matched
 * by the request passed between them.
 */
#include "progression/quests/quest_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "platform/base/transaction_id.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/text/date_format.h"
#include "progression/quests/quest_analytics.h"
#include "progression/quests/quest_save.h"

namespace Quests {

using base::DateTime;
using base::TimeSpan;

std::string DayId(DateTime utc) { return text::FormatDate(utc, "yyyy-MM-dd"); }

std::string WeekId(DateTime utc) { return text::IsoWeekId(utc); }

DateTime NextDailyReset(DateTime utc) { return utc.Date() + TimeSpan::FromDays(1); }

// The result is the Monday after the given day, at midnight. The formula takes Sunday as 0:
// Wednesday (3) gives 2 days since Monday, so the reset is 5 days ahead; Sunday gives 6, so it is
// the next day; Monday gives 0, so it is a full week ahead.
DateTime NextWeeklyReset(DateTime utc) {
  const int sinceMonday = (utc.DayOfWeek() + 6) % 7;
  return utc.Date() - TimeSpan::FromDays(sinceMonday) + TimeSpan::FromDays(7);
}

namespace {

const char* const kNormal = "normal";
const char* const kAdX2 = "ad_x2";

// Money times the multiplier; seconds too, refused (before anything changes) past 32 bits.
QuestReward Scaled(const QuestReward& reward, int multiplier) {
  QuestReward scaled = reward;
  scaled.Money = reward.Money * multiplier;
  // Widened before multiplying, so the range check sees the true product: 1,200,000,000 seconds
  // doubled is 2,400,000,000, above the limit of 2,147,483,647, and throws. Skip-ad tickets stay
  // as copied, unmultiplied.
  const int64_t seconds = static_cast<int64_t>(reward.AutoclickerSeconds) * multiplier;
  if (seconds > std::numeric_limits<int>::max() || seconds < std::numeric_limits<int>::min())
    throw std::overflow_error("Quest autoclicker reward overflows");
  scaled.AutoclickerSeconds = static_cast<int>(seconds);
  return scaled;
}

}  // namespace

// The lambdas hold references to the clock and the save service, so both must outlive this object,
// whose Dispose may still save. A null analytics pointer is allowed and drops the events.
QuestService::QuestService(Services::TimeService& time, Services::SaveDataService& saveData,
                           std::shared_ptr<const QuestConfig> config, AnalyticEvents::AnalyticEventsService* analytics)
    : QuestService([&time] { return time.CurrentTime(); }, Services::LoadQuests(saveData),
                   [&saveData](const QuestData& data) { Services::SaveQuests(saveData, data); }, std::move(config),
                   [](int n) { return engine::Random::Range(0, n); }, true, std::string(),
                   [analytics](const std::string& name, const AnalyticEvents::AnalyticParams& params) {
                     if (analytics) analytics->LogEvent(name, params);
                   }) {
  _exchanges = Exchanges::ExchangeRunner(&saveData);
}

QuestService::QuestService(Clock now, std::optional<QuestData> data, SaveAction save,
                           std::shared_ptr<const QuestConfig> config, RandomIndex random, bool enabled,
                           std::string group, Track track)
    : _now(std::move(now)),
      _data(data ? std::move(*data) : QuestData{}),
      _save(std::move(save)),
      _config(config ? std::move(config) : throw std::invalid_argument("config")),
      _random(std::move(random)),
      _enabled(enabled),
      _track(std::move(track)) {
  if (!HasPendingReward(_data)) _data.PendingReward = PendingQuestReward{};
  // A group already stored wins over the one passed in, so a player keeps the same group between
  // runs.
  if (!group.empty() && _data.AbGroup.empty()) _data.AbGroup = std::move(group);
  _subscription = SignalBusLogic::SignalBus<QuestActionArgs>::SubscribeScoped(
      SignalBusLogic::SignalNames::QUEST_ACTION_COMPLETED, [this](const QuestActionArgs& a) { OnAction(a); });
  // Comes last, because the rollover draws quests, reports them and saves, which needs the members
  // above to be set.
  RefreshPeriods();
}

QuestService::~QuestService() { Dispose(); }

QuestService::Period QuestService::PeriodOf(QuestPeriod period) {
  if (period == QuestPeriod::Weekly) return {_data.Weekly, _data.WeeklyPeriodId, _keptWeekly};
  return {_data.Daily, _data.DailyPeriodId, _keptDaily};
}

std::string QuestService::PeriodIdAt(QuestPeriod period, DateTime utc) {
  return period == QuestPeriod::Weekly ? WeekId(utc) : DayId(utc);
}

// ---- reads ----

const std::vector<ActiveQuestData>& QuestService::List(QuestPeriod period) {
  // The returned reference is to the live list: a later rollover or reroll changes it under the
  // caller. A disabled service gives the empty list _none.
  RefreshPeriods();
  if (!IsEnabled()) return _none;
  return PeriodOf(period).list;
}

const std::vector<ActiveQuestData>& QuestService::Daily() { return List(QuestPeriod::Daily); }
const std::vector<ActiveQuestData>& QuestService::Weekly() { return List(QuestPeriod::Weekly); }

bool QuestService::HasUnclaimedRewards() {
  RefreshPeriods();
  if (!IsEnabled()) return false;
  for (const auto* list : {&_data.Daily, &_data.Weekly})
    for (const ActiveQuestData& q : *list)
      if (q.Status == QuestStatus::Completed) return true;
  return false;
}

bool QuestService::HasFreeReroll() {
  RefreshPeriods();
  return IsEnabled() && _data.FreeRerollUsedPeriodId != _data.DailyPeriodId;
}

bool QuestService::CanClaimDouble(QuestPeriod period, std::string_view questId) {
  RefreshPeriods();
  // A double claim needs a receiver, an empty pending slot and no other double-reward ad under
  // way.
  if (!IsEnabled() || !_giveReward || HasPendingReward(_data) || _pendingRewardAd) return false;
  const ActiveQuestData* quest = Find(period, questId);
  if (!quest || quest->Status != QuestStatus::Completed) return false;
  const QuestDefinition* definition = GetDefinition(period, questId);
  return !(definition && definition->Reward.ContainsSkipAdTickets());
}

bool QuestService::CanReroll(QuestPeriod period, std::string_view id) {
  RefreshPeriods();
  return CanRerollNow(period, id);
}

// Does not refresh the periods itself, so CompleteRewardedReroll can call it after its own
// refresh. At least one candidate must exist, which Replace relies on.
bool QuestService::CanRerollNow(QuestPeriod period, std::string_view id) {
  if (!IsEnabled() || _pendingReroll) return false;
  const ActiveQuestData* quest = Find(period, id);
  return quest && quest->Status == QuestStatus::InProgress && !RerollCandidates(period, id).empty();
}

DateTime QuestService::NextDailyReset() const { return Quests::NextDailyReset(_now()); }
DateTime QuestService::NextWeeklyReset() const { return Quests::NextWeeklyReset(_now()); }

std::string QuestService::AbGroup() const { return _data.AbGroup.empty() ? "unassigned" : _data.AbGroup; }

const QuestDefinition* QuestService::GetDefinition(QuestPeriod period, std::string_view id) const {
  return _config->Get(period, id);
}

// The pointer leads into the period's vector, so look the quest up again after anything that may
// redraw the list, such as RefreshPeriods.
ActiveQuestData* QuestService::Find(QuestPeriod period, std::string_view id) {
  std::vector<ActiveQuestData>& list = PeriodOf(period).list;
  auto it = std::find_if(list.begin(), list.end(), [&](const ActiveQuestData& q) { return q.QuestId == id; });
  return it == list.end() ? nullptr : &*it;
}

// ---- progress ----

void QuestService::OnAction(const QuestActionArgs& args) {
  if (!IsEnabled()) return;
  if (args.Amount <= 0 && !(args.FractionalAmount > 0)) return;
  RefreshPeriods();
  const DateTime now = _now();
  bool completed = false;
  // Both calls run before the test, since a joined || would skip the weekly list whenever a daily
  // quest moved; one action may count for both.
  const bool daily = Progress(QuestPeriod::Daily, args, now, completed);
  const bool weekly = Progress(QuestPeriod::Weekly, args, now, completed);
  if (!daily && !weekly) return;
  // Plain progress waits for the next Flush; a completion is written at once, so a crash soon
  // after does not lose a finished quest.
  _dirty = true;
  if (completed) Save();
  _changed.Invoke();
}

bool QuestService::Progress(QuestPeriod period, const QuestActionArgs& args, DateTime now, bool& completed) {
  Period p = PeriodOf(period);
  // An action dated in another period, or later than the clock, does not count for this list.
  if (args.OccurredAt && (*args.OccurredAt > now || PeriodIdAt(period, *args.OccurredAt) != p.id)) return false;
  bool progressed = false;
  for (ActiveQuestData& quest : p.list) {
    if (quest.Status != QuestStatus::InProgress) continue;
    const QuestDefinition* definition = GetDefinition(period, quest.QuestId);
    if (!definition || definition->Action != args.Type) continue;
    // Example: target 10, progress 8, stored fraction 0.7, and an action of 2 plus 0.5. The sum
    // 1.2 carries 1 and leaves 0.2, whole becomes 3, only the remaining 2 are added, and the quest
    // completes at 10 with its fraction cleared.
    const int64_t remaining = definition->Target - quest.Progress;
    const double sum = quest.FractionalProgress + args.FractionalAmount;
    const double carried = std::floor(sum);
    const auto carriedUnits = static_cast<int64_t>(carried);
    // Saturated: an amount near the largest int64_t must not overflow.
    const int64_t whole = args.Amount > std::numeric_limits<int64_t>::max() - carriedUnits
                              ? std::numeric_limits<int64_t>::max()
                              : args.Amount + carriedUnits;
    quest.Progress += std::min(whole, remaining);
    quest.FractionalProgress = sum - carried;
    progressed = true;
    if (quest.Progress >= definition->Target) {
      quest.Progress = definition->Target;
      quest.FractionalProgress = 0;
      quest.Status = QuestStatus::Completed;
      completed = true;
      Send("quest_completed", period, &quest);
    }
  }
  return progressed;
}

// ---- claims ----

bool QuestService::TryClaim(QuestPeriod period, const std::string& questId) { return Claim(period, questId, 1); }

// Moves a completed quest to Claimed and its reward into the pending slot, saves both together,
// then delivers. A crash after that save leaves the reward on record for a later run, while the
// Claimed status stops a second claim.
bool QuestService::Claim(QuestPeriod period, const std::string& questId, int multiplier) {
  if (!IsEnabled()) return false;
  RefreshPeriods();
  // The slot holds one reward, so a new claim is refused while an earlier one is undelivered; it
  // would otherwise overwrite it.
  if (!_giveReward || HasPendingReward(_data)) return false;
  ActiveQuestData* quest = Find(period, questId);
  if (!quest || quest->Status != QuestStatus::Completed) return false;
  const QuestDefinition* definition = GetDefinition(period, questId);
  PendingQuestReward pending;
  pending.Reward = Scaled(definition ? definition->Reward : QuestReward{}, multiplier);
  // Made once and stored with the reward, so a repeated delivery carries the same id and the
  // receiver can recognise it.
  pending.TransactionId = base::NewTransactionId();
  pending.QuestId = questId;
  pending.Period = period;
  pending.Progress = quest->Progress;
  pending.Target = definition ? definition->Target : 0;
  pending.ClaimMethod = multiplier == 2 ? kAdX2 : kNormal;
  _data.PendingReward = std::move(pending);
  quest->Status = QuestStatus::Claimed;
  Save();
  DeliverPendingReward();
  _changed.Invoke();
  return true;
}

void QuestService::DeliverPendingReward() {
  if (!IsEnabled() || !_giveReward || !HasPendingReward(_data)) return;
  // Copied because Execute empties the slot while After still needs its contents for the analytics
  // event. If the receiver throws, the emptying is not reached and the reward stays pending.
  const PendingQuestReward pending = _data.PendingReward;
  // The receiver pays once per id; the wallet's and the auto-clicker's files, with the id, and
  // the claim without its pending reward reach the disk together.
  _exchanges.Run({.Kind = pending.ClaimMethod == kAdX2 ? "quest_reward_x2" : "quest_reward",
                  .Execute =
                      [&] {
                        _giveReward(pending.TransactionId, pending.Reward);
                        _data.PendingReward = PendingQuestReward{};
                      },
                  .Save = [this] { Save(); },
                  .After =
                      [&] {
                        if (pending.QuestId.empty()) return;
                        // Rebuilt from the pending record, since a rollover may have taken the
                        // quest off its list before a late delivery.
                        ActiveQuestData claimed{pending.QuestId, pending.Progress, 0, QuestStatus::Claimed};
                        Send("quest_reward_claimed", pending.Period, &claimed, &pending.Reward, pending.ClaimMethod,
                             "none", &pending.TransactionId);
                      }});
}

void QuestService::SetRewardReceiver(RewardReceiver receiver) {
  _giveReward = std::move(receiver);
  DeliverPendingReward();
}

std::optional<QuestRewardRequest> QuestService::PrepareDoubleReward(QuestPeriod period, const std::string& questId) {
  if (!CanClaimDouble(period, questId)) return std::nullopt;
  QuestRewardRequest request{*Find(period, questId), period, questId, PeriodOf(period).id};
  // While this is set CanClaimDouble refuses, so a second double-reward ad cannot be prepared
  // until CompleteDoubleReward clears it.
  _pendingRewardAd = request;
  return request;
}

bool QuestService::CompleteDoubleReward(const QuestRewardRequest& request, bool completed) {
  if (!_pendingRewardAd || _pendingRewardAd->QuestId != request.QuestId || _pendingRewardAd->Period != request.Period ||
      _pendingRewardAd->PeriodId != request.PeriodId)
    return false;
  // Cleared before the checks below, because CanClaimDouble refuses while an ad is pending.
  _pendingRewardAd.reset();
  if (completed && IsEnabled()) {
    const QuestDefinition* definition = GetDefinition(request.Period, request.QuestId);
    const QuestReward doubled = Scaled(definition ? definition->Reward : QuestReward{}, 2);
    Send("quest_reward_ad_completed", request.Period, &request.Snapshot, &doubled, kAdX2);
  }
  RefreshPeriods();
  // The ad may have run past a reset, or the quest may have been claimed plainly meanwhile; either
  // way nothing more is paid. An unfinished ad leaves the quest Completed and open to a normal
  // claim.
  if (!completed || PeriodOf(request.Period).id != request.PeriodId || !CanClaimDouble(request.Period, request.QuestId))
    return false;
  return Claim(request.Period, request.QuestId, 2);
}

// ---- rerolls ----

std::vector<const QuestDefinition*> QuestService::RerollCandidates(QuestPeriod period, std::string_view replaced) const {
  // A reroll avoids the ids in both lists, not just its own, as well as the quest being replaced.
  std::vector<const QuestDefinition*> pool = _config->Pool(period);
  std::erase_if(pool, [&](const QuestDefinition* d) {
    if (d->Id == replaced) return true;
    for (const auto* list : {&_data.Daily, &_data.Weekly})
      for (const ActiveQuestData& q : *list)
        if (q.QuestId == d->Id) return true;
    return false;
  });
  return pool;
}

// The caller must have checked CanRerollNow: with no candidates there would be nothing to index.
// The new quest takes the old one's position in the list.
void QuestService::Replace(QuestPeriod period, ActiveQuestData& quest) {
  const std::vector<const QuestDefinition*> candidates = RerollCandidates(period, quest.QuestId);
  const QuestDefinition* pick = candidates[static_cast<size_t>(_random(static_cast<int>(candidates.size())))];
  quest = ActiveQuestData{pick->Id};
  Send("quest_assigned", period, &quest);
}

bool QuestService::TryFreeReroll(QuestPeriod period, const std::string& id) {
  if (!HasFreeReroll() || !CanReroll(period, id)) return false;
  ActiveQuestData* quest = Find(period, id);
  const ActiveQuestData replaced = *quest;
  Replace(period, *quest);
  Send("quest_reroll_used", period, &replaced, nullptr, "none", "free");
  // Marked with the daily id even for a weekly quest, so both lists share one free reroll a day.
  _data.FreeRerollUsedPeriodId = _data.DailyPeriodId;
  _dirty = true;
  Save();
  _changed.Invoke();
  return true;
}

std::optional<QuestRerollRequest> QuestService::PrepareRewardedReroll(QuestPeriod period, const std::string& id) {
  if (HasFreeReroll() || !CanReroll(period, id)) return std::nullopt;
  QuestRerollRequest request{*Find(period, id), period, id, _data.DailyPeriodId, _data.WeeklyPeriodId};
  _pendingReroll = request;
  return request;
}

bool QuestService::CompleteRewardedReroll(const QuestRerollRequest& request, bool completed) {
  if (!_pendingReroll || _pendingReroll->QuestId != request.QuestId || _pendingReroll->Period != request.Period ||
      _pendingReroll->Day != request.Day || _pendingReroll->Week != request.Week)
    return false;
  // Cleared first, since CanRerollNow refuses while a reroll is pending.
  _pendingReroll.reset();
  if (!completed) {
    RefreshPeriods();
    return false;
  }
  Send("quest_reroll_ad_completed", request.Period, &request.Snapshot, nullptr, "none", "ad");
  RefreshPeriods();
  // A change of either id refuses the swap, so an ad that ends after midnight rerolls nothing,
  // even for a weekly quest whose own list has not changed.
  if (_data.DailyPeriodId != request.Day || _data.WeeklyPeriodId != request.Week ||
      !CanRerollNow(request.Period, request.QuestId))
    return false;
  Replace(request.Period, *Find(request.Period, request.QuestId));
  Send("quest_reroll_used", request.Period, &request.Snapshot, nullptr, "none", "ad");
  _dirty = true;
  Save();
  _changed.Invoke();
  return true;
}

// ---- periods ----

void QuestService::RefreshPeriods() {
  if (!IsEnabled()) return;
  const DateTime now = _now();
  // Whole days since the epoch. The ids are formatted again only when this number changes, which
  // is enough for the week id too, as weeks turn at midnight.
  const int64_t dayNumber = now.Date().UnixSeconds() / 86'400;
  if (dayNumber != _idsDay) {
    _idsDay = dayNumber;
    _dayId = DayId(now);
    _weekId = WeekId(now);
  }
  const std::string& day = _dayId;
  const std::string& week = _weekId;
  bool changed = false;
  if (_data.DailyPeriodId != day) {
    // Expire must run before Generate, which clears the list it reports on. Each period is tested
    // alone: Tuesday to Wednesday redraws the daily quests, Sunday to Monday both.
    Expire(QuestPeriod::Daily);
    Generate(QuestPeriod::Daily);
    _data.DailyPeriodId = day;
    _data.FreeRerollUsedPeriodId.clear();
    changed = true;
  }
  if (_data.WeeklyPeriodId != week) {
    Expire(QuestPeriod::Weekly);
    Generate(QuestPeriod::Weekly);
    _data.WeeklyPeriodId = week;
    changed = true;
  }
  // The first call repairs even when the ids match, because the loaded lists may not fit the
  // current configuration; later calls stop here until a period changes.
  if (!changed && _setsValidated) return;
  const bool dailyRepaired = Repair(QuestPeriod::Daily);
  const bool weeklyRepaired = Repair(QuestPeriod::Weekly);
  _setsValidated = true;
  if (!changed && !dailyRepaired && !weeklyRepaired) return;
  _dirty = true;
  Save();
  // Listeners may call back into the reads; the ids and the flag are already up to date, so a
  // nested refresh returns early.
  _changed.Invoke();
}

void QuestService::Expire(QuestPeriod period) {
  for (const ActiveQuestData& quest : PeriodOf(period).list)
    if (quest.Status != QuestStatus::Claimed) Send("quest_expired", period, &quest);
}

// The min keeps the unsigned subtraction from wrapping: 1 kept quest leaves 2 places, and 4 would
// leave 0.
size_t QuestService::OpenPlaces(QuestPeriod period) {
  return static_cast<size_t>(QuestsPerPeriod) - std::min<size_t>(PeriodOf(period).kept.size(), QuestsPerPeriod);
}

void QuestService::Generate(QuestPeriod period) {
  PeriodOf(period).list.clear();
  PeriodOf(period).kept.clear();
  Fill(period);
}

void QuestService::Fill(QuestPeriod period) {
  std::vector<ActiveQuestData>& list = PeriodOf(period).list;
  const size_t places = OpenPlaces(period);
  // Draws without repeats: ids already listed leave the pool first, and each pick is erased after
  // use. A pool that runs dry leaves the list shorter than its places.
  std::vector<const QuestDefinition*> pool = _config->Pool(period);
  std::erase_if(pool, [&](const QuestDefinition* d) {
    return std::any_of(list.begin(), list.end(), [&](const ActiveQuestData& q) { return q.QuestId == d->Id; });
  });
  while (list.size() < places && !pool.empty()) {
    const auto pick = static_cast<size_t>(_random(static_cast<int>(pool.size())));
    list.push_back(ActiveQuestData{pool[pick]->Id});
    Send("quest_assigned", period, &list.back());
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// Fits a list to the current configuration: drops repeats and undefined quests, trims to the open
// places, bounds progress, then fills the gaps. The result tells RefreshPeriods whether a save is
// needed.
bool QuestService::Repair(QuestPeriod period) {
  std::vector<ActiveQuestData>& list = PeriodOf(period).list;
  const std::vector<const QuestDefinition*> pool = _config->Pool(period);
  const auto inPool = [&](const std::string& id) {
    return std::any_of(pool.begin(), pool.end(), [&](const QuestDefinition* d) { return d->Id == id; });
  };
  const size_t before = list.size();
  std::unordered_set<std::string> seen;
  std::vector<ActiveQuestData>& kept = PeriodOf(period).kept;
  std::erase_if(list, [&](const ActiveQuestData& q) {
    if (!seen.insert(q.QuestId).second) return true;
    if (inPool(q.QuestId)) return false;
    // A quest done in this period stays done, though its definition is gone.
    if (q.Status != QuestStatus::InProgress) kept.push_back(q);
    return true;
  });
  bool changed = list.size() != before;
  // Counted after the erase above, which may have moved quests to kept: with one moved, two places
  // are left for the list.
  const size_t places = OpenPlaces(period);
  if (list.size() > places) {
    list.resize(places);
    changed = true;
  }
  for (ActiveQuestData& quest : list) {
    const int64_t target = GetDefinition(period, quest.QuestId)->Target;
    // Example: a target lowered from 50 to 30 with progress 40 is clamped to 30, and the quest
    // then becomes Completed below without waiting for another action.
    if (quest.Progress < 0 || quest.Progress > target) {
      quest.Progress = std::clamp<int64_t>(quest.Progress, 0, target);
      changed = true;
    }
    if (quest.Status == QuestStatus::InProgress && quest.Progress == target) {
      quest.Status = QuestStatus::Completed;
      quest.FractionalProgress = 0;
      changed = true;
    }
  }
  if (list.size() < places) {
    const size_t held = list.size();
    Fill(period);
    changed = changed || list.size() != held;
  }
  return changed;
}

// ---- saving and lifetime ----

void QuestService::Tick() {
  if (!IsEnabled()) return;
  const int64_t second = _now().UnixSeconds();
  if (second == _lastTickSecond) return;
  _lastTickSecond = second;
  RefreshPeriods();
  Flush();
}

void QuestService::Flush() {
  if (_dirty) Save();
}

void QuestService::Save() {
  _dirty = false;
  if (!_save) return;
  if (_keptDaily.empty() && _keptWeekly.empty()) return _save(_data);
  // Kept quests go only into the copy being written, so _data still lists just the quests that
  // have a definition. The next load finds them in the list again, and Repair sets them aside once
  // more.
  QuestData written = _data;
  written.Daily.insert(written.Daily.end(), _keptDaily.begin(), _keptDaily.end());
  written.Weekly.insert(written.Weekly.end(), _keptWeekly.begin(), _keptWeekly.end());
  _save(written);
}

void QuestService::RecordScreenOpened() { Send("quest_screen_opened", QuestPeriod::Daily, nullptr); }

void QuestService::Send(const std::string& eventName, QuestPeriod period, const ActiveQuestData* quest,
                        const QuestReward* reward, std::string_view claimMethod, std::string_view rerollType,
                        const std::string* transactionId) {
  if (!IsEnabled() || !_track) return;
  const QuestDefinition* definition = quest ? GetDefinition(period, quest->QuestId) : nullptr;
  AnalyticEvents::AnalyticParams params =
      QuestAnalytics::Parameters(AbGroup(), definition, quest, reward, claimMethod, rerollType);
  if (transactionId) params.emplace_back("transaction_id", *transactionId);
  // A throwing analytics sink is only logged, so it does not stop a claim, reroll or rollover
  // halfway.
  try {
    _track(eventName, params);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Quest analytics failed: ") + e.what());
  }
}

void QuestService::Dispose() {
  if (_disposed) return;
  // Disabling first makes late actions and ticks do nothing, while Flush below still writes, since
  // Save does not ask IsEnabled.
  _enabled = false;
  _disposed = true;
  _pendingReroll.reset();
  Flush();
  _subscription.Reset();
  _giveReward = nullptr;
  _pendingRewardAd.reset();
}

// False can also mean that the claim was recorded but its delivery threw: the quest is then
// already Claimed and its reward sits in the pending slot.
bool GuardDelivery(const std::function<bool()>& operation) {
  try {
    return operation();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Quest reward not delivered, kept for the next start: ") + e.what());
    return false;
  }
}

}  // namespace Quests
