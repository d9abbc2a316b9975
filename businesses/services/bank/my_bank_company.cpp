/*
 * Runs the bank's income model during play, over absences and around upgrades, and moves its
 * figures to and from the save. In play, Update polls a routine that calls UpdateFinancialData:
 * one model step, the inherited recalculation, then the finance signal. The offline calculations
 * call CalculateNetIncome step by step instead and recalculate and signal once at the end. All of
 * them work on TotalFunds, CurrentMaxCapacity and BaseIncomePerHour, so a new capacity must be in
 * place before the step that should use it.
 */
#include "businesses/services/bank/my_bank_company.h"

#include <algorithm>
#include <vector>

#include "companies/offline_segments.h"
#include "core/format/time_span_extensions.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/countdown.h"
#include "core/time/time_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace Companies {

using base::DateTime;
using base::TimeSpan;
using Services::MoneyMovementCatalog;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

const TimeSpan kStep = TimeSpan::FromSeconds(MyBankCompany::BANK_UPDATE_DURATION_SECONDS);

// The signal carries no figures, so it is fired after the fields its listeners may read have been
// updated.
void FireUpdateFinance() { SignalBus<EventArgs>::Fire(SignalNames::UPDATE_FINANCE); }

}  // namespace

// ---- Lifecycle

void MyBankCompany::Start() {
  // The last callback captures this bank; the bank owns the routine, so the two go together.
  _bankRoutine = std::make_unique<Services::StepRoutine>([] { return engine::Time::GameTimeAsDouble(); },
                                                         [] { return BANK_UPDATE_DURATION_SECONDS; },
                                                         [this] { UpdateFinancialData(); });
  _bankRoutine->Start();
}

void MyBankCompany::Update() {
  MyCompany::Update();
  if (_bankRoutine) _bankRoutine->Poll();
}

// ---- Creation and restore

void MyBankCompany::Initialize(const BusinessConfig* config, const std::string& name, int id, int idForStars) {
  const auto* bankConfig = dynamic_cast<const BankConfig*>(config);
  if (!bankConfig) {
    engine::Log::Warning("[MyBankCompany] a bank needs a BankConfig");
    CurrentConfig = nullptr;
    return;
  }
  _bankConfig = bankConfig;
  MyCompany::Initialize(bankConfig, name, id, idForStars);
  // The model reads the funds, capacity and rates, so they are set before its first step, which
  // already adds one round of deposits to the price, up to the capacity.
  TotalFunds = bankConfig->Price;
  CurrentMaxCapacity = bankConfig->StartMaximumCapacity;
  DepositInterest = bankConfig->MinDepositInterestRate;
  LoanInterest = bankConfig->MinLoanInterestRate;
  UpdateFinancialData();
  SetIncreaseIncomeData(bankConfig);
}

void MyBankCompany::SetIncreaseIncomeData(const BusinessConfig* config) {
  IsIncomeIncreased = false;
  if (config) RaiseIncomeTimerDuration = TimeSpan::FromMinutes(config->RaiseIncomeTimerDuration);
  RecalculateIncome();
}

bool MyBankCompany::InitializeFromData(const BusinessConfig* config, const SaveWrappers::BankData& data) {
  const auto* bankConfig = dynamic_cast<const BankConfig*>(config);
  if (!bankConfig) return false;
  _bankConfig = bankConfig;
  RestoreGeneralBusinessData(bankConfig, data.BusinessData);
  // The model's result may be negative, and is then the base to keep: the income per hour holds
  // the boost and specialist shares on top of it.
  if (data.BusinessData.BaseIncomePerHour < 0) BaseIncomePerHour = data.BusinessData.BaseIncomePerHour;
  // The figures are taken as saved, with no model step here, so loading does not itself add
  // deposits.
  IsFirstAccept = data.IsFirstAccept;
  DepositInterest = data.DepositInterest;
  LoanInterest = data.LoanInterest;
  TotalFunds = data.CurrentTotalFunds;
  CurrentMaxCapacity = data.CurrentMaxCapacity;
  MaxCapacityAfterUpgrade = data.MaxCapacityAfterUpgrade;
  DepositsContribution = data.DepositsContribution;
  CreditCirculation = data.CreditCirculation;
  CreditIncome = data.CreditIncome;
  DepositorsMoney = data.DepositorsMoney;
  FinishRestore();
  CheckReachAchievementMaxLevel();
  return true;
}

