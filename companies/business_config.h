#pragma once
// What every business kind's configuration asset holds, the kinds themselves and the badge
// interface shared by the businesses, the catalog tiles and the merger cards.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "economy/update_income_timer.h"
#include "platform/base/event.h"
#include "platform/json/record.h"

namespace Companies {

// Saved as its number.
enum class BusinessType : int {
  Salon = 0,
  Factory = 1,
  Store = 2,
  ClothingBrand = 3,
  HoldingCompany = 4,
  SpaceCompany = 5,
  Clinic = 6,
  VetClinic = 7,
  PlasticSurgery = 8,
  GasAndOil = 9,
  Construction = 10,
  Bank = 11,
  ITCompany = 12,
  Delivery = 13,
  Taxi = 14,
  MMA = 15,
  AutoRepair = 16,
  MovieStudio = 17,
};

// The kind's name in analytics; "unknown" for a value outside the enumeration.
std::string_view GetBusinessNameForEvent(BusinessType type);

// One row of the level table: row i is the upgrade from level i + 1 to level i + 2.
struct UpgradeBusinessLevels {
  float UpgradePrice = 0;
  float IncomeUpgrade = 0;  // base income per hour the upgrade adds
};
SERIAL_RECORD(UpgradeBusinessLevels, UpgradePrice, IncomeUpgrade)

// The base of every kind's configuration asset.
class BusinessConfig {
 public:
  virtual ~BusinessConfig() = 0;

  std::string BackGroundForBusiness;  // sprite path
  std::string CompanyType;            // localization key of the kind's name
  std::string BusinessIcon;           // sprite path
  Companies::BusinessType BusinessType = Companies::BusinessType::Salon;
  float Price = 0;          // purchase price and starting capitalization
  float PassiveIncome = 0;  // base income per hour at level 1
  std::vector<UpgradeBusinessLevels> UpgradeBusinessInfo;
  int MaxLevel = 1;
  int MaxLevelForTwoStars = 1;
  float RaiseIncomeTimerDuration = 0;  // minutes of the doubled-income ad boost

  std::string_view GetBusinessNameForEvent() const { return Companies::GetBusinessNameForEvent(BusinessType); }

  // Minutes of the timer of the upgrade described by `row`. Each kind's configuration that holds
  // upgrade times answers from its own table; a kind without one upgrades at once.
  virtual float UpgradeMinutes(size_t row) const;

 protected:
  BusinessConfig() = default;
  BusinessConfig(const BusinessConfig&) = default;
  BusinessConfig& operator=(const BusinessConfig&) = default;
};
SERIAL_RECORD(BusinessConfig, BackGroundForBusiness, CompanyType, BusinessIcon, BusinessType, Price,
              PassiveIncome, UpgradeBusinessInfo, MaxLevel, MaxLevelForTwoStars, RaiseIncomeTimerDuration)

// Anything that shows a notification badge.
class INotifiable {
 public:
  virtual ~INotifiable() = default;
  virtual base::Event<>& OnNotificationChanged() = 0;
  virtual bool IsNotificationActive() const = 0;
};

}  // namespace Companies
