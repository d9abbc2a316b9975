#pragma once
// The auto-clicker of the Income tab: it taps for the player for a stock of seconds that
// purchases, rewarded ads, daily rewards, the tutorial and quest rewards add to. The stock
// survives restarts in "AutoclickData"; it is saved whenever time is added and when the
// application pauses. A quest reward is applied at most once per transaction id, remembered over
// the latest RecentTransactionIds::Capacity rewards.
#include <memory>
#include <string>

#include "core/signals/signal_bus.h"
#include "economy/income/income_config.h"
#include "economy/wallet/recent_transaction_ids.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class SaveDataService;
}
namespace ui {
class Text;
}
class Income;

class AutoClicker : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene.
  std::shared_ptr<const ScriptableAutoclick> _settings;
  engine::Ref<Income> _income;
  engine::Ref<engine::GameObject> _timerGO;
  engine::Ref<ui::Text> _timerText;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Starts auto-clicking and adds `duration` seconds to the time left (exactly -1: the time
  // left becomes the configured default stock). The first automatic tap comes one interval later.
  void AutoclickOn(float duration);
  // The quest reward path: adds `seconds` (when positive) once per transaction id and saves.
  void ApplyQuestRewardOnce(const std::string& transactionId, int seconds);

  bool IsAutoclick() const { return _isAutoclick; }
  float TimeLeft() const { return _currentAutoclickDuration; }

 private:
  void EnsureInitialized();
  void Save();
  void RefreshTimerText();
  void AutoclickOff();

  bool _isAutoclick = false;
  float _autoclickTimeBetweenClicks = 0;
  float _autoclickDuration = 0;
  float _currentAutoclickDuration = 0;
  float _timer = 0;
  Services::SaveDataService* _saveDataService = nullptr;
  bool _isInitialized = false;
  RecentTransactionIds _questRewardTransactionIds;
  SignalBusLogic::SignalSubscription _autoclickBought;
};
