#pragma once
// The purchases that raise income, as the income code reads them: the premium card and the paid
// specialists. The store's purchase states, a later layer, implement these and the main scene
// binds them; without a binding every multiplier is 0.
#include <string>

#include "core/signals/specialist_type.h"

namespace IAP {

class IPremiumCard {
 public:
  virtual ~IPremiumCard() = default;
  // Empty while no card is owned.
  virtual const std::string& PermanentBoostId() const = 0;
  // The owned card's boost percent / 100; 0 without a card.
  virtual float CurrentBoostMultiplier() const = 0;
  // The owned card's picture; empty without a card.
  virtual std::string ImagePath() const = 0;
};

class ISpecialistMultipliers {
 public:
  virtual ~ISpecialistMultipliers() = default;
  // The specialist's boost percent / 100 when owned; else 0.
  virtual float GetMultiplierForSpecialist(Configs::SpecialistType type) const = 0;
};

}  // namespace IAP
