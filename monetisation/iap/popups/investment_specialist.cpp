/*
 * Finds a specialist by type in the purchase states, then returns its avatar or opens its bubble.
 * Both dependencies may be unresolved, and the calls then give an empty string or do nothing.
 */
#include "monetisation/iap/popups/investment_specialist.h"

#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/popups/specialist_info_popup.h"

namespace IAP {

void InvestmentSpecialist::Construct(di::Container& container) {
  _specialistsState = container.TryResolve<IAPSpecialistsState>();
  _popup = container.TryResolve<UI::SpecialistInfoPopup>();
}

std::string InvestmentSpecialist::OwnedAvatar(Configs::SpecialistType type) const {
  IAPSpecialistsState::ConfigPtr config;
  // An empty string covers a missing state, a failed lookup and a null config alike.
  if (!_specialistsState || !_specialistsState->TryGetSpecialistConfig(type, config) || !config) return {};
  return config->Avatar;
}

void InvestmentSpecialist::OpenForInvestment(Configs::SpecialistType type, engine::RectTransform* anchor,
                                             const std::string& detailsLocalizationKey,
                                             std::vector<std::string> arguments) {
  IAPSpecialistsState::ConfigPtr config;
  // A null config needs no test here, since the popup's OpenInMode drops it.
  if (!_popup || !_specialistsState || !_specialistsState->TryGetSpecialistConfig(type, config)) return;
  _popup->OpenForInvestment(config, anchor, detailsLocalizationKey, std::move(arguments));
}

}  // namespace IAP
