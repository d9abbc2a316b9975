/*
 * Paints the tab bar and reacts to presses on it. Start hooks each button to SetSelectedButton,
 * which checks the index, lets ApplyNavigation repaint, slide the marker and log the event, and
 * offers the interstitial last. prevSelectedIndex links one press to the next, so the event can
 * name the tab that was left. The badge runs apart from this, driven by a signal from Awake until
 * OnDestroy.
 */
#include "core/shell/navigation_panel.h"

#include <array>
#include <string>

#include "core/ads/ad_hooks.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "platform/tween/transform_tweens.h"

namespace Game::UI::Components {

using AnalyticEvents::AnalyticEventNames;

namespace {

// A button's image is the graphic its state tints: its target graphic, else its own.
ui::Image* ButtonImage(const ui::Button* button) {
  // Null when there is no button, no graphic, or a graphic that is not an Image; the cast covers
  // the last two and Paint skips the result.
  if (!button) return nullptr;
  ui::Graphic* graphic = button->targetGraphic.get();
  if (!graphic) graphic = button->GetComponent<ui::Graphic>();
  return dynamic_cast<ui::Image*>(graphic);
}

}  // namespace

std::string_view NavigationPanel::NavigationTabName(NavigationTab tab) {
  static constexpr std::array<std::string_view, 5> kNames = {"Investments", "Business", "Earnings", "Items",
                                                             "Profile"};
  // A negative value turns into a huge size_t here, so one comparison refuses both ends; such a
  // tab gets an empty name.
  const auto i = static_cast<size_t>(tab);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

void NavigationPanel::Construct(di::Container& container) {
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _interstitial = container.TryResolve<Ads::INavigationInterstitial>();
}

void NavigationPanel::Awake() {
  _notificationSubscription = SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<int>>::SubscribeScoped(
      SignalBusLogic::SignalNames::TOTAL_BUSINESS_NOTIFICATIONS,
      [this](const SignalBusLogic::SignalArgs<int>& args) { SignalBus_UpdateNotification(args); });
}

void NavigationPanel::Start() {
  for (size_t i = 0; i < _navigationButtons.size(); ++i) {
    // Empty slots are passed over but still counted, so i stays the tab's index.
    if (!_navigationButtons[i]) continue;
    // The Ref is tested at click time because OnDestroy does not remove this listener.
    _navigationButtons[i]->onClick.AddListener([self = engine::Ref<NavigationPanel>(this), i] {
      if (self) self->SetSelectedButton(static_cast<int>(i));
    });
  }
  // Sets the opening tab directly instead of through SetSelectedButton, so the start logs no press
  // and offers no interstitial.
  prevSelectedIndex = kIncomeTab;
  Paint(kIncomeTab);

  if (selectedTab && static_cast<size_t>(kIncomeTab) < _navigationButtons.size() &&
      _navigationButtons[kIncomeTab]) {
    const engine::Vector3 marker = selectedTab->position();
    selectedTab->SetPosition({_navigationButtons[kIncomeTab]->transform().position().x, marker.y, 0});
    selectedTab->gameObject().SetActive(true);
  }
}

void NavigationPanel::OnDestroy() { _notificationSubscription.Reset(); }

void NavigationPanel::SetSelectedButton(int selectedIndex) {
  if (selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= _navigationButtons.size()) return;
  ApplyNavigation(selectedIndex);
  if (_interstitial) _interstitial->TryShowInterstitialForNavigation();
}

void NavigationPanel::ApplyNavigation(int selectedIndex) {
  Paint(selectedIndex);

  // A slide already under way is left to run; the newer one takes over from where it is.
  const ui::Button* target = _navigationButtons[static_cast<size_t>(selectedIndex)];
  if (selectedTab && target) tween::MoveX(*selectedTab, target->transform().position().x, selectedTabSpeed);

  if (_analyticEventsService) {
    _analyticEventsService->LogEvent(
        AnalyticEventNames::TAB_CLICKED,
        {{AnalyticEventNames::TAB_CLICKED_PARAM_TAB_NAME,
          std::string(NavigationTabName(static_cast<NavigationTab>(selectedIndex)))},
         {AnalyticEventNames::TAB_CLICKED_PARAM_PREVIOUS_TAB,
          std::string(NavigationTabName(static_cast<NavigationTab>(prevSelectedIndex)))},
         {AnalyticEventNames::TAB_CLICKED_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0},
         {AnalyticEventNames::TAB_CLICKED_PARAM_DAYS_SINCE_INSTALL,
          _sessionService ? _sessionService->DaysSinceInstall() : 0}});
  }
  // Moves on only after the event is built: going from Income to Items logs "Items" with previous
  // "Earnings" (index 2), and a second press on Items logs "Items" for both.
  prevSelectedIndex = selectedIndex;
}

void NavigationPanel::Paint(int selectedIndex) {
  const auto selected = static_cast<size_t>(selectedIndex);
  for (size_t i = 0; i < _navigationButtons.size(); ++i) {
    const engine::Color color = i == selected ? _selectedButtonColor : _unselectedButtonColor;
    if (ui::Image* image = ButtonImage(_navigationButtons[i])) image->SetColor(color);
    // The text list may be shorter than the button list, so its bound is checked apart.
    if (i < _navigationTexts.size() && _navigationTexts[i]) _navigationTexts[i]->SetColor(color);
  }
}

void NavigationPanel::SignalBus_UpdateNotification(const SignalBusLogic::SignalArgs<int>& args) {
  if (!_businessNotificationIcon || !_businessNotificationText) return;
  _businessNotificationIcon->gameObject().SetActive(args.Value > 0);
  _businessNotificationText->SetText(std::to_string(args.Value));
}

void NavigationPanelOffset::Start() {
  if (!_navigationPanel) return;
  // Only y is overwritten; the panel keeps its x.
  _navigationPanel->anchoredPosition.y = androidOffsetY;
}

}  // namespace Game::UI::Components
