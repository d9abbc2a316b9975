/*
 * Keeps a stock of auto-click seconds and turns it into taps on Income at a fixed interval. Time
 * enters through the purchase signal, a quest reward or the saved record, and these paths meet in
 * AutoclickOn; Update drains the stock and AutoclickOff ends the run once it falls below zero. The
 * saved record has to be restored before new time is saved, so the signal handler and the quest
 * reward path call EnsureInitialized first.
 */
#include "economy/income/auto_clicker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format/string_format.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "economy/income/income.h"
#include "economy/income/income_records.h"
#include "economy/income/income_save.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

void AutoClicker::Construct(di::Container& c) {
  _saveDataService = c.TryResolve<Services::SaveDataService>();
}

void AutoClicker::Awake() {
  _autoclickBought = SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::IN_APP_AUTOCLICK_BOUGHT, [this](const SignalArgs<int>& args) {
        // Restore the saved stock first, so time bought before the start adds to it and the save
        // below does not overwrite it.
        EnsureInitialized();
        AutoclickOn(static_cast<float>(args.Value));
        Save();
      });
}

void AutoClicker::Start() { EnsureInitialized(); }

void AutoClicker::OnDestroy() { _autoclickBought.Reset(); }

void AutoClicker::EnsureInitialized() {
  if (_isInitialized) return;
  // Restores once, whether Start, the signal or a quest reward comes first; a second pass would
  // add the saved seconds again.
  _isInitialized = true;
  const ScriptableAutoclick settings = _settings ? *_settings : ScriptableAutoclick{};
  // 4 clicks per second give 0.25 seconds between taps; a rate of 0 gives an infinite interval, so
  // _timer never runs out.
  _autoclickTimeBetweenClicks =
      settings.ClickPerSecond > 0 ? 1.0f / settings.ClickPerSecond : std::numeric_limits<float>::infinity();
  _autoclickDuration = settings.AutoclickDuration * 60;
  if (!_saveDataService) return;
  const std::optional<SaveWrappers::AutoclickData> data = Services::LoadAutoclickData(*_saveDataService);
  if (!data) return;
  // Restored even when no time is left, so that a reward already applied stays refused.
  _questRewardTransactionIds.Restore(data->RecentQuestRewardTransactionIds,
                                     data->LastQuestRewardTransactionId);
  if (data->AutoclickDuration > 0) AutoclickOn(data->AutoclickDuration);
}

void AutoClicker::AutoclickOn(float duration) {
  if (_timerGO) _timerGO->SetActive(true);
  _isAutoclick = true;
  if (_income) _income->SetAutoclick(true);
  if (duration == -1.0f)
    _currentAutoclickDuration = _autoclickDuration;
  else
    _currentAutoclickDuration += duration;
  _timer = _autoclickTimeBetweenClicks;
  RefreshTimerText();
}

void AutoClicker::ApplyQuestRewardOnce(const std::string& transactionId, int seconds) {
  EnsureInitialized();
  if (_questRewardTransactionIds.Contains(transactionId)) return;
  // A reward of 0 seconds adds no time but its id is still remembered; the test also keeps -1 from
  // selecting the default stock.
  if (seconds > 0) AutoclickOn(static_cast<float>(seconds));
  _questRewardTransactionIds.Remember(transactionId);
  Save();
}

void AutoClicker::Update() {
  if (!_isAutoclick) return;
  const float dt = engine::Time::DeltaTime();
  _currentAutoclickDuration -= dt;
  RefreshTimerText();
  if (_currentAutoclickDuration < 0) AutoclickOff();
  // The tap of the frame in which the time ran out still happens.
  _timer -= dt;
  if (_timer <= 0) {
    _timer = _autoclickTimeBetweenClicks;
    if (_income) _income->AutoClick();
  }
}

void AutoClicker::AutoclickOff() {
  // Update leaves the stock slightly below zero, which would otherwise be taken off the time the
  // next AutoclickOn adds.
  _currentAutoclickDuration = 0;
  if (_income) _income->SetAutoclick(false);
  if (_timerGO) _timerGO->SetActive(false);
  _isAutoclick = false;
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::AUTOCLICK_ENDED);
}

void AutoClicker::RefreshTimerText() {
  if (!_timerText) return;
  const float left = std::max(0.0f, _currentAutoclickDuration);
  // 125.7 seconds show as 02:05; minutes are not wrapped into hours, so 3725 seconds show as
  // 62:05.
  const auto minutes = static_cast<int64_t>(std::floor(left / 60));
  const auto seconds = static_cast<int64_t>(std::floor(std::fmod(left, 60.0f)));
  _timerText->SetText(Extensions::StringFormat("{0:00}:{1:00}", minutes, seconds));
}

void AutoClicker::OnApplicationPause(bool paused) {
  // Before the restore the stock does not yet hold the saved time, and saving it would overwrite
  // that time.
  if (paused && _isInitialized) Save();
}

void AutoClicker::Save() {
  if (!_saveDataService) return;
  SaveWrappers::AutoclickData data;
  data.AutoclickDuration = _currentAutoclickDuration;
  data.LastQuestRewardTransactionId = _questRewardTransactionIds.Last();
  data.RecentQuestRewardTransactionIds = _questRewardTransactionIds.Ids();
  Services::SaveAutoclickData(*_saveDataService, data);
}
