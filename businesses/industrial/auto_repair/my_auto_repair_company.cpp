/*
 * Runs a car repair business: cars move from the market offers to the service, from there to the
 * showroom, and leave by being sold. Purchases go through PayAndSave, which ties the payment to
 * the change it pays for, while sales and refunds go through Credit. Repairs advance in steps,
 * both during play and when catching up on an absence, whereas upgrades and the market refresh
 * compare the current time with a stored start and duration. An upgrade takes two calls, one that
 * selects the option and one that pays for it. Counts and pending income are derived from the car
 * lists and must be refreshed after those change.
 */
#include "businesses/industrial/auto_repair/my_auto_repair_company.h"

#include <algorithm>

#include "businesses/industrial/auto_repair/auto_repair_screen.h"
#include "businesses/industrial/auto_repair/car_in_service.h"
#include "core/format/time_span_extensions.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_save.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace Companies {

using base::DateTime;
using base::TimeSpan;
using Services::Countdown;
using Services::MoneyMovementCatalog;
using Services::PiggyBank::AutoRepairIncomeRecord;
using Services::PiggyBank::AutoRepairUpgradeRecord;
using Services::PiggyBank::AutoRepairUpgradeType;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// These are appended to the business's analytics id in money movements, so that spending and
// income can be told apart by what they were for.
constexpr std::string_view kCarSuffix = "_car";
constexpr std::string_view kSpecializationSuffix = "_specialization";
constexpr std::string_view kServiceSuffix = "_service";
constexpr std::string_view kShowroomSuffix = "_showroom";
constexpr std::string_view kUpgradeSuffix = "_upgrade";

// Numbers from a save or an option id may lie outside the enum; those become Ordinary instead of
// an invalid enum value.
ServiceSpecialization SpecializationOf(int value) {
  return value >= 0 && value < kServiceSpecializationCount ? static_cast<ServiceSpecialization>(value)
                                                           : ServiceSpecialization::Ordinary;
}

// The sign is tested before the cast, because a negative id would become a huge index. An empty
// list offers no option at all.
bool IsOption(const std::vector<float>& prices, int id) {
  return id >= 0 && static_cast<size_t>(id) < prices.size();
}

void FireTimerSignal(const SignalBusLogic::Signal<SignalArgs<int>>& signal, int companyId) {
  SignalBus<SignalArgs<int>>::Fire(signal, SignalArgs<int>(companyId));
}

}  // namespace

// ---- Lifecycle

void MyAutoRepairCompany::Start() {
  SignalBus<EventArgs>::Fire(SignalNames::OPEN_REPAIR_COMPANY);
  // The routine is moved forward by the Poll in Update, so repairs run on game time, while the
  // upgrade timers use the time service.
  _repairRoutine = std::make_unique<Services::StepRoutine>(
      [] { return engine::Time::GameTimeAsDouble(); }, [this] { return RepairProgressIntervalSeconds; },
      [this] { RepairStep(); });
  _repairRoutine->Start();
}

void MyAutoRepairCompany::Update() {
  MyCompany::Update();
  if (_repairRoutine) _repairRoutine->Poll();
}

void MyAutoRepairCompany::OnDestroy() {
  // The rows stand in the screen's grids, not under the business.
  for (CarInService* car : GetAllCars()) engine::Destroy(&car->gameObject());
  // The lists are cleared only after the loop above, which finds the rows through them.
  ServiceCarsList.clear();
  ShowroomCarsList.clear();
  MyCompany::OnDestroy();
}

DateTime MyAutoRepairCompany::Now() const { return TimeService->CurrentTime(); }

void MyAutoRepairCompany::UpdateTimers() {
  const DateTime now = Now();
  if (IsTimerRunning && Countdown{TimerStartTime, TimerDuration}.Ended(now)) {
    // The flag is cleared before completion, so the same upgrade cannot complete a second time on
    // the next check.
    IsTimerRunning = false;
    CompleteUpgrade();
    FireTimerSignal(SignalNames::COMPANY_TIMER_COMPLETED, CompanyID);
  }
  // SkipImproving serves the natural end of an expansion as well as a skipped one. In these
  // expressions the arrow binds tighter than the member pointer access, so the member pointer is
  // read from the expansion first and then applied to this business.
  for (const Expansion* expansion : {&kServiceExpansion, &kShowroomExpansion})
    if (this->*expansion->running && Countdown{this->*expansion->start, this->*expansion->duration}.Ended(now))
      SkipImproving(*expansion);
  if (IsTimerMarketUpdate && Countdown{TimerStartUpdateMarket, MarketTimerDuration}.Ended(now)) {
    // InitializeCarMarket sets the flag again and restarts the countdown, so refreshes repeat. The
    // signal follows it, so listeners find the new offers.
    IsTimerMarketUpdate = false;
    InitializeCarMarket();
    SignalBus<SignalArgs<int, MyAutoRepairCompany*>>::Fire(SignalNames::UPDATE_CAR_MARKET,
                                                          SignalArgs<int, MyAutoRepairCompany*>(CompanyID, this));
  }
}

// ---- Creation and restore

