/*
 * Fills a star button's name and price from a configuration with several stars, taking the price
 * from VariantPrice, which the purchase screen also uses for a chosen variant.
 */
#include "companies/catalog/star_button.h"

#include "companies/catalog/type_variant_screen.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/format/format_utility.h"
#include "platform/localization/localization.h"

namespace Screens {

void StarButton::Fill(const Companies::BusinessConfig* config, int variant) {
  const auto* stars = dynamic_cast<const Companies::StoreFabricSalonSO*>(config);
  if (!stars || stars->StarCount == Companies::StarCount::OneStar) return;
  // The negative test must precede the cast, which would turn -1 into a huge index.
  if (_businessType && variant >= 0 && static_cast<size_t>(variant) < stars->StarTypeName.size())
    _businessType->SetText(loc::GetText(stars->StarTypeName[static_cast<size_t>(variant)]));
  if (_price)
    _price->SetText(
        Extensions::FormatUtility::FormatWithMetricSuffix(VariantPrice(config, variant), "N2", "$"));
}

}  // namespace Screens
