/*
 * Runs a business in one of three variants chosen by IdForStars: variant 0 is handed to the base
 * methods, while 1 and 2 read their own price, income, level rows and minutes. Initialize sets up
 * a new business and InitializeFromData a saved one, and ToSaveData produces the record the latter
 * takes. SetUpgradeData prepares the offer for the current level, and CompleteUpgrade follows when
 * its timer ends or is skipped. MaxLevel and the table lookups depend on both CurrentConfig and
 * IdForStars.
 */
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"

#include <algorithm>

#include "core/format/time_span_extensions.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/time_service.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "platform/engine/log.h"

namespace Companies {

using base::TimeSpan;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

int MyStoreFabricSalonCompany::MaxLevel() const {
  const StoreFabricSalonSO* config = StoreFabricSalonConfig();
  return config ? config->MaxLevelForStars(IdForStars) : MyCompany::MaxLevel();
}

void MyStoreFabricSalonCompany::Initialize(const BusinessConfig* config, const std::string& name, int id,
                                           int idForStars) {
  const auto* sfs = dynamic_cast<const StoreFabricSalonSO*>(config);
  if (!sfs) {
    engine::Log::Warning("[MyStoreFabricSalonCompany] the configuration is not a StoreFabricSalonSO");
    return;
  }
  if (idForStars < 0 || idForStars > 2) {
    engine::Log::WarningFormat("[MyStoreFabricSalonCompany] star variant {0} does not exist", idForStars);
    return;
  }
  // Both refusals lie above the first assignment, so a refused call changes nothing. CurrentConfig
  // and IdForStars are set early because MaxLevel and SetUpgradeData read them.
  CurrentConfig = config;
  CompanyLevel = 1;
  IdForStars = idForStars;
  if (idForStars == 0) {
    MyCompany::Initialize(config, name, id, idForStars);
    BusinessType = sfs->BusinessType;
  } else {
    // Variants 1 and 2 do not pass through MyCompany::Initialize, so the setup is spelled out
    // here. A step added to the base method has to be added here as well if these variants need
    // it.
    SubscribeHandlers();
    BusinessType = sfs->BusinessType;
    CompanyID = id;
    UpdateLocalization();
    if (_companyImage) _companyImage->SetSprite(sfs->BusinessIcon);
    Capitalization = sfs->PriceForStars(idForStars);
    IncomePerHour = sfs->IncomeForStars(idForStars);
    UpdateIncomePerHourText();
    CompanyName = name;
    if (_name) _name->SetText(name);
    SetUpgradeData(1);
    UpdateSpecialistState();
  }
  SetIncreaseIncomeData(config);
  // Null gives a new business blank contract slots.
  InitActiveContracts(nullptr);
  CheckNotificationStatus(WalletBalance());
}

void MyStoreFabricSalonCompany::SetIncreaseIncomeData(const BusinessConfig* config) {
  const auto* sfs = dynamic_cast<const StoreFabricSalonSO*>(config);
  if (!sfs) {
    MyCompany::SetIncreaseIncomeData(config);
    return;
  }
  IsIncomeIncreased = false;
  // The income is the variant's own, so a boost and its end are both reckoned from the right base.
  BaseIncomePerHour = sfs->IncomeForStars(IdForStars);
  RaiseIncomeTimerDuration = TimeSpan::FromMinutes(sfs->RaiseIncomeTimerDuration);
  RecalculateIncome();
}

void MyStoreFabricSalonCompany::SetUpgradeData(int level) {
  const StoreFabricSalonSO* config = StoreFabricSalonConfig();
  if (!config) return;
  if (IdForStars == 0) {
    MyCompany::SetUpgradeData(level);
    return;
  }
  const auto* rows = config->LevelUpgradeForStars(IdForStars);
  const auto* minutes = config->UpgradesTimesForStars(IdForStars);
  if (!rows || !minutes) return;
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its upper
  // bound is below the lower one.
  CompanyLevel = std::clamp(level, 1, std::max(1, MaxLevel()));
  // The highest level has no further upgrade, so the previous price, step and minutes stay in
  // place. With a highest level of 5, levels 1 to 4 read rows 0 to 3 and level 5 stops here.
  if (CompanyLevel >= MaxLevel()) return;
  const auto index = static_cast<size_t>(CompanyLevel - 1);
  // A short table keeps the previous offer rather than inventing one.
  if (index >= rows->size() || index >= minutes->size()) return;
  UpgradePrice = (*rows)[index].UpgradePrice;
  IncreaseIncomeValue = (*rows)[index].IncreaseIncomeValue;
  _minutesForTimer = (*minutes)[index];
}

void MyStoreFabricSalonCompany::CheckReachAchievementMaxLevel() {
  MyCompany::CheckReachAchievementMaxLevel();
  if (CompanyLevel != MaxLevel() || BusinessType != Companies::BusinessType::Salon) return;
  // A restore runs this check too, so a salon saved at its highest level would fire the signal on
  // every load without this test.
  if (_saveDataService->IsTrophyReached(TrophyType::MaxLevelSalonBusiness)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::MaxLevelSalonBusiness));
}

