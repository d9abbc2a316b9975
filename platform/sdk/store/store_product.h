#pragma once
// A product as the store stand-in describes it: its definition (what the game asked for) and its
// metadata (what the store answers: the localized price and its currency).
#include <string>

namespace sdk {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct StoreProductDefinition {
  std::string id;               // the game's product identifier
  std::string storeSpecificId;  // the store's own identifier of it
  StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
  double localizedPrice = 0;    // in the currency below, e.g. 4.99
  std::string isoCurrencyCode;  // e.g. "USD"
  std::string localizedPriceString;
  std::string localizedTitle;
};

struct StoreProduct {
  StoreProductDefinition definition;
  bool hasMetadata = false;
  StoreProductMetadata metadata;
};

}  // namespace sdk
