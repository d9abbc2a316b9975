#pragma once
// The investment screens' specialist: the owned specialist's avatar from the purchase states and
// the information bubble in investment mode.
#include "economy/investment_specialist.h"
#include "platform/di/container.h"

namespace IAP {

class IAPSpecialistsState;
namespace UI {
class SpecialistInfoPopup;
}

class InvestmentSpecialist : public IInvestmentSpecialist {
 public:
  void Construct(di::Container& container);
  std::string OwnedAvatar(Configs::SpecialistType type) const override;
  void OpenForInvestment(Configs::SpecialistType type, engine::RectTransform* anchor,
                         const std::string& detailsLocalizationKey, std::vector<std::string> arguments) override;

 private:
  IAPSpecialistsState* _specialistsState = nullptr;
  UI::SpecialistInfoPopup* _popup = nullptr;
};

}  // namespace IAP
