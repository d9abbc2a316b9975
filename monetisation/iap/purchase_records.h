#pragma once
// The saved purchase states, one file each, written with the plain-record writer.
#include <string>
#include <vector>

#include "monetisation/iap/product_configs.h"
#include "platform/json/record.h"

namespace SaveWrappers {

// "NoAdsData"
struct NoAdsSaveData {
  bool IsPurchased = false;
};
SERIAL_RECORD(NoAdsSaveData, IsPurchased)

// "StarterPackData"
struct StarterPackSaveData {
  bool IsPurchased = false;
};
SERIAL_RECORD(StarterPackSaveData, IsPurchased)

// "PurchasedPermanentBoostData"
struct PermanentBoostSaveData {
  std::string PermanentBoostId;  // the owned card's AndroidProductId; empty while none is owned
};
SERIAL_RECORD(PermanentBoostSaveData, PermanentBoostId)

// "Specialists"
struct SpecialistsSaveData {
  std::vector<IAP::Configs::SpecialistType> Specialists;  // owned, in purchase order
};
SERIAL_RECORD(SpecialistsSaveData, Specialists)

}  // namespace SaveWrappers
