#pragma once
// The saved purchase states, as far as the income code reads them. Until the shop is built
// nothing is owned, so every multiplier is 0.
#include <string>

namespace IAP {

class IAPPermanentBoostState {
 public:
  // The owned premium card's boost percent / 100; 0 without a card.
  float CurrentBoostMultiplier() const { return 0; }
  // Empty while no card is owned.
  const std::string& PermanentBoostId() const { return permanentBoostId_; }
  // "Sprites/Cards/" followed by the owned card's image name.
  std::string ImagePath() const { return "Sprites/Cards/" + imageName_; }

 private:
  std::string permanentBoostId_;
  std::string imageName_;
};

}  // namespace IAP
