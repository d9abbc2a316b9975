#pragma once
// The car repair business. The player buys used cars from a market re-rolled on a timer,
// repairs them in a service of limited places, moves them to a showroom of limited places and
// sells them. Three paid, timed changes extend it, each independent of the others: the
// specialization (which class of cars the market shows; it runs on the inherited upgrade
// timer), and the expansions of the service and of the showroom. It earns the ordinary passive
// income besides.
//
// Its own frame poll replaces the base's: a clock set back cancels nothing here, a change only
// waits longer. A repair step comes every RepairProgressIntervalSeconds of game time, and the
// absence's steps (at most 100) are made up at restore and at each resume.
//
// Every action that pays does nothing unless the wallet can pay it, the car or the change is in
// a state that allows it and a place is free; it is saved together with its payment.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "businesses/industrial/auto_repair/auto_repair_config.h"
#include "businesses/industrial/auto_repair/auto_repair_records.h"
#include "businesses/industrial/auto_repair/car_in_market.h"
#include "companies/capabilities.h"
#include "companies/my_company.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/time/countdown.h"
#include "core/time/step_routine.h"
#include "core/time/time_records.h"

namespace Screens {
class AutoRepairScreen;
}

namespace Companies {

class CarInService;

class MyAutoRepairCompany : public MyCompany, public ICarRepairShop, public IAbsenceCatchUp {
 public:
  static constexpr int kMaxCatchUpSteps = 100;

  // ---- Set on the template.
  std::shared_ptr<const CarsForAutoRepairConfig> _carsConfig;
  engine::Ref<Screens::AutoRepairScreen> _autoRepairScreen;

