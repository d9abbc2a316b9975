#pragma once
// What the store hands over with a pending purchase, as far as analytics and attribution read it.
#include <string>

namespace IAP {

// A store product: its definition and the store's price metadata.
struct Product {
  std::string Id;               // the definition's id, as the game knows it
  std::string StoreSpecificId;  // the definition's id in the store
  std::string IsoCurrencyCode;  // of the localized price
  double LocalizedPrice = 0;    // in that currency
};

// A store order's info.
struct Order {
  // The store package's receipt: a JSON object {"Store": "GooglePlay", "Payload": "<text>"} whose
  // payload text is the store's own JSON object with the members "json" (the signed purchase
  // data) and "signature".
  std::string Receipt;
  std::string TransactionId;  // empty when the store gave none
};

}  // namespace IAP
