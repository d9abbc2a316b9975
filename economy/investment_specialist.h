#pragma once
// What an investment screen needs of its paid specialist: the owned specialist's avatar for its
// button and the information bubble the button opens. The store's purchase states and popups, a
// later layer, stand behind it and the main scene binds it; without a binding the button stays
// hidden.
#include <string>
#include <vector>

#include "core/signals/specialist_type.h"

namespace engine {
class RectTransform;
}

namespace IAP {

class IInvestmentSpecialist {
 public:
  virtual ~IInvestmentSpecialist() = default;
  // The avatar of the owned specialist; empty when the specialist is not owned or configured.
  virtual std::string OwnedAvatar(Configs::SpecialistType type) const = 0;
  // The owned specialist's bubble beside the anchor, in investment mode, its details the key's
  // text filled with the arguments; nothing when the specialist is not owned.
  virtual void OpenForInvestment(Configs::SpecialistType type, engine::RectTransform* anchor,
                                 const std::string& detailsLocalizationKey, std::vector<std::string> arguments) = 0;
};

}  // namespace IAP