  // Fires "OpenRepairCompany" and starts the repair routine.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Overrides
  // Leaves CurrentConfig null for a configuration of another class.
  void Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) override;
  void SetUpgradeData(int level) override;
  void ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord) override;
  void CheckNotificationStatus(double value) override;
  void SetNotification(bool isActive) override;
  void CheckReachAchievementCurrentBusiness() override;
  void CompleteUpgrade() override;
  void SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& args) override;
  // A business sold during its changes gives back what they cost.
  void RefundUnfinishedUpgrades() override;

  // ---- Restore and save
  bool InitializeFromData(const BusinessConfig* config, const SaveWrappers::RepairData& data);
  SaveWrappers::RepairData ToSaveData() const;
  // Makes up the repair steps of the time since the saved exit: floor(seconds / interval),
  // at most 100; nothing without an exit time.
  void AfkTimeApply(const std::optional<SaveWrappers::TimeData>& data) override;

  // ---- Cars
  void BuyNewCar(const CarInMarket& car);
  void StartCarRepair(CarInService& curCar);
  void MoveCarToShowroom(CarInService& curCar);
  void SellCar(CarInService& mycar);
  // Called by a car whose repair completed.
  void FinishCarRepair();
  // One step of the repair routine: every repairing car gains one point of condition.
  void RepairStep();

  // ---- The three changes; the set-data call fixes the option the start then uses.
  void SetSpecializationData(int id);
  void StartChangingSpecialization(int id);
  void SetServiceImprovingData(int id);
  void StartServiceImproving(int id);
  void SetShowroomImprovingData(int id);
  void StartShowroomImproving(int id);
  // The rewarded-ad rewards: complete the change now, only while it runs.
  void SkipChangeSpecializationTimer();
  void SkipServiceImprovingTimer();
  void SkipShowroomImprovingTimer();

  // ---- Queries
  bool CheckCanBuy(double price) const;
  const std::vector<CarInMarket>& GetMarketList() const { return MarketCarsList; }
  std::vector<const CarInMarket*> GetMarketFilteredList() const;
  const std::vector<engine::Ref<CarInService>>& GetServiceList() const { return ServiceCarsList; }
  const std::vector<engine::Ref<CarInService>>& GetShowroomList() const { return ShowroomCarsList; }
  std::vector<CarInService*> GetAllCars() const;
  int GetServiceCount() const { return static_cast<int>(ServiceCarsList.size()); }
  int GetShowroomCount() const { return static_cast<int>(ShowroomCarsList.size()); }
  int GetRepairingCars() const;
  int GetPendingCars() const;
  int GetRepairedCars() const;
  float CheckPercentage();
  bool CheckTimerRunningInService() const { return IsTimerRunningInService; }
  bool CheckTimerRunningInShowroom() const { return IsTimerRunningInShowroom; }
  std::string GetRemainingTimeOfChangeSpecialization() const;
  std::string GetRemainingTimeOfImprovingService() const;
  std::string GetRemainingTimeOfImprovingShowroom() const;
  float GetCarSellPriceWithSpecialist(float baseSellPrice) const;
  base::DateTime Now() const;
  const AutoRepairConfig* AutoRepairConfiguration() const { return dynamic_cast<const AutoRepairConfig*>(CurrentConfig); }

  // The market's random draws; the engine's generator unless a test scripts them.
  FloatRange _random;

  // ---- State
  float Pending = 0;
  int ServiceCapacity = 0;
  int CarShowroomCapacity = 0;
  int CurrentCarsInProgress = 0;
  int CurrentCarsInPending = 0;
  float PersentageCapacity = 0;
  int VehiclesForSale = 0;
  ServiceSpecialization Specialization = ServiceSpecialization::Ordinary;
  base::DateTime TimerStartTimeInService = base::DateTime::MinValue();
  base::TimeSpan ServiceTimerDuration;
  bool IsTimerRunningInService = false;
  base::DateTime TimerStartTimeInShowroom = base::DateTime::MinValue();
  base::TimeSpan ShowroomTimerDuration;
  bool IsTimerRunningInShowroom = false;
  base::DateTime TimerStartUpdateMarket = base::DateTime::MinValue();
  base::TimeSpan MarketTimerDuration;
  bool IsTimerMarketUpdate = false;
  std::vector<CarInMarket> MarketCarsList;
  std::vector<engine::Ref<CarInService>> ServiceCarsList;
  std::vector<engine::Ref<CarInService>> ShowroomCarsList;
  int CurrentServiceImproveId = 0;
  int CurrentShowroomImproveId = 0;
  ServiceSpecialization RequestedSpecialization = ServiceSpecialization::Ordinary;
  int RepairedCars = 0;
  float RepairProgressIntervalSeconds = 20;

  float CurrentSpecializationPrice() const { return _currentSpecializationPrice; }
  float CurrentServiceImprovingPrice() const { return _currentServiceImprovingPrice; }
  float CurrentShowroomImprovingPrice() const { return _currentShowroomImprovingPrice; }

 protected:
  // The four timers in order: specialization, service, showroom, market.
  void UpdateTimers() override;

 private:
  void InitializeCarMarket();
  void RestoreMarket(const std::vector<SaveWrappers::CarInMarketData>& saved);
  void CopyConfiguration(const AutoRepairConfig& config);
  // The fields, option tables, money source and signal of one of the two expansions.
  struct Expansion {
    base::DateTime MyAutoRepairCompany::*start;
    base::TimeSpan MyAutoRepairCompany::*duration;
    bool MyAutoRepairCompany::*running;
    int MyAutoRepairCompany::*capacity;
    int MyAutoRepairCompany::*improveId;
    float MyAutoRepairCompany::*price;
    int MyAutoRepairCompany::*places;
    std::vector<float> MyAutoRepairCompany::*times;
    std::vector<float> AutoRepairConfig::*prices;
    std::vector<int> AutoRepairConfig::*quantities;
    std::string_view suffix;
    Services::PiggyBank::AutoRepairUpgradeType type;
    const SignalBusLogic::Signal<SignalBusLogic::SignalArgs<int>>* signal;
  };
  static const Expansion kServiceExpansion;
  static const Expansion kShowroomExpansion;
  void SetImprovingData(const Expansion& expansion, int id);
  void StartImproving(const Expansion& expansion, int id);
  // Completes the running expansion now (its timer ended, or the skip's reward).
  void SkipImproving(const Expansion& expansion);
  // Stops a running expansion and refunds its price.
  void StopImproving(const Expansion& expansion);
  void StopChangingSpecialization();
  void PendingCalculation();
  void RecountServiceCars();
  CarInService& MakeCarRow(bool inShowroom);
  bool InService(const CarInService& car) const;
  bool InShowroom(const CarInService& car) const;
  // Pays `price` with the movement of that operation and source suffix, applies `bought` and
  // saves both together; false (and nothing done) when the wallet cannot pay.
  bool PayAndSave(float price, std::string_view operationType, std::string_view suffix,
                  const std::function<void()>& bought);
  void Credit(float amount, std::string_view operationType, std::string_view suffix) const;
  void SaveWithWallet();
  std::string RemainingText(bool running, const Services::Countdown& countdown) const;
  void ReportQuestUpgradeAt(base::DateTime end) const;

  std::unique_ptr<Services::StepRoutine> _repairRoutine;
  float _currentSpecializationPrice = 0;
  float _currentServiceImprovingPrice = 0;
  int _currentServicePlacesForImproving = 0;
  float _currentShowroomImprovingPrice = 0;
  int _currentShowroomPlacesForImproving = 0;
  float _currentExpandTime = 0;
  int _currentTimeId = 0;
  std::vector<float> _expandingServiceTimes;
  std::vector<float> _expandingCarShowroomTimes;
  std::vector<float> _changeSpecializationTimes;
};

}  // namespace Companies

namespace SignalBusLogic::SignalNames {
// The market of that business was re-rolled by its timer.
inline constexpr Signal<SignalArgs<int, Companies::MyAutoRepairCompany*>> UPDATE_CAR_MARKET{"UpdateCarMarket"};
}  // namespace SignalBusLogic::SignalNames
