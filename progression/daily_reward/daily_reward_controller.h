#pragma once
// The daily reward, as far as its availability flag set, which it creates; the popup and its
// rewarded take join with the daily reward screen.
#include "core/remote_config/ab_configs.h"
#include "platform/engine/object.h"

namespace DailyRewards {

class DailyRewardController : public engine::Behaviour {
 public:
  void Awake() override { ABConfigs::DailyRewardAvailabilityConfig::Init(); }
};

}  // namespace DailyRewards
