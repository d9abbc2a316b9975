#pragma once
// Stand-in for the attribution service: each call is appended as one JSON line to
// "attribution.jsonl" in the save folder, in call order:
//   {"type":"connect","app_store":"GooglePlay","time":...}
//   {"type":"transaction","product_id":...,"currency":...,"quantity":1,"unit_price":...,
//    "transaction_id":null,"receipt":...,"signature":...,"time":...}
//   {"type":"event","name":"first_purchase","time":...}
// The app key only selects the client; it is never logged or written. An unwritable save folder
// logs one warning and drops the lines; nothing throws. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class AppStoreType { Unspecified, GooglePlay };

struct PurchaseTransaction {
  std::string ProductId;
  std::string CurrencyCode;  // ISO 4217
  int Quantity = 1;
  double UnitPrice = 0;
  std::optional<std::string> TransactionId;
  std::string Receipt;    // the store's signed purchase data
  std::string Signature;  // its signature
};

class Attribution {
 public:
  // The service's product name, for the lines and event names that name it.
  static constexpr const char* ProductName = "Attribution";
  static constexpr const char* FileName = "attribution.jsonl";

  // The client of an app key; one key gives the same client for the whole process.
  static std::shared_ptr<Attribution> GetInstance(const std::string& sdkKey);

  // Which store's receipts the service should expect; sent with the next Connect.
  void SetAppStoreType(AppStoreType type) { appStore_ = type; }
  AppStoreType appStoreType() const { return appStore_; }
  // Starts a session with the service.
  void Connect();
  void Transaction(const PurchaseTransaction& transaction);
  // A custom event by name.
  void SendEvent(std::string_view name);

 private:
  Attribution() = default;
  AppStoreType appStore_ = AppStoreType::Unspecified;
};

}  // namespace sdk