void MyAutoRepairCompany::Initialize(const BusinessConfig* config, const std::string& name, int id,
                                     int idForStars) {
  // The cast yields null for a missing config as well as for one of another kind. CurrentConfig is
  // then cleared, and the business is left without its lists and timers set up.
  const auto* repairConfig = dynamic_cast<const AutoRepairConfig*>(config);
  if (!repairConfig) {
    engine::Log::Warning("[MyAutoRepairCompany] a car repair business needs an AutoRepairConfig");
    CurrentConfig = nullptr;
    return;
  }
  MyCompany::Initialize(repairConfig, name, id, idForStars);
  ServiceCapacity = repairConfig->StartServiceCapacity;
  CarShowroomCapacity = repairConfig->StartShowroomCapacity;
  RecountServiceCars();
  Specialization = ServiceSpecialization::Ordinary;
  CopyConfiguration(*repairConfig);
  InitializeCarMarket();
  CheckNotificationStatus(WalletBalance());
}

// Used for new and restored businesses alike, so changed balance values also reach existing saves.
// The market duration is written to the save too, but the one from the config is what counts after
// loading.
void MyAutoRepairCompany::CopyConfiguration(const AutoRepairConfig& config) {
  MarketTimerDuration = TimeSpan::FromSeconds(config.UpdateMarketTime);
  _expandingServiceTimes = config.ExpandingTimeForService;
  _expandingCarShowroomTimes = config.ExpandingTimeForShowroom;
  _changeSpecializationTimes = config.SpecializationChangeTime;
  RepairProgressIntervalSeconds = config.RepairProgressIntervalSeconds;
}

// Returns false before touching any state if the config is of the wrong kind. The order below
// matters: configuration first, then market and cars, then the values derived from them, and the
// catch-up for the absence near the end.
bool MyAutoRepairCompany::InitializeFromData(const BusinessConfig* config, const SaveWrappers::RepairData& data) {
  const auto* repairConfig = dynamic_cast<const AutoRepairConfig*>(config);
  if (!repairConfig) return false;
  RestoreGeneralBusinessData(repairConfig, data.BusinessData);
  ServiceCapacity = data.ServiceCapacity;
  CarShowroomCapacity = data.CarShowroomCapacity;
  VehiclesForSale = data.VehiclesForSale;
  // Read through the range check, so a number unknown to the enum becomes Ordinary.
  Specialization = SpecializationOf(data.Specialization);
  CurrentServiceImproveId = data.CurrentServiceImproveId;
  CurrentShowroomImproveId = data.CurrentShowroomImproveId;
  PersentageCapacity = data.PersentageCapacity;
  RequestedSpecialization = SpecializationOf(data.RequestedSpecialization);
  RepairedCars = data.RepairedCars;
  TimerStartTimeInService = DateTime::FromUnixSeconds(data.TimerStartTimeInService);
  ServiceTimerDuration = TimeSpan::FromSeconds(static_cast<double>(data.ServiceTimerDuration));
  IsTimerRunningInService = data.IsTimerRunningInService;
  TimerStartTimeInShowroom = DateTime::FromUnixSeconds(data.TimerStartTimeInShowroom);
  ShowroomTimerDuration = TimeSpan::FromSeconds(static_cast<double>(data.ShowroomTimerDuration));
  IsTimerRunningInShowroom = data.IsTimerRunningInShowroom;
  TimerStartUpdateMarket = DateTime::FromUnixSeconds(data.TimerStartUpdateMarket);
  IsTimerMarketUpdate = data.IsTimerMarketUpdate;
  _currentSpecializationPrice = data.CurrentSpecializationPrice;
  _currentServiceImprovingPrice = data.CurrentServiceImprovingPrice;
  _currentShowroomImprovingPrice = data.CurrentShowroomImprovingPrice;
  CopyConfiguration(*repairConfig);

  // Needs the duration set by CopyConfiguration. With a start at 12:00 and 600 seconds, loading at
  // 12:10 or later rolls a new market, while loading at 12:09 brings back the saved offers with
  // their countdown still running.
  if (Now() >= TimerStartUpdateMarket + MarketTimerDuration)
    InitializeCarMarket();
  else
    RestoreMarket(data.MarketCarsList);

  for (const SaveWrappers::CarInAutoRepairData& record : data.MyCarsList) {
    // The showroom flag of the record decides both the grid that holds the row and the list that
    // owns the car's place, so the two agree after loading.
    CarInService& car = MakeCarRow(record.IsInShowroom);
    car.InitializeFromData(record, this, _autoRepairScreen.get());
    // The screen shows a business's rows when one of its lists is opened.
    car.gameObject().SetActive(false);
    (record.IsInShowroom ? ShowroomCarsList : ServiceCarsList).emplace_back(&car);
  }
  // The saved counts are not read back; they are derived again from the restored cars.
  RecountServiceCars();
  FinishRestore();
  PendingCalculation();
  // Has to come after the cars are in their lists and the step interval is set, because it replays
  // repair steps over the service list.
  AfkTimeApply(Services::LoadTimeToExit(*_saveDataService));
  CheckNotificationStatus(WalletBalance());
  CheckReachAchievementCurrentBusiness();
  return true;
}

