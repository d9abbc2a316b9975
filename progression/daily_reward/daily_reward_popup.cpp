/*
 * Draws the gift screen from the controller's state and passes the player's taps back to it.
 * UpdateDailyRewardScreen is the single redraw, used on opening, on a change of language, after a
 * claim and when network time arrives, so it has to cope with each of these states. The popup
 * keeps no copy of the reward; it asks the controller every time. The button opens the screen,
 * logs the opening and shows a hint while network time is awaited.
 */
#include "progression/daily_reward/daily_reward_popup.h"

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/time/session_service.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ref_setters.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/daily_reward/daily_reward_controller.h"

namespace DailyRewards {

using AnalyticEvents::AnalyticEventNames;
using Extensions::FormatUtility;
using Keys = Game::Localization::LocalizationKeys::DailyRewards;

namespace {

using ui::SetText;

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// The click handler holds the popup through a Ref and checks it on each click, so a button that
// outlives the popup does nothing.
template <class F>
void Bind(const engine::Ref<ui::Button>& button, DailyRewardPopup* popup, F handler) {
  if (ui::Button* b = button.get())
    b->onClick.AddListener([self = engine::Ref<DailyRewardPopup>(popup), handler] {
      if (DailyRewardPopup* p = self.get()) (p->*handler)();
    });
}

}  // namespace

// ---- DailyRewardPopup

void DailyRewardPopup::Awake() {
  Bind(_takeButton, this, &DailyRewardPopup::TakeButton_Clicked);
  Bind(_exitButton, this, &DailyRewardPopup::ExitButton_Clicked);
  // This listener captures the popup directly, so OnDestroy has to remove it. A closed panel is
  // not redrawn, as opening it redraws everything.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] {
    if (IsOpen()) UpdateDailyRewardScreen();
  });
}

