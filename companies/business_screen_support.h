#pragma once
// What every business kind's screen does the same way: its specialist button and following the
// shown business's badge. (Whether a rewarded offer may show, and the raise-income caption, are
// monetisation/ads/ad_buttons.h.)
#include <functional>

#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace Companies {
class MyCompany;
}

namespace Screens {

// Hides a screen's specialist button, then shows it with the avatar of the business's owned
// specialist, when it has one.
void ShowOwnedSpecialist(ui::Button* button, ui::Image* icon, const Companies::MyCompany* company);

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