// Offers are matched to the catalog by car name, and the first match wins. An offer whose car is
// no longer in the catalog is dropped with a warning; without a catalog that happens to each of
// them.
void MyAutoRepairCompany::RestoreMarket(const std::vector<SaveWrappers::CarInMarketData>& saved) {
  MarketCarsList.clear();
  for (const SaveWrappers::CarInMarketData& offer : saved) {
    const CarForAutoRepair* match = nullptr;
    if (_carsConfig)
      for (const CarForAutoRepair& car : _carsConfig->CarForAutoRepair)
        if (car.CarName == offer.Name) {
          match = &car;
          break;
        }
    if (!match) {
      engine::Log::Warning("Car config not found for: " + offer.Name);
      continue;
    }
    MarketCarsList.emplace_back(offer, *match, this);
  }
  // Cheapest first by market value, the same order as a newly rolled market. Being stable, the
  // sort leaves cars of equal value in their saved order.
  std::stable_sort(MarketCarsList.begin(), MarketCarsList.end(),
                   [](const CarInMarket& a, const CarInMarket& b) { return a.MarketValue < b.MarketValue; });
}

// Timers are stored as a start, a duration and a running flag rather than as time left, so they
// keep counting while the game is closed.
SaveWrappers::RepairData MyAutoRepairCompany::ToSaveData() const {
  SaveWrappers::RepairData data;
  data.BusinessData = ToGeneralBusinessData();
  // This kind has no doubled-income boost.
  data.BusinessData.IsIncomeIncreased = false;
  data.BusinessData.RaiseTimerStartTime = 0;
  data.BusinessData.RaiseIncomeTimerDuration = 0;
  data.Pending = Pending;
  data.ServiceCapacity = ServiceCapacity;
  data.CarShowroomCapacity = CarShowroomCapacity;
  data.CurrentCarsInProgress = CurrentCarsInProgress;
  data.CurrentCarsInPendindg = CurrentCarsInPending;
  data.PersentageCapacity = PersentageCapacity;
  data.VehiclesForSale = VehiclesForSale;
  data.Specialization = static_cast<int>(Specialization);
  data.CurrentServiceImproveId = CurrentServiceImproveId;
  data.CurrentShowroomImproveId = CurrentShowroomImproveId;
  data.TimerStartTimeInService = TimerStartTimeInService.UnixSeconds();
  // Integer division drops fractions of a second: a duration of 90.7 seconds is saved as 90.
  data.ServiceTimerDuration = ServiceTimerDuration.Microseconds() / 1'000'000;
  data.IsTimerRunningInService = IsTimerRunningInService;
  data.TimerStartTimeInShowroom = TimerStartTimeInShowroom.UnixSeconds();
  data.ShowroomTimerDuration = ShowroomTimerDuration.Microseconds() / 1'000'000;
  data.IsTimerRunningInShowroom = IsTimerRunningInShowroom;
  data.TimerStartUpdateMarket = TimerStartUpdateMarket.UnixSeconds();
  data.MarketTimerDuration = MarketTimerDuration.Microseconds() / 1'000'000;
  data.IsTimerMarketUpdate = IsTimerMarketUpdate;
  data.RequestedSpecialization = static_cast<int>(RequestedSpecialization);
  data.RepairedCars = RepairedCars;
  for (const CarInMarket& offer : MarketCarsList) data.MarketCarsList.push_back(offer.ToData());
  // Service cars come first, then showroom cars. They share one list, and each record's showroom
  // flag separates them again on loading.
  for (const CarInService* car : GetAllCars()) data.MyCarsList.push_back(car->ToData());
  data.CurrentSpecializationPrice = _currentSpecializationPrice;
  data.CurrentServiceImprovingPrice = _currentServiceImprovingPrice;
  data.CurrentShowroomImprovingPrice = _currentShowroomImprovingPrice;
  return data;
}

// Replaces the whole market, so unsold offers disappear and cars bought earlier can appear again.
// Each catalog car gets one offer whatever its specialization; the filter is applied later by
// GetMarketFilteredList. Without a catalog the market stays empty, but its countdown still
// restarts.
void MyAutoRepairCompany::InitializeCarMarket() {
  MarketCarsList.clear();
  if (_carsConfig) {
    // A supplied generator takes precedence, which allows repeatable rolls; otherwise the engine's
    // random range is used.
    const FloatRange random = _random ? _random : [](float min, float max) { return engine::Random::Range(min, max); };
    for (const CarForAutoRepair& car : _carsConfig->CarForAutoRepair) MarketCarsList.emplace_back(car, this, random);
  }
  std::stable_sort(MarketCarsList.begin(), MarketCarsList.end(),
                   [](const CarInMarket& a, const CarInMarket& b) { return a.MarketValue < b.MarketValue; });
  TimerStartUpdateMarket = Now();
  IsTimerMarketUpdate = true;
}

// ---- Payments

bool MyAutoRepairCompany::CheckCanBuy(double price) const { return _wallet && _wallet->CheckCanBuy(price); }

// Returns false with nothing bought if there is no wallet, too little money or the spending is
// refused. The callback runs only after the money is gone and before the save, so whatever it
// changes is part of the saved record. Work that must be stored with the payment belongs in the
// callback; work that must not happen on failure belongs after a check of the result.
bool MyAutoRepairCompany::PayAndSave(float price, std::string_view operationType, std::string_view suffix,
                                     const std::function<void()>& bought) {
  if (!_wallet || !CheckCanBuy(price)) return false;
  // What is bought reaches its file together with its payment: a crash keeps both or neither.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  // Spending is a negative movement: a price of 1600 is passed as -1600.
  if (!_wallet->Spend(MoneyMovementCatalog::Immediate(-static_cast<double>(price), operationType,
                                                      MoneyMovementCatalog::Business(AnalyticsId() + std::string(suffix)))))
    return false;
  bought();
  SaveWithWallet();
  return true;
}

