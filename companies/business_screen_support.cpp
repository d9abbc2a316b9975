#include "companies/business_screen_support.h"

#include "companies/my_company.h"
#include "core/localization/localization_keys.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/localization/localization.h"

namespace Screens {

bool RewardedAdShowable(const Ads::AdsController* ads, bool (Ads::AdsController::*placementAvailable)() const) {
  return ads && (ads->*placementAvailable)() && Ads::AdButtonsController::CheckInternetConnection() &&
         ads->IsRewardReady();
}

std::string RaiseIncomeCaption(float raiseIncomeMinutes) {
  const auto hours = static_cast<int>(raiseIncomeMinutes / 60);
  return loc::GetText(Game::Localization::LocalizationKeys::Businesses::Main::ButtonRaiseIncome, hours);
}

void BadgeWatch::Watch(Companies::MyCompany* company, std::function<void()> changed) {
  if (Companies::MyCompany* previous = _source.get()) previous->OnNotificationChanged().Remove(_listener);
  _listener = 0;
  _source = company;
  if (company) _listener = company->OnNotificationChanged().Add(std::move(changed));
}

}  // namespace Screens
