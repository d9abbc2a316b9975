#pragma once
// The configuration asset of the three simplest kinds (salon, factory, store). The base fields
// describe the one-star variant; the star fields describe the two- and three-star variants.
#include <cstddef>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "platform/json/record.h"

namespace Companies {

// How many variants the catalog offers; the same numbers are a business's IdForStars.
enum class StarCount : int { OneStar = 0, TwoStars = 1, ThreeStars = 2 };

// One upgrade row of a star variant: row i is the upgrade from level i + 1.
struct StoreFabricSalonLevel {
  float UpgradePrice = 0;
  float IncreaseIncomeValue = 0;
};
SERIAL_RECORD(StoreFabricSalonLevel, UpgradePrice, IncreaseIncomeValue)

// A contract a business could sign; kept in the asset, used by nothing yet.
struct ContractDescription {
  std::string Name;  // localization key
  float DurationInSec = 0;
  float IncomeFromContract = 0;
};
SERIAL_RECORD(ContractDescription, Name, DurationInSec, IncomeFromContract)

class StoreFabricSalonSO : public BusinessConfig {
 public:
  Companies::StarCount StarCount = Companies::StarCount::OneStar;
  std::vector<std::string> StarTypeName;  // localization keys by IdForStars; empty without variants
  float TwoStarsPrice = 0;
  float ThreeStarsPrice = 0;
  float TwoStarsIncome = 0;
  float ThreeStarsIncome = 0;
  std::vector<StoreFabricSalonLevel> TwoStarsLevelUpgrade;
  std::vector<StoreFabricSalonLevel> ThreeStarsLevelUpgrade;
  std::vector<float> UpgradesTimes;  // minutes per row, one star
  std::vector<float> UpgradesTimesTwoStars;
  std::vector<float> UpgradesTimesThreeStars;
  std::vector<ContractDescription> Contracts;

  // The one-star upgrade times; a row past the table upgrades at once.
  float UpgradeMinutes(size_t row) const override;

  // By IdForStars (0, 1, 2); 0 for any other id.
  float PriceForStars(int idForStars) const;
  float IncomeForStars(int idForStars) const;
  // The two- and three-star tables; null for any other id (one star uses the base table).
  const std::vector<StoreFabricSalonLevel>* LevelUpgradeForStars(int idForStars) const;
  const std::vector<float>* UpgradesTimesForStars(int idForStars) const;
  // A two-star factory stops at MaxLevelForTwoStars, everything else at MaxLevel.
  int MaxLevelForStars(int idForStars) const;
};
SERIAL_DERIVED_RECORD(StoreFabricSalonSO, BusinessConfig, StarCount, StarTypeName, TwoStarsPrice,
                      ThreeStarsPrice, TwoStarsIncome, ThreeStarsIncome, TwoStarsLevelUpgrade,
                      ThreeStarsLevelUpgrade, UpgradesTimes, UpgradesTimesTwoStars, UpgradesTimesThreeStars,
                      Contracts)

}  // namespace Companies
