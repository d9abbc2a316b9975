#pragma once
// The specialists' popups as the holdings reach them: the owned state and avatar from the purchase
// states, the bubble from the info popup and the offer from the offer popup, each optional.
#include <string>
#include <vector>

#include "economy/specialist_popups.h"
#include "platform/di/container.h"

namespace IAP {

class IAPSpecialistsState;

namespace UI {

class SpecialistInfoPopup;
class SpecialistOfferPopup;

class SpecialistPopups : public ISpecialistPopups {
 public:
  explicit SpecialistPopups(di::Container& container);

  bool TryGetOwnedAvatar(Configs::SpecialistType specialist, std::string& avatar) const override;
  void OpenForInvestment(Configs::SpecialistType specialist, engine::RectTransform* anchor,
                         const std::string& detailsLocalizationKey, std::vector<std::string> detailsArguments) override;
  void TryShowOffer(Configs::SpecialistType specialist, const std::string& businessId, const std::string& triggerId,
                    bool success) override;

 private:
  IAPSpecialistsState* _specialistsState = nullptr;
  SpecialistInfoPopup* _infoPopup = nullptr;
  SpecialistOfferPopup* _offerPopup = nullptr;
};

}  // namespace UI
}  // namespace IAP
