#include "monetisation/ads/ad_buttons.h"

#include "core/localization/localization_keys.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/localization/localization.h"

namespace Ads {

bool RewardedAdShowable(const AdsController* ads, bool (AdsController::*placementAvailable)() const) {
  return ads && (!placementAvailable || (ads->*placementAvailable)()) &&
         AdButtonsController::CheckInternetConnection() && ads->IsRewardReady();
}

std::string RaiseIncomeCaption(float raiseIncomeMinutes) {
  const auto hours = static_cast<int>(raiseIncomeMinutes / 60);
  return loc::GetText(Game::Localization::LocalizationKeys::Businesses::Main::ButtonRaiseIncome, hours);
}

}  // namespace Ads
