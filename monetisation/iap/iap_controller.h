#pragma once
// The store controller, as far as the screens ask it so far: the shop's availability flags and
// the price text of a product. Until the store connection is built, the controller does not
// create the shop's flag set, so the shop and everything sold in it read as unavailable and no
// product has a price.
#include <optional>
#include <string>
#include <string_view>

#include "core/remote_config/ab_configs.h"
#include "platform/engine/object.h"

namespace IAP {

class IAPController : public engine::Behaviour {
 public:
  bool IsInitialized() const { return false; }
  bool IsShopEnabled() const { return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isShopEnabled); }
  bool IsBusinessSlotsAvailable() const {
    return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isBusinessSlotsAvailable);
  }
  // The store's localized price of a product; none while no price is known.
  std::optional<std::string> GetProductPrice(std::string_view /*productId*/) const { return std::nullopt; }
};

}  // namespace IAP