void MyStoreFabricSalonCompany::SignalBus_ChangeBalanceValue(const SignalArgs<double>& args) {
  CheckNotificationStatus(args.Value);
}

const StoreFabricSalonLevel* MyStoreFabricSalonCompany::StarRow(int row) const {
  const StoreFabricSalonSO* config = StoreFabricSalonConfig();
  const auto* table = config ? config->LevelUpgradeForStars(IdForStars) : nullptr;
  if (!table || table->empty()) return nullptr;
  const int last = static_cast<int>(table->size()) - 1;
  if (row < 0 || row > last) {
    // With four rows, row -1 gives row 0 and row 9 gives row 3.
    const int nearest = std::clamp(row, 0, last);
    engine::Log::WarningFormat(
        "[MyStoreFabricSalonCompany] {0}: level row {1} is outside the table of {2} rows; row {3} is used",
        AnalyticsId(), row, table->size(), nearest);
    row = nearest;
  }
  // The result points into the configuration's own table, so it is valid only as long as that
  // table is.
  return &(*table)[static_cast<size_t>(row)];
}

// Two- and three-star businesses take back their own rows; one-star ones the base table's.
float MyStoreFabricSalonCompany::UpgradeIncomeStep(int row) const {
  if (IdForStars == 0) return MyCompany::UpgradeIncomeStep(row);
  const StoreFabricSalonLevel* level = StarRow(row);
  // Without a row the step is 0, so a reversal takes no income back.
  return level ? level->IncreaseIncomeValue : 0.0f;
}

std::optional<float> MyStoreFabricSalonCompany::TableStartIncome() const {
  const StoreFabricSalonSO* config = StoreFabricSalonConfig();
  // An empty optional means that no table is available, which differs from a start income of 0.
  if (!config) return std::nullopt;
  return config->IncomeForStars(IdForStars);
}

bool MyStoreFabricSalonCompany::InitializeFromData(const BusinessConfig* config,
                                                   const SaveWrappers::StoreFabricSalonData& data) {
  const auto* sfs = dynamic_cast<const StoreFabricSalonSO*>(config);
  if (!sfs) {
    engine::Log::Warning("[MyStoreFabricSalonCompany] restore needs a StoreFabricSalonSO configuration");
    return false;
  }
  RestoreGeneralBusinessData(config, data.BusinessData);
  IdForStars = data.IdForStars;
  BusinessType = sfs->BusinessType;
  InitActiveContracts(&data.ActiveContracts);
  FinishRestore();
  // This has to follow the assignments of IdForStars and BusinessType, because the check compares
  // against MaxLevel of the variant and looks at the kind.
  CheckReachAchievementMaxLevel();
  return true;
}