void DailyRewardPopup::OnDestroy() {
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

bool DailyRewardPopup::IsOpen() const { return _panel && _panel->activeSelf(); }

void DailyRewardPopup::OpenDailyRewardScreen() {
  // A claim leaves the picture of its reward in this image, so each opening puts the default one
  // back.
  if (ui::Image* image = _rewardImage.get()) image->SetSprite(_defaultIcon);
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(true);
  UpdateDailyRewardScreen();
}

void DailyRewardPopup::UpdateDailyRewardScreen() {
  DailyRewardController* controller = _rewardController.get();
  // With no current reward the panel keeps the texts and buttons it had.
  if (!controller || !controller->CurrentDailyReward()) return;
  // The hourly income may have changed since the last check. ClaimExchange pays the value stored
  // here, so the player gets the bonus shown.
  controller->RecalculateAdReward();
  const bool taken = !controller->CanTakeReward();
  // The ad button needs all three: a claim still open, an ad ready and a bonus above 0.
  SetShown(_takeButtonAds.get(), !taken && controller->CheckAdAvailable() && controller->AdsReward() > 0);
  SetText(_adText, loc::GetText(Keys::AdsReward, FormatUtility::FormatWithThousandsSeparator(controller->AdsReward(), "")));
  // Has to come before the branches below, because the taken state replaces the reward text
  // written here.
  UpdateLocalization();
  // Tested before the taken state: while the time is unknown no claim is open, so the taken flag
  // is set as well and the player would be congratulated for nothing. The buttons below follow the
  // flag alone, so waiting shows only the exit.
  if (controller->IsWaitingForNetworkTime()) {
    SetText(_headerText, loc::GetText(Keys::NoNetworkTime));
  } else if (taken) {
    SetText(_headerText, loc::GetText(Keys::Congratulations));
    SetText(_currentRewardText, loc::GetText(Keys::ComebackTomorrow));
  } else {
    SetText(_headerText, loc::GetText(Keys::GetReward));
  }
  if (engine::GameObject* container = _takeButtonsContainer.get()) container->SetActive(!taken);
  SetShown(_takeButton.get(), !taken);
  SetShown(_exitButton.get(), taken);
  UpdateDaysIcons();
}

void DailyRewardPopup::UpdateLocalization() {
  DailyRewardController* controller = _rewardController.get();
  const DailyReward* reward = controller ? controller->CurrentDailyReward() : nullptr;
  if (!reward) return;
  // Tickets show the authored amount, while both money types show the controller's computed one,
  // which for the recurring reward includes the share of income. Other types have a text without a
  // number.
  switch (reward->Type) {
    case RewardType::Tickets:
      SetText(_currentRewardText, loc::GetText(reward->Text, reward->AmountOfReward));
      break;
    case RewardType::Money:
    case RewardType::Reocurring:
      SetText(_currentRewardText,
              loc::GetText(reward->Text, FormatUtility::FormatWithThousandsSeparator(controller->MoneyReward(), "")));
      break;
    default:
      SetText(_currentRewardText, loc::GetText(reward->Text));
  }
  SetText(_currentRewardDescription, reward->Description.empty() ? std::string() : loc::GetText(reward->Description));
  SetShown(_currentRewardDescription.get(), !reward->Description.empty());
}

void DailyRewardPopup::UpdateDaysIcons() {
  DailyRewardController* controller = _rewardController.get();
  const DailyReward* reward = controller ? controller->CurrentDailyReward() : nullptr;
  // The check for an empty list also keeps the unsigned slots - 1 below from wrapping around.
  if (!reward || _daysIcons.empty()) return;
  const std::string prefix = loc::GetText(Keys::DayPrefix);
  const size_t slots = _daysIcons.size();
  const auto show = [&](size_t k, const std::string& sprite, const std::string& label) {
    if (ui::Image* icon = _daysIcons[k].get()) icon->SetSprite(sprite);
    // There may be fewer labels than icons; the extra icons simply get no text.
    if (k < _daysTexts.size()) SetText(_daysTexts[k], label);
  };
  const int day = reward->Day;
  // Day counts from 0, so with seven slots the days 0 to 6 have a slot of their own and day 7
  // comes here. The first six slots are then drawn as received and the last one stands for the
  // present: the recurring reward changes only its label, a later calendar day only its icon.
  if (reward->Type == RewardType::Reocurring || day >= static_cast<int>(slots)) {
    for (size_t k = 0; k + 1 < slots; ++k) show(k, _receivedDayIcon, "");
    if (reward->Type == RewardType::Reocurring) {
      if (slots - 1 < _daysTexts.size()) SetText(_daysTexts[slots - 1], prefix + " 8+");
    } else if (ui::Image* last = _daysIcons[slots - 1].get()) {
      last->SetSprite(_dayIcon);
    }
    return;
  }
  // With 2 days claimed and day 2 open, slots 0 and 1 are received, slot 2 is current with the
  // number 3, and slot 3 is plain with the number 4. After the claim the count is 3 while the day
  // is still 2, so slot 2 turns to received and no slot is current.
  for (size_t k = 0; k < slots; ++k) {
    const int slot = static_cast<int>(k);
    if (slot < controller->ClaimedRewardsCount())
      show(k, _receivedDayIcon, "");
    else if (slot == day && controller->CanTakeReward())
      show(k, _currentDayIcon, prefix + " " + std::to_string(day + 1));
    else
      show(k, _dayIcon, prefix + " " + std::to_string(slot + 1));
  }
}

void DailyRewardPopup::TakeButton_Clicked() {
  DailyRewardController* controller = _rewardController.get();
  if (!controller || !controller->CurrentDailyReward()) return;
  // Shows what is being claimed. The redraw after the claim doesn't touch this image, so the
  // picture stays until the screen is opened again.
  if (ui::Image* image = _rewardImage.get()) image->SetSprite(controller->CurrentDailyReward()->RewardImage);
  controller->TakeDailyReward(false);
}

void DailyRewardPopup::TakeButtonAds_Clicked() {
  DailyRewardController* controller = _rewardController.get();
  if (!controller || !controller->CurrentDailyReward()) return;
  if (ui::Image* image = _rewardImage.get()) image->SetSprite(controller->CurrentDailyReward()->RewardImage);
  // The flag adds the ad bonus to the entry's own reward within the same exchange.
  controller->TakeDailyReward(true);
}

void DailyRewardPopup::ExitButton_Clicked() {
  // Hides the panel only; the popup itself goes on listening for language changes.
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(false);
}

// ---- DailyRewardButton

void DailyRewardButton::Construct(di::Container& c) {
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
}

void DailyRewardButton::Start() {
  // The button is looked up on this same object; without one no listener is added and OnDestroy
  // has nothing to remove.
  _button = gameObject().GetComponent<ui::Button>();
  if (ui::Button* button = _button.get())
    _listener = button->onClick.AddListener([self = engine::Ref<DailyRewardButton>(this)] {
      if (DailyRewardButton* b = self.get()) b->Button_Clicked();
    });
}

// Polled every frame, so the hint goes away by itself once network time arrives. The active state
// is set only when it differs, and without a controller the hint is hidden.
void DailyRewardButton::Update() {
  const DailyRewardController* controller = _rewardController.get();
  if (engine::GameObject* hint = _networkTimeHint.get()) {
    const bool waiting = controller && controller->IsWaitingForNetworkTime();
    if (hint->activeSelf() != waiting) hint->SetActive(waiting);
  }
}

void DailyRewardButton::OnDestroy() {
  if (ui::Button* button = _button.get(); button && _listener != 0) button->onClick.RemoveListener(_listener);
  _listener = 0;
}

void DailyRewardButton::Button_Clicked() {
  if (DailyRewardController* controller = _rewardController.get()) controller->ShowDailyRewardPopup();
  // The event needs both services, as its parameters come from the session; if either is missing,
  // the screen still opens without it.
  if (_analyticEventsService && _sessionService)
    _analyticEventsService->LogEvent(AnalyticEventNames::GIFTS_OPENED,
                                     {{AnalyticEventNames::GIFTS_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()},
                                      {AnalyticEventNames::GIFTS_OPENED_PARAM_DAYS_SINCE_INSTALL,
                                       _sessionService->DaysSinceInstall()}});
}

}  // namespace DailyRewards
