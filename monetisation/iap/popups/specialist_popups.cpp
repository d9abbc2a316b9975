/*
 * Passes specialist requests on to the purchase states and the two popups, which are looked up
 * once at construction. Where one of them is absent, a query answers false and a request does
 * nothing.
 */
#include "monetisation/iap/popups/specialist_popups.h"

#include <utility>

#include "monetisation/iap/popups/specialist_info_popup.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/purchase_states.h"

namespace IAP::UI {

SpecialistPopups::SpecialistPopups(di::Container& container)
    : _specialistsState(container.TryResolve<IAPSpecialistsState>()),
      _infoPopup(container.TryResolve<SpecialistInfoPopup>()),
      _offerPopup(container.TryResolve<SpecialistOfferPopup>()) {}

// Leaves avatar untouched when it returns false. True means a configuration was found, even if its
// avatar path is empty.
bool SpecialistPopups::TryGetOwnedAvatar(Configs::SpecialistType specialist, std::string& avatar) const {
  IAPSpecialistsState::ConfigPtr config;
  if (!_specialistsState || !_specialistsState->TryGetSpecialistConfig(specialist, config) || !config) return false;
  avatar = config->Avatar;
  return true;
}

void SpecialistPopups::OpenForInvestment(Configs::SpecialistType specialist, engine::RectTransform* anchor,
                                         const std::string& detailsLocalizationKey,
                                         std::vector<std::string> detailsArguments) {
  IAPSpecialistsState::ConfigPtr config;
  // The bubble needs the specialist's configuration, so nothing opens when the purchase states
  // give none.
  if (!_infoPopup || !_specialistsState || !_specialistsState->TryGetSpecialistConfig(specialist, config)) return;
  _infoPopup->OpenForInvestment(config, anchor, detailsLocalizationKey, std::move(detailsArguments));
}

// Callers need not check ownership, launch limit or cooldown, since the offer popup does so
// itself.
void SpecialistPopups::TryShowOffer(Configs::SpecialistType specialist, const std::string& businessId,
                                    const std::string& triggerId, bool success) {
  if (_offerPopup) _offerPopup->TryShow(specialist, businessId, triggerId, success);
}

}  // namespace IAP::UI
