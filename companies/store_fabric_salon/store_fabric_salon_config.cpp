/*
 * Resolves a business's star id to the matching price, income, upgrade table or highest level. Id
 * 0 reads the base fields, while ids 1 and 2 read the two- and three-star fields. Price and income
 * fall back to 0 and the table lookups to null, so callers have to test the pointer before using
 * it.
 */
#include "companies/store_fabric_salon/store_fabric_salon_config.h"

namespace Companies {

float StoreFabricSalonSO::UpgradeMinutes(size_t row) const {
  return row < UpgradesTimes.size() ? UpgradesTimes[row] : 0;
}

float StoreFabricSalonSO::PriceForStars(int idForStars) const {
  switch (idForStars) {
    case 0:
      return Price;
    case 1:
      return TwoStarsPrice;
    case 2:
      return ThreeStarsPrice;
    default:
      return 0;
  }
}

float StoreFabricSalonSO::IncomeForStars(int idForStars) const {
  switch (idForStars) {
    case 0:
      return PassiveIncome;
    case 1:
      return TwoStarsIncome;
    case 2:
      return ThreeStarsIncome;
    default:
      return 0;
  }
}

// The pointer refers to this object's own vector, so it is valid only while the configuration
// lives.
const std::vector<StoreFabricSalonLevel>* StoreFabricSalonSO::LevelUpgradeForStars(int idForStars) const {
  if (idForStars == 1) return &TwoStarsLevelUpgrade;
  if (idForStars == 2) return &ThreeStarsLevelUpgrade;
  return nullptr;
}

const std::vector<float>* StoreFabricSalonSO::UpgradesTimesForStars(int idForStars) const {
  if (idForStars == 1) return &UpgradesTimesTwoStars;
  if (idForStars == 2) return &UpgradesTimesThreeStars;
  return nullptr;
}

int StoreFabricSalonSO::MaxLevelForStars(int idForStars) const {
  return idForStars == 1 && BusinessType == Companies::BusinessType::Factory ? MaxLevelForTwoStars : MaxLevel;
}

}  // namespace Companies
