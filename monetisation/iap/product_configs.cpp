/*
 * Turns asset paths into product configurations of the right derived kind, and a catalogue asset
 * into an ordered list of them. A product that fails to load comes back as null, which LoadCatalog
 * leaves out.
 */
#include "monetisation/iap/product_configs.h"

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace IAP::Configs {

std::shared_ptr<const IAPProductConfig> LoadProductConfig(std::string_view path) {
  using engine::Resources;
  // The first read is only to learn Type. Derived kinds are then read again from the same path,
  // because the base object lacks their fields.
  const auto base = Resources::Load<IAPProductConfig>(path);
  if (!base) return nullptr;
  switch (base->Type) {
    case RewardType::NoAds:
      return base;
    case RewardType::AutoClicker:
      return Resources::Load<IAPAutoclickerConfig>(path);
    case RewardType::RewardAdSkips:
      return Resources::Load<IAPRewardAdSkipsConfig>(path);
    case RewardType::PermanentBoost:
      return Resources::Load<IAPPermanentBoostsConfig>(path);
    case RewardType::BusinessSlot:
      return Resources::Load<IAPBusinessSlotsConfig>(path);
    case RewardType::StarterPack:
      return Resources::Load<IAPStarterPackConfig>(path);
    case RewardType::Specialist:
      return Resources::Load<IAPSpecialistsConfig>(path);
  }
  // Reached when the stored number matches no enumerator, such as 7.
  engine::Log::Warning("Product '" + std::string(path) + "' has an unknown reward type.");
  return nullptr;
}

ProductList LoadCatalog(std::string_view catalogPath) {
  ProductList products;
  const auto catalog = engine::Resources::Load<IAPProductCatalog>(catalogPath);
  if (!catalog) {
    engine::Log::Warning("Product catalogue '" + std::string(catalogPath) + "' could not be loaded.");
    // A missing catalogue gives an empty list.
    return products;
  }
  for (const auto& path : catalog->Products) {
    if (auto product = LoadProductConfig(path)) {
      products.push_back(std::move(product));
    } else {
      // An unknown reward type is warned about twice, in LoadProductConfig and here.
      engine::Log::Warning("Product '" + path + "' could not be loaded.");
    }
  }
  return products;
}

}  // namespace IAP::Configs
