/*
 * Runs one oil and gas business: wells bought with money raise its two productions, and
 * productions that meet the current contract's minimums let the player sign it at no cost. A
 * signed contract runs on a timer; its end or a skip completes the upgrade, and the level then
 * selects the next contract from the configuration. Changes to money, wells or contract end in
 * CheckNotificationStatus, which keeps the badge in step, and purchases and signings are saved at
 * once.
 */
#include "businesses/industrial/gas_oil/my_gas_and_oil_company.h"

#include <algorithm>

#include "core/format/time_span_extensions.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/countdown.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/log.h"

namespace Companies {

using base::DateTime;
using Services::MoneyMovementCatalog;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

constexpr std::string_view kWellsSource = "business_gas_oil_wells";

}  // namespace

// ---- Creation and restore

void MyGasAndOilCompany::Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) {
  const auto* gasOilConfig = dynamic_cast<const GasAndOilConfig*>(config);
  // A configuration of another kind leaves the business without one: the base setup and the
  // starting productions are both skipped.
  if (!gasOilConfig) {
    engine::Log::Warning("[MyGasAndOilCompany] an oil and gas business needs a GasAndOilConfig");
    CurrentConfig = nullptr;
    return;
  }
  MyCompany::Initialize(gasOilConfig, name, id, idForStars);
  CurrentGasProduction = gasOilConfig->GasProduction;
  CurrentOilProduction = gasOilConfig->OilProduction;
  SetIncreaseIncomeData(gasOilConfig);
  CheckNotificationStatus(WalletBalance());
}

bool MyGasAndOilCompany::InitializeFromData(const BusinessConfig* config, const SaveWrappers::GasOilData& data) {
  const auto* gasOilConfig = dynamic_cast<const GasAndOilConfig*>(config);
  // Refused before any field is changed, so a false result leaves the business as it was.
  if (!gasOilConfig) return false;
  RestoreGeneralBusinessData(gasOilConfig, data.BusinessData);
  // The saved terms go in before FinishRestore because at the highest level SetUpgradeData returns
  // early, and these values are then the ones that stay.
  CustomerName = data.CustomerName;
  GasMinRequared = data.GasMinRequared;
  OilMinRequared = data.OilMinRequared;
  CurrentGasProduction = data.CurrentGasProduction;
  CurrentOilProduction = data.CurrentOilProduction;
  // Below the highest level the configuration's contract replaces the saved one.
  FinishRestore();
  CheckReachAchievementMaxLevel();
  return true;
}

SaveWrappers::GasOilData MyGasAndOilCompany::ToSaveData() const {
  SaveWrappers::GasOilData data;
  data.BusinessData = ToGeneralBusinessData();
  data.CurrentGasProduction = CurrentGasProduction;
  data.CurrentOilProduction = CurrentOilProduction;
  data.CustomerName = CustomerName;
  data.GasMinRequared = GasMinRequared;
  data.OilMinRequared = OilMinRequared;
  // The running contract is not looked up by this id but by CompanyLevel.
  data.CurrentContractId = 0;
  return data;
}

// ---- Contracts

void MyGasAndOilCompany::SetUpgradeData(int level) {
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
  // bounds are reversed.
  CompanyLevel = std::clamp(level, 1, std::max(1, MaxLevel()));
  // The highest level has no contract, so the last one's customer, minimums and income stay in the
  // fields.
  if (CompanyLevel >= MaxLevel()) return;
  const GasAndOilConfig* config = GasAndOilConfiguration();
  const GasOilContract* contract = config ? config->ContractOf(CompanyLevel) : nullptr;
  if (!contract) {
    engine::Log::WarningFormat("[MyGasAndOilCompany] {0}: level {1} has no contract; the last one stays",
                               AnalyticsId(), CompanyLevel);
    return;
  }
  CustomerName = contract->CustomerName;
  GasMinRequared = contract->GasMinimumRequred;
  OilMinRequared = contract->OilMinimumRequred;
  _minutesForTimer = contract->UpgradeDurationInMinutes;
  IncreaseIncomeValue = contract->IncreaseIncomePerHour;
}

void MyGasAndOilCompany::StartUpgrade() {
  // The timer starts before the save, so that the record written next already holds the running
  // contract.
  StartUpgradeTimer();
  // Nothing is paid; the running contract is saved at once all the same, so a crash keeps it.
  if (_recordSaver) _recordSaver->SaveRecordOf(*this);
  CheckNotificationStatus(WalletBalance());
}

void MyGasAndOilCompany::TryToSignContract() {
  // A running contract is not signed again (that would restart its timer), and the highest level
  // has no contract to sign.
  if (IsTimerRunning || !HasContract()) return;
  if (!MeetsContractMinimums()) {
    engine::Log::Warning("Не достигнуты минимальные требования для заключения контракта.");
    return;
  }
  StartUpgrade();
  TryOfferSpecialist("energy_contract_signed");
}

void MyGasAndOilCompany::CompleteUpgrade() {
  const int before = CompanyLevel;
  MyCompany::CompleteUpgrade();
  const GasAndOilConfig* config = GasAndOilConfiguration();
  // Fires only on the step past the last contract. With 4 contracts, going from level 3 to 4 gives
  // 4 < 4 and stays silent, while 4 to 5 gives 4 < 5 and fires. The comparison with the level
  // before keeps a completion that raised nothing from firing again.
  if (CompanyLevel != before && config && config->Contracts.size() < static_cast<size_t>(CompanyLevel))
    SignalBus<EventArgs>::Fire(SignalNames::GAS_OIL_CONTRACTS_COMPLETED);
  CheckNotificationStatus(WalletBalance());
}