void MyAutoRepairCompany::Credit(float amount, std::string_view operationType, std::string_view suffix) const {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // amounts.
  if (!(amount > 0)) return;
  // Income is announced through the signal bus instead of being added to the wallet here.
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(amount, operationType,
                                      MoneyMovementCatalog::Business(AnalyticsId() + std::string(suffix))));
}

// Either part may be absent, in which case it is skipped. Callers that need the two writes to
// belong together open a TogetherScope around this call.
void MyAutoRepairCompany::SaveWithWallet() {
  if (_recordSaver) _recordSaver->SaveRecordOf(*this);
  if (_wallet) _wallet->Save();
}

// ---- Cars

CarInService& MyAutoRepairCompany::MakeCarRow(bool inShowroom) {
  // A visible row needs a screen, a grid and a usable template. If one is missing, or the built
  // row has no CarInService on it, control falls through to the hidden object below, so callers
  // receive a car in either case.
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) {
    engine::GameObject* grid = inShowroom ? screen->CarShowroomParentGrid() : screen->CarServiceParentGrid();
    if (grid && screen->CarRowTemplate().build) {
      engine::GameObject& row = engine::Instantiate(screen->CarRowTemplate(), grid);
      if (auto* car = row.GetComponent<CarInService>()) return *car;
      engine::Destroy(&row);
    }
  }
  // Without a screen the car is a hidden object of the business's own.
  engine::GameObject& row = gameObject().CreateChild("Car");
  row.SetActive(false);
  return row.AddComponent<CarInService>();
}

// Compares addresses, not names, because a business can own several cars of the same model. This
// also turns away cars that belong to another business.
bool MyAutoRepairCompany::InService(const CarInService& car) const {
  return std::any_of(ServiceCarsList.begin(), ServiceCarsList.end(),
                     [&](const engine::Ref<CarInService>& c) { return c.get() == &car; });
}

bool MyAutoRepairCompany::InShowroom(const CarInService& car) const {
  return std::any_of(ShowroomCarsList.begin(), ShowroomCarsList.end(),
                     [&](const engine::Ref<CarInService>& c) { return c.get() == &car; });
}

void MyAutoRepairCompany::BuyNewCar(const CarInMarket& car) {
  // The argument must be an element of MarketCarsList itself, such as one returned by
  // GetMarketFilteredList; an equal copy is not found and nothing is bought.
  const auto offer = std::find_if(MarketCarsList.begin(), MarketCarsList.end(),
                                  [&](const CarInMarket& c) { return &c == &car; });
  if (offer == MarketCarsList.end() || GetServiceCount() >= ServiceCapacity) return;
  // The copy is needed because erasing the offer ends the life of the element that the parameter
  // refers to.
  const CarInMarket bought = *offer;
  const bool paid = PayAndSave(bought.CurrentPrice, MoneyMovementCatalog::TypePurchase, kCarSuffix, [&] {
    CarInService& row = MakeCarRow(false);
    row.Initialize(bought, this, _autoRepairScreen.get());
    // Done inside the callback, so the saved record no longer contains the offer and already
    // contains the car. If the payment fails, the offer stays in the market.
    MarketCarsList.erase(offer);
    ServiceCarsList.emplace_back(&row);
    RecountServiceCars();
  });
  if (!paid) return;
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateScreenAfterPurchase();
}

void MyAutoRepairCompany::StartCarRepair(CarInService& curCar) {
  // A repaired car is pending again, so the complete flag has to be tested as well; without it the
  // player could pay for the same repair twice.
  if (!InService(curCar) || !curCar.IsPending || curCar.IsRepairing || curCar.IsRepairComplete) return;
  if (!PayAndSave(curCar.RepairPrice, MoneyMovementCatalog::TypeRepair, kCarSuffix, [&] { curCar.StartRepair(); }))
    return;
  // The car turned from pending to repairing, so both counts changed.
  RecountServiceCars();
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateScreenAfterStartRepair();
  TryOfferSpecialist("repair_started");
}

// One step adds one condition point to each car under repair. Conditions have decimals, hence the
// comparison with >= rather than equality: a car at 60.37 of 100 is at 99.37 after 39 steps and
// finishes on the 40th.
void MyAutoRepairCompany::RepairStep() {
  // A car finishing its repair may change the lists' owners' views, not the lists.
  const std::vector<engine::Ref<CarInService>> cars = ServiceCarsList;
  for (const engine::Ref<CarInService>& ref : cars) {
    CarInService* car = ref.get();
    // A car may have been destroyed, may still be waiting or may be finished already; none of
    // these gets a point.
    if (!car || !car->IsRepairing || car->IsRepairComplete) continue;
    car->RepairCar(1);
    if (car->CurrentCondition >= car->MaxCondition) car->FinishRepair();
  }
}

// Called by the car at the end of FinishRepair, for a timed and a skipped repair alike.
// RepairedCars is a running total that is saved and drives the achievement, whereas
// GetRepairedCars counts the finished cars still standing in the service.
void MyAutoRepairCompany::FinishCarRepair() {
  RecountServiceCars();
  ++RepairedCars;
  CheckNotificationStatus(WalletBalance());
  CheckReachAchievementCurrentBusiness();
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateScreenAfterCompletedRepair();
}

