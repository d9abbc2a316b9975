#pragma once
// What the holdings, a layer beside the store, use of the paid specialists' popups: the owned
// specialist's avatar for their specialist button, its speech bubble beside an investment and
// the specialist's offer after an action. The store's popups implement it and the main scene
// binds it; without a binding there is no button, bubble or offer.
#include <string>
#include <vector>

#include "core/signals/specialist_type.h"

namespace engine {
class RectTransform;
}

namespace IAP {

class ISpecialistPopups {
 public:
  virtual ~ISpecialistPopups() = default;
  // The owned specialist's avatar sprite; false while the specialist is not owned.
  virtual bool TryGetOwnedAvatar(Configs::SpecialistType specialist, std::string& avatar) const = 0;
  // The owned specialist's bubble beside an investment's button, with the details line of the key
  // filled with the arguments; nothing while the specialist is not owned.
  virtual void OpenForInvestment(Configs::SpecialistType specialist, engine::RectTransform* anchor,
                                 const std::string& detailsLocalizationKey,
                                 std::vector<std::string> detailsArguments) = 0;
  // The specialist's offer after an action, as the offer's own rules allow.
  virtual void TryShowOffer(Configs::SpecialistType specialist, const std::string& businessId,
                            const std::string& triggerId, bool success) = 0;
};

}  // namespace IAP
