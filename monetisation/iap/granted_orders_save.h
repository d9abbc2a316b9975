#pragma once
// What the store controller has granted of the store's orders, saved with the grant itself so
// that an order the store delivers again (it was not confirmed before the game stopped) is only
// confirmed, and the starter pack's contents still owed after its owned state was saved.
// "GrantedOrdersData", written with the plain-record writer.
#include <optional>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

struct GrantedOrdersData {
  // The most recent granted order ids, oldest first, at most MaxOrderIds.
  std::vector<std::string> OrderIds;
  // The starter pack is owned but its tickets, money and business are not delivered yet.
  bool IsStarterPackOwed = false;
  // Its order, confirmed once they are; empty when it came from an entitlement.
  std::string StarterPackOrderId;

  static constexpr size_t MaxOrderIds = 100;
};
SERIAL_RECORD(GrantedOrdersData, OrderIds, IsStarterPackOwed, StarterPackOrderId)

}  // namespace SaveWrappers

namespace Services {

class SaveDataService;

void SaveGrantedOrders(SaveDataService& service, const SaveWrappers::GrantedOrdersData& data);
std::optional<SaveWrappers::GrantedOrdersData> LoadGrantedOrders(SaveDataService& service);

}  // namespace Services