// Turns the time since the last exit into repair steps and replays them through RepairStep, so
// repairs finished during an absence have the same effects as those finished during play. Without
// a saved exit time nothing is replayed.
void MyAutoRepairCompany::AfkTimeApply(const std::optional<SaveWrappers::TimeData>& data) {
  if (!data) return;
  const TimeSpan away = Now() - DateTime::FromUnixSeconds(data->TimeToExit);
  // The step count is given an upper limit, which bounds the loop below after a very long absence.
  const int64_t steps = Services::StepsOfAbsence(away, RepairProgressIntervalSeconds, kMaxCatchUpSteps);
  for (int64_t i = 0; i < steps; ++i) RepairStep();
}

void MyAutoRepairCompany::MoveCarToShowroom(CarInService& curCar) {
  // A car may move without having been repaired and then sells at its as-is value, but one under
  // repair has to finish first. A full showroom refuses the move.
  if (!InService(curCar) || curCar.IsRepairing || GetShowroomCount() >= CarShowroomCapacity) return;
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get())
    if (engine::GameObject* grid = screen->CarShowroomParentGrid()) curCar.gameObject().SetParent(grid, false);
  // The flag is what a later load uses to put the car back into the showroom, so it must change
  // together with the lists.
  curCar.SetInShowroom();
  curCar.SetButtonForSell();
  // The list holds references, so removing an entry leaves the row alive; the same car is added to
  // the showroom list next.
  std::erase_if(ServiceCarsList, [&](const engine::Ref<CarInService>& c) { return c.get() == &curCar; });
  ShowroomCarsList.emplace_back(&curCar);
  RecountServiceCars();
  VehiclesForSale = GetShowroomCount();
  // The car now counts towards the income waiting in the showroom.
  PendingCalculation();
  CheckNotificationStatus(WalletBalance());
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateScreenAfterTransfer();
  TryOfferSpecialist("repair_completed");
}

void MyAutoRepairCompany::SellCar(CarInService& mycar) {
  if (!InShowroom(mycar)) return;
  // Fixed before anything changes, so the piggy bank record, the credit and the total earnings use
  // the same amount.
  const float income = GetCarSellPriceWithSpecialist(mycar.CurrentSellPrice);
  {
    // The car leaves the file together with the money it brought.
    Services::SaveDataService::TogetherScope together(*_saveDataService);
    // The car has to leave the list before the save and before PendingCalculation, or it would be
    // stored again and still counted as waiting income.
    std::erase_if(ShowroomCarsList, [&](const engine::Ref<CarInService>& c) { return c.get() == &mycar; });
    VehiclesForSale = GetShowroomCount();
    // A reversal gives back what the car cost: the price paid for it, not its value.
    if (mycar.IsRepairComplete && PiggyBankService->IsNeedToAddRecords())
      PiggyBankService->AddCompanyChange(std::make_shared<AutoRepairIncomeRecord>(
          mycar.RepairingStart, mycar.RepairingEnd, CompanyID, income, mycar.CurrentPrice, mycar.RepairPrice));
    // Follows the removal, so the car is no longer offered by this business when the money is
    // announced.
    Credit(income, MoneyMovementCatalog::TypeSale, kCarSuffix);
    PendingCalculation();
    // Updated before the save so that the stored total includes this sale.
    TotalEarning += income;
    SaveWithWallet();
  }
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->UpdateScreenAfterTransfer();
  // Comes after the last use of the car, whose prices and repair times are read above.
  engine::Destroy(&mycar.gameObject());
  CheckNotificationStatus(WalletBalance());
}

// ---- Specialization change (the inherited upgrade timer)

void MyAutoRepairCompany::SetSpecializationData(int id) {
  // A running change keeps the option it was started with.
  if (IsTimerRunning || !IsOption(_changeSpecializationTimes, id)) return;
  // The id has two roles here: it is the index into the times and, through SpecializationOf, the
  // specialization itself. The config lists therefore have to follow the order of the enum.
  _currentTimeId = id;
  RequestedSpecialization = SpecializationOf(id);
  _currentExpandTime = _changeSpecializationTimes[static_cast<size_t>(id)];
  SetUpgradeData(CompanyLevel);
}

// Needs a preceding SetSpecializationData with the same id. The comparison with the requested
// specialization prevents paying the price of one option while the time and target of another are
// selected.
void MyAutoRepairCompany::StartChangingSpecialization(int id) {
  const AutoRepairConfig* config = AutoRepairConfiguration();
  if (!config || IsTimerRunning || !IsOption(config->SpecializationChangePrice, id) ||
      RequestedSpecialization != SpecializationOf(id))
    return;
  const float price = config->SpecializationChangePrice[static_cast<size_t>(id)];
  PayAndSave(price, MoneyMovementCatalog::TypeUpgrade, kSpecializationSuffix, [&] {
    // The price paid is kept until the change ends, because a refund, the reversal record and the
    // capitalization all use it.
    _currentSpecializationPrice = price;
    StartUpgradeTimer();
  });
}

