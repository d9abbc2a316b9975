#pragma once
// The four saved purchase states the rest of the game reads. Each loads its file once, when the
// container creates it, and writes it at once on every change; nothing clears an owned product.
// The card list and the specialist maps come from the store controller's catalogue through the
// Initialize operations; until then every multiplier is 0.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/purchase_multipliers.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/purchase_records.h"
#include "platform/base/event.h"

namespace di {
class Container;
}
namespace Services {
class SaveDataService;
}
// The values are the business kinds' stored numbers; the kinds themselves belong to a later
// subsystem, so only the type is named here.
namespace Companies {
enum class BusinessType : int;
}

namespace IAP {

using ProductSpan = std::span<const std::shared_ptr<const Configs::IAPProductConfig>>;

class IAPNoAdsState {
 public:
  explicit IAPNoAdsState(Services::SaveDataService& saveDataService);
  explicit IAPNoAdsState(di::Container& container);

  bool IsPurchased() const { return _data.IsPurchased; }
  // Saves "NoAdsData" as owned and raises Purchased, every time it is called.
  void MarkAsPurchased();

  base::Event<> Purchased;

 private:
  Services::SaveDataService& _saveDataService;
  SaveWrappers::NoAdsSaveData _data;
};

class IAPStarterPackState {
 public:
  explicit IAPStarterPackState(Services::SaveDataService& saveDataService);
  explicit IAPStarterPackState(di::Container& container);

  bool IsPurchased() const { return _data.IsPurchased; }
  void MarkAsPurchased();

 private:
  Services::SaveDataService& _saveDataService;
  SaveWrappers::StarterPackSaveData _data;
};

// The owned premium card. Cards are ranked by BoostValue (equal values in catalogue order); a
// card is for sale only while it ranks above the owned one.
class IAPPermanentBoostState : public IPremiumCard {
 public:
  explicit IAPPermanentBoostState(Services::SaveDataService& saveDataService);
  explicit IAPPermanentBoostState(di::Container& container);

  // Keeps the catalogue's cards, ranked.
  void Initialize(ProductSpan products);

  // Empty while no card is owned.
  const std::string& PermanentBoostId() const override { return _data.PermanentBoostId; }
  // The owned card's asset; null without one or while its asset is not in the card list.
  const Configs::IAPPermanentBoostsConfig* CurrentConfig() const;
  // The owned card's boost percent / 100; 0 without a card.
  float CurrentBoostMultiplier() const override;
  // "Sprites/Cards/" followed by the owned card's image name; empty without a card.
  std::string ImagePath() const override;
  bool IsBoostAvailable(std::string_view productId) const;
  // Makes `product` the owned card when it is an upgrade; otherwise does nothing.
  void SaveBoost(const Configs::IAPPermanentBoostsConfig& product);

 private:
  Services::SaveDataService& _saveDataService;
  SaveWrappers::PermanentBoostSaveData _data;
  std::vector<std::shared_ptr<const Configs::IAPPermanentBoostsConfig>> _configs;
};

// The owned paid specialists.
class IAPSpecialistsState : public ISpecialistMultipliers {
 public:
  using SpecialistType = Configs::SpecialistType;
  using ConfigPtr = std::shared_ptr<const Configs::IAPSpecialistsConfig>;

  // Loads "Specialists", dropping repeated entries (the file is rewritten only when it had some).
  explicit IAPSpecialistsState(Services::SaveDataService& saveDataService);
  explicit IAPSpecialistsState(di::Container& container);

  // Keys the catalogue's specialists by their Specialist; one asset per specialist.
  void Initialize(ProductSpan products);

  const std::vector<SpecialistType>& Specialists() const { return _data.Specialists; }
  bool IsPurchased(SpecialistType type) const;
  // Adds and saves a specialist not yet owned; false, with nothing written, when already owned.
  bool TryAddSpecialist(SpecialistType type);
  // The specialist's boost percent / 100 when owned and in the catalogue; else 0.
  float GetMultiplierForSpecialist(SpecialistType type) const override;
  // The specialist who serves the business kind; false (and Mechanic) for a kind without one.
  static bool TryGetSpecialistForBusiness(Companies::BusinessType businessType, SpecialistType& specialist);
  float GetMultiplierForBusiness(Companies::BusinessType businessType) const;
  // The asset of the kind's specialist, only when owned.
  bool TryGetSpecialistConfigForBusiness(Companies::BusinessType businessType, ConfigPtr& config) const;
  // The asset, only when owned.
  bool TryGetSpecialistConfig(SpecialistType type, ConfigPtr& config) const;
  // The asset whether owned or not, for the offer popup.
  bool TryGetSpecialistOfferConfig(SpecialistType type, ConfigPtr& config) const;

 private:
  Services::SaveDataService& _saveDataService;
  SaveWrappers::SpecialistsSaveData _data;
  std::map<SpecialistType, int> _specialistsBoost;
  std::map<SpecialistType, ConfigPtr> _specialistsConfigs;
};

}  // namespace IAP
