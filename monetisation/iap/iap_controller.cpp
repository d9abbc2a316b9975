#include "monetisation/iap/iap_controller.h"

#include "core/remote_config/ab_configs.h"

// Placeholder until the store connection lands: nothing is initialised and nothing is sold.
namespace IAP {

void IAPController::Construct(di::Container&) {}
void IAPController::Awake() {}
void IAPController::Start() {}
void IAPController::OnDestroy() {}

bool IAPController::IsShopEnabled() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isShopEnabled);
}
bool IAPController::IsAutoClickerAvailable() const { return false; }
bool IAPController::IsRewardAdSkipAvailable() const { return false; }
bool IAPController::IsNoAdsAvailable() const { return false; }
bool IAPController::IsPermanentBonusAvailable() const { return false; }
bool IAPController::IsBusinessSlotsAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isBusinessSlotsAvailable);
}
bool IAPController::IsSpecialOffersEnabled() const { return false; }
bool IAPController::IsStarterPackAvailable() const { return false; }
bool IAPController::IsInitialized() const { return false; }
bool IAPController::IsNoAdsPurchased() const { return false; }
bool IAPController::IsStarterPackPurchased() const { return false; }
void IAPController::PurchaseProduct(const std::string&) {}
std::optional<std::string> IAPController::GetProductPrice(std::string_view) const { return std::nullopt; }
const sdk::StoreProduct* IAPController::GetStoreProduct(std::string_view) const { return nullptr; }
const Configs::IAPProductConfig* IAPController::FindProduct(std::string_view) const { return nullptr; }
void IAPController::RestoreAllPurchases(std::function<void(bool)> callback) {
  if (callback) callback(false);
}

}  // namespace IAP