void MyAutoRepairCompany::CompleteUpgrade() {
  // The record has to be built before the assignment below: it stores the old specialization,
  // which ReduceCompanyUpgrade puts back on a reversal.
  if (PiggyBankService->IsNeedToAddRecords())
    PiggyBankService->AddCompanyChange(std::make_shared<AutoRepairUpgradeRecord>(
        TimerStartTime, TimerStartTime + TimerDuration, CompanyID, _currentSpecializationPrice,
        static_cast<int>(Specialization), AutoRepairUpgradeType::SpecializationUpgrade));
  Specialization = RequestedSpecialization;
  ReportQuestUpgrade();
  Capitalization += _currentSpecializationPrice;
  // Cleared last, after the record and the capitalization have used it.
  _currentSpecializationPrice = 0;
}

// Ends the change the same way as UpdateTimers does when the time has run out. Without the check,
// a late call would complete a change that is not running.
void MyAutoRepairCompany::SkipChangeSpecializationTimer() {
  if (!IsTimerRunning) return;
  IsTimerRunning = false;
  CompleteUpgrade();
  FireTimerSignal(SignalNames::COMPANY_TIMER_COMPLETED, CompanyID);
}

// The level plays no part: the duration comes from the option chosen last.
void MyAutoRepairCompany::SetUpgradeData(int /*level*/) { _minutesForTimer = _currentExpandTime; }

// ---- Service and showroom expansions: one routine each, over the fields of either

const MyAutoRepairCompany::Expansion MyAutoRepairCompany::kServiceExpansion{
    &MyAutoRepairCompany::TimerStartTimeInService,     &MyAutoRepairCompany::ServiceTimerDuration,
    &MyAutoRepairCompany::IsTimerRunningInService,     &MyAutoRepairCompany::ServiceCapacity,
    &MyAutoRepairCompany::CurrentServiceImproveId,     &MyAutoRepairCompany::_currentServiceImprovingPrice,
    &MyAutoRepairCompany::_currentServicePlacesForImproving, &MyAutoRepairCompany::_expandingServiceTimes,
    &AutoRepairConfig::IncreaseServicePrice,           &AutoRepairConfig::QuantityPlacesForAddInService,
    kServiceSuffix,                                    AutoRepairUpgradeType::ServiceUpgrade,
    &SignalNames::SERVICE_TIMER_COMPLETED};
// Pairs up entry by entry with the service description above. The shared routines reach the
// business's fields only through these pointers, so a service member left in this table would make
// a showroom expansion change the service.
const MyAutoRepairCompany::Expansion MyAutoRepairCompany::kShowroomExpansion{
    &MyAutoRepairCompany::TimerStartTimeInShowroom,    &MyAutoRepairCompany::ShowroomTimerDuration,
    &MyAutoRepairCompany::IsTimerRunningInShowroom,    &MyAutoRepairCompany::CarShowroomCapacity,
    &MyAutoRepairCompany::CurrentShowroomImproveId,    &MyAutoRepairCompany::_currentShowroomImprovingPrice,
    &MyAutoRepairCompany::_currentShowroomPlacesForImproving, &MyAutoRepairCompany::_expandingCarShowroomTimes,
    &AutoRepairConfig::IncreaseShowroomPrice,          &AutoRepairConfig::QuantityPlacesForAddInShowroom,
    kShowroomSuffix,                                   AutoRepairUpgradeType::ShowroomUpgrade,
    &SignalNames::SHOWROOM_TIMER_COMPLETED};

void MyAutoRepairCompany::SetServiceImprovingData(int id) { SetImprovingData(kServiceExpansion, id); }
void MyAutoRepairCompany::StartServiceImproving(int id) { StartImproving(kServiceExpansion, id); }
// SkipImproving does not test the running flag itself. The chosen option stays set after an
// expansion, so an unguarded second call would add its places again.
void MyAutoRepairCompany::SkipServiceImprovingTimer() {
  if (IsTimerRunningInService) SkipImproving(kServiceExpansion);
}
void MyAutoRepairCompany::SetShowroomImprovingData(int id) { SetImprovingData(kShowroomExpansion, id); }
void MyAutoRepairCompany::StartShowroomImproving(int id) { StartImproving(kShowroomExpansion, id); }
// Guarded for the same reason as the service's skip: a call without a running expansion would
// enlarge the showroom for free.
void MyAutoRepairCompany::SkipShowroomImprovingTimer() {
  if (IsTimerRunningInShowroom) SkipImproving(kShowroomExpansion);
}

// Selects an option without paying for it. The time goes into _currentExpandTime, which the
// service, the showroom and the specialization share, so this should be the last selection made
// before StartImproving reads it.
void MyAutoRepairCompany::SetImprovingData(const Expansion& e, int id) {
  const AutoRepairConfig* config = AutoRepairConfiguration();
  // A running expansion keeps the option it was started with.
  if (!config || this->*e.running || !IsOption(this->*e.times, id)) return;
  this->*e.improveId = id;
  _currentTimeId = id;
  _currentExpandTime = (this->*e.times)[static_cast<size_t>(id)];
  this->*e.places = AutoRepairConfig::At(config->*e.quantities, id);
  SetUpgradeData(CompanyLevel);
}

