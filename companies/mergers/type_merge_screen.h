#pragma once
// The purchase screen of a merger: the name field, the merged business's price and the buy
// button. A merger card activates it, calls Initialize with the business to create, hands it the
// ids of the businesses the merger closes and the recipe that chose them. Buying runs the recipe
// again: only while it still holds is the new business created, then paid, then the businesses
// it was made of closed, all saved together.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "companies/catalog/type_variant_screen.h"

namespace Screens {

// The plain purchase screen's name and price handling, with the merger's own purchase.
class TypeMergeScreen : public TypeSimpleScreen {
 public:
  // The recipe run again at purchase: the ids of the businesses to close, in closing order, or
  // none when the merger is no longer possible.
  using Recipe = std::function<std::optional<std::vector<int>>()>;

  void BuyBusiness() override;

  // Each empties the list, then adds the businesses in their closing order.
  void AddCompaniesForPlasticSurgery(int hospital, int salon);
  void AddCompaniesForClothingBrand(int store, int factory, int delivery);
  void AddCompaniesForHoldingCompany(int bank);
  void AddCompaniesForSpaceAgency(int construction, int factory, int delivery);
  void SetRecipe(Recipe recipe) {
    _recipe = std::move(recipe);
    _recipeHolds = true;
  }
  // Called once a merger has been bought.
  std::function<void()> _onBusinessMerged;

  const std::vector<int>& CompanyList() const { return _companyList; }

 protected:
  // Not once the recipe was found broken at a purchase.
  bool CanBuy() const override { return _recipeHolds && TypeSimpleScreen::CanBuy(); }

 private:
  std::vector<int> _companyList;  // ids of the businesses to close
  Recipe _recipe;
  bool _recipeHolds = true;
};

}  // namespace Screens
