#pragma once
// The one rule of every rewarded-ad button on the business screens, and the caption of the
// raise-income offer.
#include <string>

namespace Ads {

class AdsController;

// The internet is reachable, the placement's flag allows it (a placement without a flag passes
// null) and a rewarded ad is ready; false without an ad controller.
bool RewardedAdShowable(const AdsController* ads, bool (AdsController::*placementAvailable)() const = nullptr);
// The raise-income button's caption ("Businesses.Main.RaiseIncome") for a boost of that many
// minutes, in whole hours (a 90-minute boost reads "1").
std::string RaiseIncomeCaption(float raiseIncomeMinutes);

}  // namespace Ads