void MyAutoRepairCompany::StartImproving(const Expansion& e, int id) {
  const AutoRepairConfig* config = AutoRepairConfiguration();
  // The id must be the one selected before, so that price and added places belong to the same
  // option.
  if (!config || this->*e.running || !IsOption(config->*e.prices, id) || this->*e.improveId != id) return;
  const float price = (config->*e.prices)[static_cast<size_t>(id)];
  PayAndSave(price, MoneyMovementCatalog::TypeUpgrade, e.suffix, [&] {
    // These fields are set inside the callback so that the running timer is saved together with
    // its payment; the duration is in minutes.
    this->*e.price = price;
    this->*e.start = Now();
    this->*e.duration = TimeSpan::FromMinutes(_currentExpandTime);
    this->*e.running = true;
  });
}

// Completes an expansion, whether its time ran out or was skipped; callers make sure that it is
// running.
void MyAutoRepairCompany::SkipImproving(const Expansion& e) {
  this->*e.running = false;
  // This is the planned end, even if the expansion is skipped earlier.
  const DateTime end = this->*e.start + this->*e.duration;
  // The record takes the capacity from before the increase. With 4 places and an option of 2, it
  // stores 4 and the capacity becomes 6; a reversal then sets it back to 4.
  if (PiggyBankService->IsNeedToAddRecords())
    PiggyBankService->AddCompanyChange(std::make_shared<AutoRepairUpgradeRecord>(
        this->*e.start, end, CompanyID, this->*e.price, this->*e.capacity, e.type));
  if (const AutoRepairConfig* config = AutoRepairConfiguration())
    this->*e.capacity += AutoRepairConfig::At(config->*e.quantities, this->*e.improveId);
  // Passes the planned end, which ReportQuestUpgradeAt limits to the present.
  ReportQuestUpgradeAt(end);
  Capitalization += this->*e.price;
  this->*e.price = 0;
  this->*e.places = 0;
  FireTimerSignal(*e.signal, CompanyID);
}

// Cancels a running expansion and refunds its price, leaving the capacity as it was. If none is
// running it does nothing, so it can be called without checking first.
void MyAutoRepairCompany::StopImproving(const Expansion& e) {
  if (!(this->*e.running)) return;
  this->*e.running = false;
  Credit(this->*e.price, MoneyMovementCatalog::TypeRefund, e.suffix);
  this->*e.price = 0;
}

void MyAutoRepairCompany::ReportQuestUpgradeAt(DateTime end) const {
  // Takes the earlier of the two times. An expansion due at 12:30 but skipped at 12:10 is reported
  // at 12:10; one due at 12:30 and noticed at 14:00 after an absence is reported at 12:30.
  Quests::QuestEvents::Report(Quests::QuestActionType::UpgradeBusiness, 1, std::min(end, Now()));
}

// ---- Reversal and sale of the business

void MyAutoRepairCompany::ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord) {
  const auto* record = dynamic_cast<const AutoRepairUpgradeRecord*>(&companyUpgradeRecord);
  if (!record) return;
  Capitalization -= record->UpgradePrice;
  Credit(record->UpgradePrice, MoneyMovementCatalog::TypeRefund, kUpgradeSuffix);
  switch (record->AutoRepairUpgrade) {
    case AutoRepairUpgradeType::ShowroomUpgrade:
    case AutoRepairUpgradeType::ServiceUpgrade: {
      const Expansion& e =
          record->AutoRepairUpgrade == AutoRepairUpgradeType::ServiceUpgrade ? kServiceExpansion : kShowroomExpansion;
      // A newer expansion still in progress is refunded and stopped first; otherwise it would
      // later add its places on top of the restored capacity.
      StopImproving(e);
      // UpgradeCount holds the capacity before the upgrade, not the number of places added, so it
      // is assigned rather than subtracted.
      this->*e.capacity = record->UpgradeCount;
      FireTimerSignal(*e.signal, CompanyID);
      break;
    }
    case AutoRepairUpgradeType::SpecializationUpgrade:
      StopChangingSpecialization();
      // For this type the same field holds the former specialization as a number, which is
      // range-checked on the way back.
      Specialization = SpecializationOf(record->UpgradeCount);
      FireTimerSignal(SignalNames::COMPANY_TIMER_COMPLETED, CompanyID);
      break;
  }
}

// Each of the three calls does nothing if its timer is not running, so this pays back just the
// upgrades in progress, and calling it again pays nothing more.
void MyAutoRepairCompany::RefundUnfinishedUpgrades() {
  StopChangingSpecialization();
  StopImproving(kServiceExpansion);
  StopImproving(kShowroomExpansion);
}

void MyAutoRepairCompany::StopChangingSpecialization() {
  if (!IsTimerRunning) return;
  IsTimerRunning = false;
  Credit(_currentSpecializationPrice, MoneyMovementCatalog::TypeRefund, kUpgradeSuffix);
  // The price is cleared once it has been refunded, so it cannot be refunded or capitalized later.
  _currentSpecializationPrice = 0;
}

// ---- Badge, achievement, specialist

void MyAutoRepairCompany::CheckNotificationStatus(double /*value*/) { SetNotification(GetRepairedCars() > 0); }

void MyAutoRepairCompany::SetNotification(bool isActive) {
  // The flag is kept even if the business has no badge widgets; the rest needs both the icon and
  // the text.
  _isNotificationActive = isActive;
  if (!_notifiacationIcon || !_notificationText) return;
  _notifiacationIcon->gameObject().SetActive(isActive);
  _notificationText->SetText(std::to_string(GetRepairedCars()));
  RaiseNotificationChanged();
}

