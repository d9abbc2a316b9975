/*
 * Hands out one client per app key and turns each client call into an ordered JSON line tagged by
 * "type". The clients differ only in their store type: they all append to the one file behind
 * File(). SetAppStoreType has to come before Connect, which writes the type held at that moment.
 */
#include "platform/sdk/attribution/attribution.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/sdk/analytics/event_log_file.h"

namespace sdk {
namespace {

EventLogFile& File() {
  static EventLogFile file(Attribution::FileName, Attribution::ProductName);
  return file;
}

const char* StoreName(AppStoreType type) {
  switch (type) {
    case AppStoreType::GooglePlay: return "GooglePlay";
    case AppStoreType::Unspecified: break;
  }
  return "Unspecified";
}

}  // namespace

std::shared_ptr<Attribution> Attribution::GetInstance(const std::string& sdkKey) {
  static std::map<std::string, std::shared_ptr<Attribution>> clients;
  std::shared_ptr<Attribution>& client = clients[sdkKey];
  // `client` refers to the map's own slot, empty for a new key, so reset stores the new object
  // there. The private constructor rules out std::make_shared.
  if (!client) client.reset(new Attribution());
  return client;
}

void Attribution::Connect() {
  nlohmann::ordered_json line;
  line["type"] = "connect";
  line["app_store"] = StoreName(appStore_);
  File().Append(std::move(line));
}

void Attribution::Transaction(const PurchaseTransaction& t) {
  nlohmann::ordered_json line;
  line["type"] = "transaction";
  line["product_id"] = t.ProductId;
  line["currency"] = t.CurrencyCode;
  line["quantity"] = t.Quantity;
  line["unit_price"] = t.UnitPrice;
  // A missing id is written as null, so the member is present in every transaction line.
  line["transaction_id"] =
      t.TransactionId ? nlohmann::ordered_json(*t.TransactionId) : nlohmann::ordered_json();
  line["receipt"] = t.Receipt;
  line["signature"] = t.Signature;
  File().Append(std::move(line));
}

void Attribution::SendEvent(std::string_view name) {
  nlohmann::ordered_json line;
  line["type"] = "event";
  line["name"] = std::string(name);
  File().Append(std::move(line));
}

}  // namespace sdk