void MyGasAndOilCompany::SkipUpgradeTimer() {
  // Skipping a contract that does not run would hand out a level for nothing.
  if (!IsTimerRunning) return;
  // Cleared before completing, because CompleteUpgrade ends by refreshing the badge, which stays
  // off while a timer runs. The signal goes last, so its listeners find the completion already
  // done.
  IsTimerRunning = false;
  CompleteUpgrade();
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

// Rows count from 0 and levels from 1: row 0 reads the contract of level 1, and a row past the
// table adds 0.
float MyGasAndOilCompany::UpgradeIncomeStep(int row) const {
  const GasAndOilConfig* config = GasAndOilConfiguration();
  const GasOilContract* contract = config ? config->ContractOf(row + 1) : nullptr;
  return contract ? contract->IncreaseIncomePerHour : 0.0f;
}

std::string MyGasAndOilCompany::GetRemainingTime() const {
  if (!IsTimerRunning) return {};
  const Services::Countdown countdown{TimerStartTime, TimerDuration};
  return Extensions::TimeSpanExtensions::ToTimeFormat(countdown.Remaining(TimeService->CurrentTime()));
}

float MyGasAndOilCompany::GetContractProgress() const {
  // With no timer or a zero duration the bar counts as full; the check also keeps the division
  // below from a zero divisor.
  if (!IsTimerRunning || TimerDuration <= base::TimeSpan::Zero()) return 1;
  // 15 minutes into a 60 minute contract gives 0.25. The clamp holds the result at 0 if the clock
  // was set back before the start, and at 1 once the time is over.
  const double done = (TimeService->CurrentTime() - TimerStartTime).TotalMinutes() / TimerDuration.TotalMinutes();
  return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

// ---- Wells

MyGasAndOilCompany::WellOffer MyGasAndOilCompany::Well(WellType type) const {
  const GasAndOilConfig* config = GasAndOilConfiguration();
  if (!config) return {};
  switch (type) {
    case WellType::Gas:
      return {config->GasWellCost, config->GasIncreaseProduction};
    case WellType::Oil:
      return {config->OilWellCost, config->OilIncreaseProduction};
  }
  return {};
}

bool MyGasAndOilCompany::CheckCanBuyWells(double price) const { return _wallet && _wallet->CheckCanBuy(price); }

// Buys wells of the selected kind, all or none. The screen's count of -1, for a text with a minus,
// is refused here along with 0.
void MyGasAndOilCompany::BuyWells(int wellCount) {
  // No well is bought for nothing, nor more than one purchase allows.
  if (wellCount <= 0 || wellCount > kMaxWellsPerPurchase) {
    CheckNotificationStatus(WalletBalance());
    return;
  }
  const WellOffer well = Well(_selectedWellType);
  // 3 wells at 2500 each cost 7500, which reaches the wallet as a movement of -7500.
  const float total = well.cost * static_cast<float>(wellCount);
  const float production = well.production * static_cast<float>(wellCount);
  if (!CheckCanBuyWells(total)) {
    engine::Log::Warning("Wallet is empty");
    CheckNotificationStatus(WalletBalance());
    return;
  }
  {
    // The wells reach their file together with their payment: a crash keeps both or neither.
    Services::SaveDataService::TogetherScope together(*_saveDataService);
    // Capitalization and production change only once the wallet has accepted the payment, and both
    // saves must stay inside the scope above to be written together.
    if (_wallet->Spend(MoneyMovementCatalog::Immediate(-static_cast<double>(total), MoneyMovementCatalog::TypePurchase,
                                                       kWellsSource, MoneyMovementCatalog::CurrencyMoney))) {
      Capitalization += total;
      (_selectedWellType == WellType::Oil ? CurrentOilProduction : CurrentGasProduction) += production;
      if (_recordSaver) _recordSaver->SaveRecordOf(*this);
      _wallet->Save();
    }
  }
  CheckNotificationStatus(WalletBalance());
}

// ---- Badge and achievements

void MyGasAndOilCompany::CheckNotificationStatus(double /*value*/) {
  // The balance plays no part, as signing is free: the badge shows when a contract is there, is
  // not running and has its minimums met.
  SetNotification(HasContract() && !IsTimerRunning && MeetsContractMinimums());
}

void MyGasAndOilCompany::SignalBus_ChangeBalanceValue(const SignalArgs<double>& args) {
  CheckNotificationStatus(args.Value);
}

void MyGasAndOilCompany::CheckReachAchievementMaxLevel() {
  MyCompany::CheckReachAchievementMaxLevel();
  // Each restore of a business at the highest level comes through here, so without the trophy
  // check the achievement would be announced again on every load.
  if (!CurrentConfig || CompanyLevel != MaxLevel() || CurrentConfig->BusinessType != BusinessType::GasAndOil ||
      _saveDataService->IsTrophyReached(TrophyType::MaxLevelGasOilBusiness))
    return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::MaxLevelGasOilBusiness));
}

}  // namespace Companies
