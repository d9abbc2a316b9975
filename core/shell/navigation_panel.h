#pragma once
// The bottom tab bar: colours the selected tab, slides the marker under it, shows the count of
// business notifications as a badge on the businesses tab, reports every press as "tab_clicked"
// and gives the ad controller its chance of a navigation interstitial. The tab buttons' own
// click (set by the scene) switches the screen through MenuViewer; this adds the rest.
#include <string_view>
#include <vector>

#include "core/signals/signal_bus.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace Ads {
class INavigationInterstitial;
}

namespace Game::UI::Components {

class NavigationPanel : public engine::Behaviour, public di::IInjectable {
 public:
  // What analytics calls each tab; indexed like Screens::MenuScreen.
  enum class NavigationTab { Investments = 0, Business = 1, Earnings = 2, Items = 3, Profile = 4 };
  static std::string_view NavigationTabName(NavigationTab tab);

  // Set by the scene.
  engine::RectTransform* selectedTab = nullptr;  // the marker
  float selectedTabSpeed = 0.25f;                // seconds of the marker's slide
  std::vector<ui::Button*> _navigationButtons;   // one per tab, indexed like MenuScreen
  std::vector<ui::Text*> _navigationTexts;
  engine::Color _selectedButtonColor = engine::Color::White();
  engine::Color _unselectedButtonColor = engine::Color::FromRgba8(150, 150, 150);
  // The badge on the businesses tab; without either part the count is not shown.
  ui::Image* _businessNotificationIcon = nullptr;
  ui::Text* _businessNotificationText = nullptr;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The listener this bar adds to each tab button; every press counts, also one on the tab
  // already selected.
  void SetSelectedButton(int selectedIndex);

 private:
  static constexpr int kIncomeTab = 2;

  void ApplyNavigation(int selectedIndex);
  void Paint(int selectedIndex);
  void SignalBus_UpdateNotification(const SignalBusLogic::SignalArgs<int>& args);

  // Each may be absent: without the sink the event goes nowhere, without the session service
  // its values are 0, without the ad controller no interstitial is offered.
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Ads::INavigationInterstitial* _interstitial = nullptr;
  SignalBusLogic::SignalSubscription _notificationSubscription;
  int prevSelectedIndex = kIncomeTab;
};

// Puts the tab bar at its fixed height in the screen.
class NavigationPanelOffset : public engine::Behaviour {
 public:
  static constexpr float androidOffsetY = -300.0f;
  static constexpr float iosOffsetY = -230.0f;  // kept for an iOS build; Android's is used

  engine::RectTransform* _navigationPanel = nullptr;

  void Start() override;
};

}  // namespace Game::UI::Components