// Mirrors InitializeFromData: a figure handled in just one of the two is lost over a save and
// load.
SaveWrappers::BankData MyBankCompany::ToSaveData() const {
  SaveWrappers::BankData data;
  data.BusinessData = ToGeneralBusinessData();
  data.DepositInterest = DepositInterest;
  data.LoanInterest = LoanInterest;
  data.CurrentTotalFunds = TotalFunds;
  data.CurrentMaxCapacity = CurrentMaxCapacity;
  data.MaxCapacityAfterUpgrade = MaxCapacityAfterUpgrade;
  data.DepositsContribution = DepositsContribution;
  data.CreditCirculation = CreditCirculation;
  data.CreditIncome = CreditIncome;
  data.DepositorsMoney = DepositorsMoney;
  data.IsFirstAccept = IsFirstAccept;
  return data;
}

// ---- The model

float MyBankCompany::CreditShare(float loanInterest) {
  if (loanInterest <= minRate) return maxCirculation;
  if (loanInterest >= maxRate) return minCirculation;
  // Halfway, at 9 %, the share is 1 - 1.8 / 3.6 * 0.3 = 0.85.
  return 1 - (loanInterest - minRate) / (maxRate - minRate) * (1 - minCirculation);
}

void MyBankCompany::CalculateNetIncome() {
  const float reserve = _bankConfig ? _bankConfig->MaxBankReserve : 0.0f;
  const float share = CreditShare(LoanInterest);
  // The rate enters twice, so doubling it brings four times the deposits: at 5 % and funds of
  // 1,000,000 a step adds 0.05 * 5 * 0.01095 * 1,000,000 = 2,737.5.
  DepositorsMoney = (DepositInterest / 100) * (DepositInterest * _depositStep * TotalFunds);
  float funds = TotalFunds + DepositorsMoney;
  // The cap applies to the stored funds too, so deposits beyond the capacity are dropped rather
  // than carried to a later step.
  if (funds > CurrentMaxCapacity) funds = CurrentMaxCapacity;
  TotalFunds = funds;
  DepositsContribution = (DepositInterest / 100) * funds;
  // A vault without capacity holds nothing back rather than dividing by zero.
  const float fullness = CurrentMaxCapacity > 0 ? funds / CurrentMaxCapacity : 0.0f;
  // The reserve is a percentage that grows with the vault's fullness. With a reserve of 20, a
  // share of 0.85 and funds of 500,000 in a vault of 1,000,000, the loans are 425,000 * 0.9 =
  // 382,500.
  CreditCirculation = (share * funds) * (1 - reserve * fullness / 100);
  CreditIncome = (LoanInterest / 100) * CreditCirculation;
  // Those loans at 9 % earn 34,425. Deposits at 5 % cost 25,000, leaving 9,425; at 12 % they cost
  // 60,000 and the result is -25,575.
  BaseIncomePerHour = CreditIncome - DepositsContribution;
}

void MyBankCompany::UpdateFinancialData() {
  CalculateNetIncome();
  RecalculateIncome();
  FireUpdateFinance();
}

// Stores the rates without a step, so the income keeps its old value until the model next runs.
void MyBankCompany::ChangeRates(float depositValue, float loanValue) {
  DepositInterest = depositValue;
  LoanInterest = loanValue;
}

// ---- Upgrade: the vault's expansion

void MyBankCompany::SetUpgradeData(int level) {
  // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
  CompanyLevel = std::clamp(level, 1, std::max(1, MaxLevel()));
  if (CompanyLevel >= MaxLevel() || !_bankConfig) return;
  // Rows count from 0 and levels from 1: at level 3, row 2 describes the upgrade to level 4.
  if (const BankUpgrading* row = _bankConfig->UpgradingRow(CompanyLevel - 1)) {
    UpgradePrice = row->UpgradePrice;
    MaxCapacityAfterUpgrade = row->MaximumCapacityAfterUpgrade;
    _minutesForTimer = row->UpgradeDurationInMinutes;
  }
}

