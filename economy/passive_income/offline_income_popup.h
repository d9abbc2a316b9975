#pragma once
// The popup that shows the pending offline-income grant a capped return left for the player: the
// amount, the hours paid against the cap (text and bar) and the ad button's bonus. The player
// takes it, takes it with the rewarded-ad bonus (the ad registry calls OnAdComplete), or closes
// it and meets it again at the next return. The money moves only through the passive income's
// claims, which credit the grant once. One component of the main scene; main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "core/signals/signal_bus.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PassiveIncome;
namespace Ads {
class IRewardedAdReadiness;
}
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class AdsRemoteConfig;
}

class OfflineIncomePopup : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene; each may be absent.
  engine::Ref<engine::GameObject> _visual;
  engine::Ref<ui::Text> _offlineTimeValueText;
  engine::Ref<ui::Text> _offlineIncomeValueText;
  engine::Ref<ui::Text> _adsButtonText;
  engine::Ref<ui::Button> _takeButton;
  engine::Ref<ui::Button> _adsButton;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<ui::Image> _offlineTimeFillImage;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  // Shows a record that holds a pending grant; any other is ignored.
  void Show(const SaveWrappers::PendingOfflineIncomeData& record);
  void OnTakeButtonClicked();
  void OnCloseButtonClicked();
  // The reward of the placement "offline_income_bonus".
  void OnAdComplete();

  bool IsShown() const;
  int CurrentAdBonusPercent() const { return _currentAdBonusPercent; }
  // The cap the shown record was paid against, in hours: the record's own limit when it has one,
  // else the remote cap, so the texts never show a limit the processing did not apply.
  double CapHours() const;

 private:
  void OnAdButtonClicked();
  void RefreshContent();
  void RefreshAdButton();
  void SendAction(const char* action, bool withBonus) const;
  void Hide();

  PassiveIncome* _passiveIncome = nullptr;
  Ads::IRewardedAdReadiness* _adsController = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;

  std::optional<SaveWrappers::PendingOfflineIncomeData> _currentPendingIncome;
  int _currentAdBonusPercent = 0;

  int _takeListener = 0, _adsListener = 0, _closeListener = 0;
  uint64_t _readyListener = 0, _languageListener = 0;
  SignalBusLogic::SignalSubscription _internetSubscription;
};
