/*
 * Keeps a special offer's cooldown and its two labels. SetBuyTime starts it, RefreshTimerText
 * recomputes the time left from the clock, and Update counts frames down in between until the
 * offer returns.
 */
#include "monetisation/iap/shop/special_offer_timer.h"

#include "core/time/time_service.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"

namespace IAP {

namespace {
void Show(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->SetText(text);
}
}  // namespace

void SpecialOfferTimer::Construct(di::Container& container) {
  _timeService = container.TryResolve<Services::TimeService>();
}

// A cooldown of 24 hours bought 3 hours ago leaves 86400 - 10800 = 75600 seconds. Without a time
// service nothing counts as elapsed.
double SpecialOfferTimer::Remaining() const {
  const double elapsed = _timeService ? (_timeService->CurrentTime() - _buyTime).TotalSeconds() : 0;
  return _cooldown * 3600.0 - elapsed;
}

void SpecialOfferTimer::SetBuyTime(base::DateTime buyTime, int cooldownHours) {
  _buyTime = buyTime;
  _cooldown = cooldownHours;
  _buyTimeSet = true;
  // Set before the refresh, which can clear this flag but does not set it.
  _isWorking = true;  // until the refresh finds the cooldown over
  RefreshTimerText();
}

void SpecialOfferTimer::Awake() {
  _languageChangedId = loc::Localization::Current().LanguageChanged().Add([this] {
    if (_buyTimeSet) RefreshTimerText();
  });
}

void SpecialOfferTimer::OnDestroy() { loc::Localization::Current().LanguageChanged().Remove(_languageChangedId); }

void SpecialOfferTimer::OnEnable() {
  // Without a buy time there is no cooldown to show, so the labels are left alone.
  if (_buyTimeSet) RefreshTimerText();
}

void SpecialOfferTimer::RefreshTimerText() {
  const double remaining = Remaining();
  if (remaining <= 0) {
    // Over, also when the clock passed the end while no frames ran (a restart, time away).
    _timer = 0;
    _isWorking = false;
    ShowOnSale();
    return;
  }
  _timer = static_cast<float>(remaining);
  auto& loc = loc::Localization::Current();
  Show(_timerTextBot, loc.GetText("ShopScreen.SpecialOffer.Refresh"));
  // Fractions are cut off: 75600 seconds read as 21 hours, 7199 as 1 hour, and exactly 3600 as 60
  // minutes.
  Show(_timerTextTop, remaining > 3600 ? loc.GetText("ShopScreen.SpecialOffer.HoursTo", static_cast<int>(remaining / 3600))
                                       : loc.GetText("ShopScreen.SpecialOffer.MinutesTo", static_cast<int>(remaining / 60)));
}

void SpecialOfferTimer::ShowOnSale() {
  auto& loc = loc::Localization::Current();
  Show(_timerTextTop, loc.GetText("ShopScreen.SpecialOffer.Special"));
  Show(_timerTextBot, loc.GetText("ShopScreen.SpecialOffer.Offer"));
}

void SpecialOfferTimer::Update() {
  if (!_isWorking) return;
  if (_timer <= 0) {
    _timer = 0;
    _isWorking = false;
    // The offer is back: its labels say so at once, without waiting for the next refresh.
    ShowOnSale();
    return;
  }
  _timer -= engine::Time::DeltaTime();
}

}  // namespace IAP