void MyStoreFabricSalonCompany::InitActiveContracts(
    const std::vector<SaveWrappers::ActiveContract>* contracts) {
  // Starting from blank slots drops whatever an earlier call left, so the method can be called
  // again.
  ActiveContracts.assign(ContractSlotCount, SaveWrappers::ActiveContract{});
  for (size_t i = 0; i < ActiveContracts.size(); ++i) {
    SaveWrappers::ActiveContract& slot = ActiveContracts[i];
    if (contracts && i < contracts->size()) {
      const SaveWrappers::ActiveContract& saved = (*contracts)[i];
      slot.IsRunning = saved.IsRunning;
      slot.DurationInSec = saved.DurationInSec;
      slot.IncomeFromContract = saved.IncomeFromContract;
      slot.TimerStartTime = saved.TimerStartTime;
      // The one saved duration fills both fields, and ToSaveData writes RemainingSeconds back
      // under DurationInSec.
      slot.RemainingSeconds = saved.DurationInSec;
    }
    // The owner is not taken from the saved slot; every slot, blank ones included, is tied to this
    // business.
    slot.Owner = this;
  }
}

std::string MyStoreFabricSalonCompany::GetRemainingTime() const {
  if (!IsTimerRunning) return "";
  // Duration less elapsed time: a 30-minute upgrade started 12 minutes ago gives 18 minutes.
  return Extensions::TimeSpanExtensions::ToTimeFormat(TimerDuration -
                                                      (TimeService->CurrentTime() - TimerStartTime));
}

float MyStoreFabricSalonCompany::UpgradeProgress() const {
  if (!IsTimerRunning || !TimeService) return 0;
  const double total = TimerDuration.TotalSeconds();
  // An upgrade without duration counts as done, which also avoids dividing by zero.
  if (total <= 0) return 1;
  const double done = (TimeService->CurrentTime() - TimerStartTime).TotalSeconds() / total;
  // 30 seconds into a 120-second upgrade gives 0.25. The clamp covers a clock earlier than the
  // start and an upgrade already overdue.
  return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

void MyStoreFabricSalonCompany::Update() {
  // The base runs first because its timer poll can end the upgrade, and the mark below should show
  // the state after that.
  MyCompany::Update();
  if (_upgradingGroup && _upgradingGroup->activeSelf() != IsTimerRunning) _upgradingGroup->SetActive(IsTimerRunning);
  if (_upgradingFill && IsTimerRunning) _upgradingFill->SetFillAmount(UpgradeProgress());
}

void MyStoreFabricSalonCompany::CompleteUpgrade() {
  // The level is noted beforehand because the base completion may leave it unchanged, and then no
  // specialist is offered.
  const int level = CompanyLevel;
  MyCompany::CompleteUpgrade();
  if (CompanyLevel > level) TryOfferSpecialist(IAP::UI::SpecialistOfferNames::BusinessUpgraded);
}

void MyStoreFabricSalonCompany::SkipUpgradeTimer() {
  // The flag is cleared before completing, and the signal goes out last so that listeners already
  // see the new level. Call it only while an upgrade runs, as that is not checked here.
  IsTimerRunning = false;
  CompleteUpgrade();
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

SaveWrappers::StoreFabricSalonData MyStoreFabricSalonCompany::ToSaveData() const {
  SaveWrappers::StoreFabricSalonData data;
  data.BusinessData = ToGeneralBusinessData();
  data.IdForStars = IdForStars;
  for (const SaveWrappers::ActiveContract& slot : ActiveContracts) {
    SaveWrappers::ActiveContract saved;
    saved.IsRunning = slot.IsRunning;
    saved.DurationInSec = slot.RemainingSeconds;
    saved.IncomeFromContract = slot.IncomeFromContract;
    saved.TimerStartTime = slot.TimerStartTime;
    data.ActiveContracts.push_back(saved);
  }
  // The kind is stored as a number, but InitializeFromData takes it from the configuration.
  data.BusinessType = static_cast<int>(BusinessType);
  return data;
}

}  // namespace Companies
