#pragma once
// The in-app product catalogue: one configuration asset per product, of the base kind or one of
// its derived kinds. An asset's `Type` names its kind, because the grant treats the asset as that
// kind; LoadProductConfig reads each asset as the kind its `Type` names.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/specialist_type.h"
#include "platform/json/record.h"

namespace IAP {

// The store's product type, saved as its number.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

namespace Configs {

// Selects the grant; saved as its number.
enum class RewardType : int {
  AutoClicker = 0,
  RewardAdSkips = 1,
  NoAds = 2,
  PermanentBoost = 3,
  BusinessSlot = 4,
  StarterPack = 5,
  Specialist = 6,
};

// The premium card's tier, saved as its number.
enum class PermanentBoostType : int { Gold = 0, Platinum = 1, Black = 2 };

// The base kind; the No Ads product is an asset of this kind.
class IAPProductConfig {
 public:
  virtual ~IAPProductConfig() = default;

  std::string AndroidProductId;  // the one identifier the game uses
  std::string IosProductId;
  IAP::ProductType ProductType = IAP::ProductType::Consumable;
  std::string DisplayName;
  RewardType Type = RewardType::NoAds;

  const std::string& ProductId() const { return AndroidProductId; }
};
SERIAL_RECORD(IAPProductConfig, AndroidProductId, IosProductId, ProductType, DisplayName, Type)

// The base of the offers the shop shows on a timer.
class IAPSpecialOfferConfig : public IAPProductConfig {
 public:
  int SpecialOfferCooldown = 0;  // hours
};
SERIAL_DERIVED_RECORD(IAPSpecialOfferConfig, IAPProductConfig, SpecialOfferCooldown)

class IAPAutoclickerConfig : public IAPSpecialOfferConfig {
 public:
  int DurationMinutes = 0;
  float ClicksPerSecond = 0;
};
SERIAL_DERIVED_RECORD(IAPAutoclickerConfig, IAPSpecialOfferConfig, DurationMinutes, ClicksPerSecond)

class IAPRewardAdSkipsConfig : public IAPSpecialOfferConfig {
 public:
  int SkipsAmount = 0;  // ad-skip tickets
};
SERIAL_DERIVED_RECORD(IAPRewardAdSkipsConfig, IAPSpecialOfferConfig, SkipsAmount)

// A premium card: a permanent income bonus.
class IAPPermanentBoostsConfig : public IAPProductConfig {
 public:
  PermanentBoostType BoostType = PermanentBoostType::Gold;
  int BoostValue = 0;     // percent
  std::string CardImage;  // the card picture's resource name under "Sprites/Cards/"
};
SERIAL_DERIVED_RECORD(IAPPermanentBoostsConfig, IAPProductConfig, BoostType, BoostValue, CardImage)

class IAPBusinessSlotsConfig : public IAPProductConfig {
 public:
  int BusinessSlotsAmount = 0;
};
SERIAL_DERIVED_RECORD(IAPBusinessSlotsConfig, IAPProductConfig, BusinessSlotsAmount)

// A paid specialist: a permanent income bonus for a group of business kinds.
class IAPSpecialistsConfig : public IAPProductConfig {
 public:
  using SpecialistType = Configs::SpecialistType;

  SpecialistType Specialist = SpecialistType::Mechanic;
  int BoostValue = 0;  // percent
  std::string Avatar;  // sprite path
  std::string NameLocalizationKey;
  std::string SpecialtyLocalizationKey;
  std::string DescriptionForBusinessLocalizationKey;
  std::string SpecialistUpgradesDescriptionKey;
  std::string OfferImage;  // sprite path; empty: never offered
};
SERIAL_DERIVED_RECORD(IAPSpecialistsConfig, IAPProductConfig, Specialist, BoostValue, Avatar, NameLocalizationKey,
                      SpecialtyLocalizationKey, DescriptionForBusinessLocalizationKey,
                      SpecialistUpgradesDescriptionKey, OfferImage)

class IAPStarterPackConfig : public IAPProductConfig {
 public:
  int SkipsAmount = 0;
  float MoneyAmount = 0;
  // The resource path of the starter business's configuration asset; the portfolio reads it as
  // its business configuration kind.
  std::string StarterBusiness;
  std::string StarterBusinessName;
  int StarterBusinessIdForStars = 0;  // the star variant of a store, factory or salon
};
SERIAL_DERIVED_RECORD(IAPStarterPackConfig, IAPProductConfig, SkipsAmount, MoneyAmount, StarterBusiness,
                      StarterBusinessName, StarterBusinessIdForStars)

// The ordered list of the catalogue's asset paths.
struct IAPProductCatalog {
  std::vector<std::string> Products;
};
SERIAL_RECORD(IAPProductCatalog, Products)

using ProductList = std::vector<std::shared_ptr<const IAPProductConfig>>;

// The asset at `path` as the kind its `Type` names; null when it is missing or unreadable.
std::shared_ptr<const IAPProductConfig> LoadProductConfig(std::string_view path);
// The products of the catalogue asset at `catalogPath` in its order; products that fail to load
// are left out with a warning.
ProductList LoadCatalog(std::string_view catalogPath);

}  // namespace Configs
}  // namespace IAP
