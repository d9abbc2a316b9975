#pragma once
// A bought car of a car repair business: one row of its screen's service or showroom grid,
// carrying the car's prices, condition and repair state through repair, transfer and sale. The
// business decides what happens to it; the row computes and shows the values.
//
// Invariants: never both repairing and complete; a repairing car is not pending; a showroom car
// is never repairing. NetIncome is always (1 + m) x CurrentSellPrice - (CurrentPrice +
// InvestInRepair), m the business's specialist fraction.
#include <string>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "businesses/industrial/auto_repair/auto_repair_records.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Screens {
class AutoRepairScreen;
}

namespace Companies {

class CarInMarket;
class MyAutoRepairCompany;

class CarInService : public engine::Behaviour {
 public:
  // ---- Set on the row template.
  engine::Ref<ui::Text> _carNameText;
  engine::Ref<ui::Text> _carSellPriceText;
  engine::Ref<ui::Image> _carView;
  engine::Ref<ui::Image> _statusImage;
  std::vector<std::string> _statusSprite;  // 0 while repairing, 1 while waiting or repaired
  engine::Ref<ui::Button> _viewButton;
  engine::Ref<ui::Button> _sellButton;

  // A car just bought from the offer.
  void Initialize(const CarInMarket& car, MyAutoRepairCompany* company, Screens::AutoRepairScreen* screen);
  void InitializeFromData(const SaveWrappers::CarInAutoRepairData& data, MyAutoRepairCompany* company,
                          Screens::AutoRepairScreen* screen);
  SaveWrappers::CarInAutoRepairData ToData() const;

  // After the business charged RepairPrice.
  void StartRepair();
  void RepairCar(float repairSpeed) { CurrentCondition += repairSpeed; }
  void FinishRepair();
  // The reward of the repair's rewarded ad: only a running repair completes.
  void SkipRepair();
  void SetInShowroom() { IsInShowroom = true; }
  void SetButtonForSell();
  void RefreshSpecialistPricing();

  Companies::ServiceSpecialization ServiceSpecialization = Companies::ServiceSpecialization::Ordinary;
  std::string Name;
  std::string Icon;
  float MarketValue = 0;
  float CurrentPrice = 0;
  float CurrentSellPrice = 0;  // the as-is value until the repair completes, then MarketValue
  float RepairPrice = 0;
  float InvestInRepair = 0;
  float NetIncome = 0;
  float MaxCondition = 0;
  float CurrentCondition = 0;
  bool IsPending = false;
  bool IsRepairing = false;
  bool IsRepairComplete = false;
  bool IsInShowroom = false;
  base::DateTime RepairingStart = base::DateTime::MinValue();
  base::DateTime RepairingEnd = base::DateTime::MinValue();

  void OnDestroy() override;

 private:
  void RecalculateNetIncome();
  // The name and the sale value, in the current language.
  void RefreshTexts();
  void RefreshSellPriceText();
  void ShowStatus(int sprite);
  void HookButtons();

  engine::Ref<Screens::AutoRepairScreen> _autoRepairScreen;
  engine::Ref<MyAutoRepairCompany> _myCompany;
  int _viewListener = 0;
  int _sellListener = 0;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Companies
