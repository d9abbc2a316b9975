#pragma once
// The crypto exchange: the coin market and the money received for every coin given back to it,
// which the wallet adds into the total earnings.
#include "economy/wallet/earning_sources.h"
#include "platform/engine/object.h"

namespace Items {

class CryptoExchange : public engine::Behaviour, public IEarningSource {
 public:
  float TotalEarning() const { return _totalEarning; }
  // IEarningSource: nothing of it is saved yet, so it is always loaded.
  bool IsEarningLoaded() const override { return true; }
  float AddEarnings(float sum) const override { return sum + _totalEarning; }

 private:
  float _totalEarning = 0;
};

}  // namespace Items