void MyBankCompany::CompleteUpgrade() {
  if (CompanyLevel >= MaxLevel()) return;
  // Kept from before the base call, both to pick the row of the level being left and to tell
  // afterwards whether the level rose.
  const int level = CompanyLevel;
  const float baseIncome = BaseIncomePerHour;
  if (_bankConfig)
    if (const BankUpgrading* row = _bankConfig->UpgradingRow(level - 1))
      CurrentMaxCapacity = row->MaximumCapacityAfterUpgrade;
  MyCompany::CompleteUpgrade();
  IncreaseBaseIncome(baseIncome);
  CheckNotificationStatus(WalletBalance());
  CheckReachAchievementMaxLevel();
  if (CompanyLevel > level) TryOfferSpecialist("business_upgraded");
}

// The amount is ignored because each model step overwrites BaseIncomePerHour; an addition here
// would last only until the next one.
void MyBankCompany::IncreaseBaseIncome(float /*amount*/) { RecalculateIncome(); }

std::string MyBankCompany::GetRemainingTime() const {
  if (!IsTimerRunning) return "";
  return Extensions::TimeSpanExtensions::ToTimeFormat(
      Services::Countdown{TimerStartTime, TimerDuration}.Remaining(TimeService->CurrentTime()));
}

void MyBankCompany::SkipUpgradeTimer() {
  // Skipping a timer that does not run would hand out a level for nothing.
  if (!IsTimerRunning) return;
  // Cleared before the level-up, so a second call stops at the guard above.
  IsTimerRunning = false;
  CompleteUpgrade();
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

void MyBankCompany::Refund(float amount) const {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      MoneyMovementCatalog::Immediate(amount, MoneyMovementCatalog::TypeRefund,
                                      MoneyMovementCatalog::Business(AnalyticsId() + "_upgrade")));
}

void MyBankCompany::ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord) {
  if (IsTimerRunning) {
    IsTimerRunning = false;
    // Refunded before SetUpgradeData runs, which may replace UpgradePrice with the price for the
    // lower level.
    Refund(UpgradePrice);
  }
  const int toLevel = std::max(1, CompanyLevel - companyUpgradeRecord.UpgradeCount);
  CompanyLevel = toLevel;
  Capitalization -= companyUpgradeRecord.UpgradePrice;
  SetUpgradeData(CompanyLevel);
  // The funds restart from the purchase price in the vault of the level left.
  if (_bankConfig) {
    TotalFunds = _bankConfig->Price;
    CurrentMaxCapacity = _bankConfig->CapacityOfLevel(CompanyLevel);
  }
  Refund(companyUpgradeRecord.UpgradePrice);
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
  // Comes last because the step needs the restarted funds and the smaller capacity.
  UpdateFinancialData();
}

// ---- Badge, achievements, specialist

void MyBankCompany::CheckReachAchievementMaxLevel() {
  MyCompany::CheckReachAchievementMaxLevel();
  // Checked on restore and after an upgrade, so the recorded trophy is what stops the signal from
  // repeating.
  if (CompanyLevel != MaxLevel() || _saveDataService->IsTrophyReached(TrophyType::MaxLevelBankBusiness)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::MaxLevelBankBusiness));
}

void MyBankCompany::SignalBus_ChangeBalanceValue(const SignalArgs<double>& args) { CheckNotificationStatus(args.Value); }

void MyBankCompany::SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& args) {
  MyCompany::SignalBus_SpecialistPurchased(args);
  FireUpdateFinance();
}

// ---- Offline

int MyBankCompany::LevelAt(DateTime time) const {
  // An upgrade ending exactly at `time` counts: at level 3 with an end at 14:00, 13:59 gives 3 and
  // 14:00 gives 4. CompanyLevel itself stays as it is.
  return CompanyLevel + (IsTimerRunning && UpgradeEndTime() <= time ? 1 : 0);
}

