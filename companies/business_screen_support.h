#pragma once
// What every business kind's screen does the same way: whether a rewarded offer may show, the
// raise-income button's caption, and following the shown business's badge.
#include <functional>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace Ads {
class AdsController;
}
namespace Companies {
class MyCompany;
}

namespace Screens {

// The internet is reachable, the placement is allowed and a rewarded ad is ready; false without
// an ad controller.
bool RewardedAdShowable(const Ads::AdsController* ads, bool (Ads::AdsController::*placementAvailable)() const);
// The raise-income button's caption for a boost of that many minutes, in whole hours (a
// 90-minute boost reads "1").
std::string RaiseIncomeCaption(float raiseIncomeMinutes);

// Follows one business's badge at a time: `changed` runs at each of its changes until another
// business (or none) is watched, the watch goes, or the business is destroyed.
class BadgeWatch {
 public:
  BadgeWatch() = default;
  BadgeWatch(const BadgeWatch&) = delete;
  BadgeWatch& operator=(const BadgeWatch&) = delete;
  ~BadgeWatch() { Watch(nullptr, {}); }
  void Watch(Companies::MyCompany* company, std::function<void()> changed);

 private:
  engine::Ref<Companies::MyCompany> _source;
  base::Event<>::Id _listener = 0;
};

}  // namespace Screens
