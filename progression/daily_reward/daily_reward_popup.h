#pragma once
// The daily gift calendar's popup and the button that opens it.
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace DailyRewards {

class DailyRewardController;

class DailyRewardPopup : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::GameObject> _panel;  // shown while open
  engine::Ref<ui::Image> _rewardImage;
  engine::Ref<ui::Text> _headerText;
  std::vector<engine::Ref<ui::Image>> _daysIcons;  // one per calendar slot; the last stands for the recurring reward
  std::vector<engine::Ref<ui::Text>> _daysTexts;
  std::string _dayIcon, _currentDayIcon, _receivedDayIcon, _defaultIcon;  // sprites
  engine::Ref<engine::GameObject> _takeButtonsContainer;
  engine::Ref<ui::Button> _takeButton;
  engine::Ref<ui::Button> _takeButtonAds;  // the rewarded-ad registry runs its click
  engine::Ref<ui::Button> _exitButton;
  engine::Ref<ui::Text> _currentRewardText;
  engine::Ref<ui::Text> _currentRewardDescription;
  engine::Ref<ui::Text> _adText;
  engine::Ref<DailyRewardController> _rewardController;

  void Awake() override;
  void OnDestroy() override;

  void OpenDailyRewardScreen();
  void UpdateDailyRewardScreen();
  void UpdateLocalization();
  void UpdateDaysIcons();
  void TakeButton_Clicked();
  void TakeButtonAds_Clicked();
  void ExitButton_Clicked();

 private:
  bool IsOpen() const;
  base::Event<>::Id _languageListener = 0;
};

class DailyRewardButton : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<DailyRewardController> _rewardController;
  // Shown while claims wait for network time, so the player knows why none is offered.
  engine::Ref<engine::GameObject> _networkTimeHint;

  void Construct(di::Container& container) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Button_Clicked();

 private:
  engine::Ref<ui::Button> _button;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  int _listener = 0;
};

}  // namespace DailyRewards
