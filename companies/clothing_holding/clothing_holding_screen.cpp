/*
 * Forwards the opened business and its asset to the staged screen's Show, the same way for both
 * kinds.
 */
#include "companies/clothing_holding/clothing_holding_screen.h"

#include "companies/clothing_holding/my_clothing_holding_company.h"

namespace Screens {

void ClothingHoldingScreen::Initialize(const Companies::ClothingHoldingConfig* config,
                                       Companies::MyClothingHoldingCompany* myCompany) {
  Show(config, myCompany);
}

}  // namespace Screens
