#pragma once
// The crypto exchange: the coin market and the money received for every coin given back to it,
// which the wallet adds into the total earnings.
#include "platform/engine/object.h"

namespace Items {

class CryptoExchange : public engine::Behaviour {
 public:
  float TotalEarning() const { return _totalEarning; }

 private:
  float _totalEarning = 0;
};

}  // namespace Items