void MyAutoRepairCompany::CheckReachAchievementCurrentBusiness() {
  const AutoRepairConfig* config = AutoRepairConfiguration();
  // Stays silent below the required number and once the trophy is recorded as reached. As this
  // also runs after loading, a total that already meets the requirement is noticed then.
  if (!config || RepairedCars < config->RequaredNumOfRepairedCar ||
      _saveDataService->IsTrophyReached(TrophyType::Repair250CarsInAutoservice))
    return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::Repair250CarsInAutoservice));
}

// The base class handles the purchase first. For a mechanic, the net income and price text of each
// car and the pending sum contain the boost, so they are recomputed before the screen is
// refreshed.
void MyAutoRepairCompany::SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& args) {
  MyCompany::SignalBus_SpecialistPurchased(args);
  if (args.Value1 != IAP::IAPSpecialistsState::SpecialistType::Mechanic) return;
  for (CarInService* car : GetAllCars()) car->RefreshSpecialistPricing();
  PendingCalculation();
  if (Screens::AutoRepairScreen* screen = _autoRepairScreen.get()) screen->RefreshSpecialistPricing();
}

float MyAutoRepairCompany::GetCarSellPriceWithSpecialist(float baseSellPrice) const {
  // The boost is a fraction: at 0.25 a car worth 10000 sells for 12500. Callers pass the stored
  // price, which is without the boost, so it is applied once.
  return (1 + GetSpecialistBoost()) * baseSellPrice;
}

// ---- Counts

std::vector<const CarInMarket*> MyAutoRepairCompany::GetMarketFilteredList() const {
  // The pointers lead into MarketCarsList itself, which is what BuyNewCar expects. They must not
  // be kept across a purchase or a market refresh, since both change that list.
  std::vector<const CarInMarket*> shown;
  for (const CarInMarket& offer : MarketCarsList)
    if (offer.ServiceSpecialization == Specialization) shown.push_back(&offer);
  return shown;
}

// Skips references whose car no longer exists, so callers can use the pointers without testing
// them.
std::vector<CarInService*> MyAutoRepairCompany::GetAllCars() const {
  std::vector<CarInService*> cars;
  for (const auto* list : {&ServiceCarsList, &ShowroomCarsList})
    for (const engine::Ref<CarInService>& car : *list)
      if (car) cars.push_back(car.get());
  return cars;
}

int MyAutoRepairCompany::GetRepairingCars() const {
  return static_cast<int>(std::count_if(ServiceCarsList.begin(), ServiceCarsList.end(),
                                        [](const engine::Ref<CarInService>& c) { return c && c->IsRepairing; }));
}

// FinishRepair sets the pending flag again, so a repaired car that has not been moved yet is
// counted here as well as in GetRepairedCars.
int MyAutoRepairCompany::GetPendingCars() const {
  return static_cast<int>(std::count_if(ServiceCarsList.begin(), ServiceCarsList.end(),
                                        [](const engine::Ref<CarInService>& c) { return c && c->IsPending; }));
}

int MyAutoRepairCompany::GetRepairedCars() const {
  return static_cast<int>(std::count_if(ServiceCarsList.begin(), ServiceCarsList.end(),
                                        [](const engine::Ref<CarInService>& c) { return c && c->IsRepairComplete; }));
}

void MyAutoRepairCompany::RecountServiceCars() {
  CurrentCarsInPending = GetPendingCars();
  CurrentCarsInProgress = GetRepairingCars();
}

float MyAutoRepairCompany::CheckPercentage() {
  // Repairing and pending exclude each other and repaired cars count as pending, so this sum has
  // no car twice. With 4 places, 1 car under repair and 2 pending, the result is 3 / 4 * 100 = 75.
  const int used = GetRepairingCars() + GetPendingCars();
  // A service without places is full as soon as it holds a car.
  if (used == 0)
    PersentageCapacity = 0;
  else
    PersentageCapacity = ServiceCapacity > 0 ? static_cast<float>(used) / static_cast<float>(ServiceCapacity) * 100 : 100;
  return PersentageCapacity;
}

void MyAutoRepairCompany::PendingCalculation() {
  // Summed up from zero each time instead of being adjusted, so repeated calls do not inflate it.
  // The result is what selling the whole showroom would bring at the current boost.
  Pending = 0;
  for (const engine::Ref<CarInService>& car : ShowroomCarsList)
    if (car) Pending += GetCarSellPriceWithSpecialist(car->CurrentSellPrice);
}

std::string MyAutoRepairCompany::RemainingText(bool running, const Countdown& countdown) const {
  // An idle timer gives an empty text, so its stale start and duration are never shown.
  return running ? Extensions::TimeSpanExtensions::ToTimeFormat(countdown.Remaining(Now())) : std::string();
}

std::string MyAutoRepairCompany::GetRemainingTimeOfChangeSpecialization() const {
  return RemainingText(IsTimerRunning, {TimerStartTime, TimerDuration});
}

std::string MyAutoRepairCompany::GetRemainingTimeOfImprovingService() const {
  return RemainingText(IsTimerRunningInService, {TimerStartTimeInService, ServiceTimerDuration});
}

std::string MyAutoRepairCompany::GetRemainingTimeOfImprovingShowroom() const {
  return RemainingText(IsTimerRunningInShowroom, {TimerStartTimeInShowroom, ShowroomTimerDuration});
}

}  // namespace Companies