void MyBankCompany::UpdateBankCapacityForOfflineTime(DateTime calculationTime) {
  if (_bankConfig) CurrentMaxCapacity = _bankConfig->CapacityOfLevel(LevelAt(calculationTime));
}

// Besides returning the income, this leaves the funds grown by the steps taken, so running it
// twice over one absence would add the deposits twice.
float MyBankCompany::CalculatePreciseOfflineIncome(DateTime exitTime, DateTime returnTime) {
  if (exitTime >= returnTime) return 0;
  std::vector<DateTime> boundaries;
  if (IsIncomeIncreased) boundaries.push_back(BoostEndTime());
  // A segment takes its capacity from its start, so the upgrade's end is passed as a boundary to
  // let the larger vault count from that moment.
  if (IsTimerRunning) boundaries.push_back(UpgradeEndTime());
  ResetOfflineBaseIncomeTracking();
  float sum = 0;
  for (const auto& [t1, t2] : OfflineSegments(exitTime, returnTime, std::move(boundaries))) {
    const float multiplier = GetIncomeMultiplierForPeriod(t1, t2);
    UpdateBankCapacityForOfflineTime(t1);
    // Whole steps only: 1,000 seconds give 5 steps, and the last 100 seconds are paid below
    // without a step of their own.
    auto steps = static_cast<int64_t>((t2 - t1).TotalSeconds() / BANK_UPDATE_DURATION_SECONDS);
    DateTime paidTo = t1;
    // Each step's rate pays the 180 seconds after it; a full vault steps no more.
    for (; steps > 0 && TotalFunds < CurrentMaxCapacity; --steps) {
      CalculateNetIncome();
      sum += multiplier * RegisterOfflineBaseEarning(paidTo, paidTo + kStep, BaseIncomePerHour);
      paidTo = paidTo + kStep;
    }
    // Pays what the loop left at the latest rate: the seconds short of a step, or the long rest of
    // the segment once the vault is full.
    sum += multiplier * RegisterOfflineBaseEarning(paidTo, t2, BaseIncomePerHour);
  }
  RecalculateIncome();
  FireUpdateFinance();
  return sum;
}

// Slices outside the paid window still step the model, so the funds grow over the whole absence.
// An upgrade ending inside a slice enlarges the vault from the next slice on.
float MyBankCompany::CalculateLimitedBankIncome(DateTime actualExitTime, DateTime paidStartTime, DateTime paidEndTime,
                                                DateTime actualReturnTime) {
  float sum = 0;
  for (DateTime start = actualExitTime; start < actualReturnTime; start = start + kStep) {
    const DateTime end = std::min(start + kStep, actualReturnTime);
    UpdateBankCapacityForOfflineTime(start);
    // A shorter last slice takes no step and is paid at the rate already reached.
    if (end - start == kStep && TotalFunds < CurrentMaxCapacity) CalculateNetIncome();
    const DateTime paidFrom = std::max(start, paidStartTime);
    const DateTime paidTo = std::min(end, paidEndTime);
    // Pays the overlap of slice and window: for a slice from 10:00 to 10:03 and a window opening
    // at 10:02, one minute. Without an overlap paidFrom is not before paidTo.
    if (paidFrom < paidTo)
      sum += GetIncomeMultiplierForPeriod(paidFrom, paidTo) *
             RegisterOfflineBaseEarning(paidFrom, paidTo, BaseIncomePerHour);
  }
  RecalculateIncome();
  FireUpdateFinance();
  return sum;
}

float MyBankCompany::CalculateLimitedOfflineIncome(DateTime actualExitTime, DateTime paidStartTime,
                                                   DateTime paidEndTime, DateTime actualReturnTime,
                                                   float /*countPiece*/) {
  ResetOfflineBaseIncomeTracking();
  if (actualExitTime >= actualReturnTime) return 0;
  const float income = CalculateLimitedBankIncome(actualExitTime, paidStartTime, paidEndTime, actualReturnTime);
  return SettleOfflineIncome(income, paidStartTime, paidEndTime);
}

}  // namespace Companies
