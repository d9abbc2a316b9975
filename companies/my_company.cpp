/*
 * Runs one owned business: its level, hourly income, upgrade and ad-boost timers, badge, and the
 * income earned while the player was away. A business starts through Initialize, or through
 * RestoreGeneralBusinessData followed by FinishRestore, once Construct has supplied the services.
 * Update then polls the two timers, and a finished upgrade goes through CompleteUpgrade, which
 * raises the base income and loads the next table row. BaseIncomePerHour is the income before
 * bonuses; RecalculateIncome derives IncomePerHour from it and must run after the base or a bonus
 * changes. Offline income is worked out apart from this, in time segments, and reaches
 * TotalEarning in SettleOfflineIncome.
 */
#include "companies/my_company.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "companies/offline_segments.h"
#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/iap/popups/specialist_info_popup.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "platform/base/strformat.h"
#include "platform/base/type_name.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace Companies {

using base::DateTime;
using base::TimeSpan;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

MyCompany::~MyCompany() = default;

// What is fetched with TryResolve may be absent, so each use of it below tests for null first. The
// time and piggy bank services are used without a test and have to be registered.
void MyCompany::Construct(di::Container& container) {
  _wallet = &container.Resolve<PlayerWallet>();
  _saveDataService = &container.Resolve<Services::SaveDataService>();
  TimeService = &container.Resolve<Services::TimeService>();
  PiggyBankService = &container.Resolve<Services::PiggyBank::PiggyBankService>();
  _boostState = container.TryResolve<IAP::IAPPermanentBoostState>();
  _specialistsState = container.TryResolve<IAP::IAPSpecialistsState>();
  _recordSaver = container.TryResolve<IBusinessRecordSaver>();
  _specialistInfoPopup = container.TryResolve<IAP::UI::SpecialistInfoPopup>();
  _specialistOfferPopup = container.TryResolve<IAP::UI::SpecialistOfferPopup>();
}

void MyCompany::Update() { UpdateTimers(); }

void MyCompany::OnDestroy() {
  UnsubscribeHandlers();
  if (ui::Button* button = _specialistButton.get()) button->onClick.RemoveListener(_specialistClickListener);
  _specialistClickListener = 0;
}

// Both Initialize and the restore come through here, so old subscriptions are dropped first;
// otherwise a second call would make each handler run twice.
void MyCompany::SubscribeHandlers() {
  UnsubscribeHandlers();
  _balanceSubscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE,
      [this](const SignalArgs<double>& args) { SignalBus_ChangeBalanceValue(args); });
  _specialistSubscription = SignalBus<SpecialistPurchasedArgs>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED,
      [this](const SpecialistPurchasedArgs& args) { SignalBus_SpecialistPurchased(args); });
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
}

// The handlers capture this, so they must be gone before the object is. The language listener is
// removed by hand, with 0 meaning none is registered, which makes repeated calls harmless.
void MyCompany::UnsubscribeHandlers() {
  _balanceSubscription.Reset();
  _specialistSubscription.Reset();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

double MyCompany::WalletBalance() const { return _wallet ? _wallet->BalanceValue() : 0.0; }

// ---- Levels and upgrades

int MyCompany::MaxLevel() const { return CurrentConfig ? CurrentConfig->MaxLevel : 1; }

// Gives null only without a configuration or with an empty table. A row outside the table falls
// back to the nearest one: with 9 rows, row 12 becomes row 8 and row -1 becomes row 0.
const UpgradeBusinessLevels* MyCompany::UpgradeRow(int row) const {
  if (!CurrentConfig || CurrentConfig->UpgradeBusinessInfo.empty()) return nullptr;
  const auto& table = CurrentConfig->UpgradeBusinessInfo;
  const int last = static_cast<int>(table.size()) - 1;
  if (row < 0 || row > last) {
    const int nearest = std::clamp(row, 0, last);
    engine::Log::WarningFormat(
        "[MyCompany] {0}: level row {1} is outside the table of {2} rows; row {3} is used", AnalyticsId(), row,
        table.size(), nearest);
    row = nearest;
  }
  return &table[static_cast<size_t>(row)];
}

// Loads price, income step and duration of the next upgrade. The level is held to 1..MaxLevel, and
// row level - 1 describes the step up from it: level 3 reads row 2. At the top level there is no
// next step, so the earlier values stay in place.
void MyCompany::SetUpgradeData(int level) {
  CompanyLevel = std::clamp(level, 1, std::max(1, MaxLevel()));
  if (CompanyLevel >= MaxLevel()) return;
  const int row = CompanyLevel - 1;
  if (const UpgradeBusinessLevels* levels = UpgradeRow(row)) {
    UpgradePrice = levels->UpgradePrice;
    IncreaseIncomeValue = levels->IncomeUpgrade;
    _minutesForTimer = CurrentConfig->UpgradeMinutes(static_cast<size_t>(row));
  }
}

bool MyCompany::CanUpgrade() const { return _wallet && _wallet->CheckCanBuy(UpgradePrice); }

// The sign gives the direction: an upgrade is passed as -price, a refund as a positive amount.
Services::MoneyMovementArgs MyCompany::MoneyMovement(std::string_view operationType, double signedAmount) const {
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceBusiness);
  part.SourceDetail1 = AnalyticsId();
  part.SourceDetail2 = std::string(operationType);
  part.SignedAmount = signedAmount;
  return Services::MoneyMovementArgs(part, false);
}

void MyCompany::FireMoneyMovement(std::string_view operationType, double signedAmount) const {
  SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                               MoneyMovement(operationType, signedAmount));
}

void MyCompany::StartUpgrade() {
  // The running upgrade and its price reach their files together: a crash keeps both or neither.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  const double price = UpgradePrice;
  // Paying comes before the timer: if the wallet is missing or refuses, the method leaves with no
  // upgrade started and no record saved.
  if (!_wallet || !_wallet->Spend(MoneyMovement(Services::MoneyMovementCatalog::TypeUpgrade, -price))) return;
  StartUpgradeTimer();
  if (_recordSaver) _recordSaver->SaveRecordOf(*this);
  _wallet->Save();
  // The timer now runs, so this turns the badge off even if the balance would cover another
  // upgrade.
  CheckNotificationStatus(WalletBalance());
}

void MyCompany::StartUpgradeTimer() {
  TimerStartTime = TimeService->CurrentTime();
  TimerDuration = TimeSpan::FromMinutes(_minutesForTimer);
  IsTimerRunning = true;
}

void MyCompany::UpdateTimers() {
  if (IsTimerRunning) CheckUpgradeTimer();
  if (IsIncomeIncreased) CheckBoostTimer();
}

// Level, base income and capitalization need no undoing, because a running upgrade changes them
// only when it completes.
void MyCompany::CancelRunningUpgrade() {
  IsTimerRunning = false;
  FireMoneyMovement(Services::MoneyMovementCatalog::TypeRefund, CancelledUpgradeRefund());
}

// A start later than now means the clock was set back, and the upgrade is cancelled with a refund.
// Otherwise it completes once nothing remains: started at 12:00 for 30 minutes, it returns at
// 12:20 with 10 minutes left and completes at 12:30. The completion signal is sent in both cases.
void MyCompany::CheckUpgradeTimer() {
  const DateTime now = TimeService->CurrentTime();
  if (TimerStartTime > now) {
    CancelRunningUpgrade();
  } else {
    if (TimerDuration - (now - TimerStartTime) > TimeSpan::Zero()) return;
    // Cleared before CompleteUpgrade, whose badge check would otherwise still see a running timer
    // and keep the badge off.
    IsTimerRunning = false;
    CompleteUpgrade();
  }
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

// The order matters: the piggy bank record, the income step and the capitalization all need the
// values of the upgrade just finished, and SetUpgradeData then overwrites them with those of the
// next one. The badge is checked after that, against the new price.
void MyCompany::CompleteUpgrade() {
  if (CompanyLevel >= MaxLevel()) return;
  if (PiggyBankService->IsNeedToAddRecords()) {
    PiggyBankService->AddCompanyChange(std::make_shared<Services::PiggyBank::CompanyUpgradeRecord>(
        TimerStartTime, UpgradeEndTime(), CompanyID, UpgradePrice, 1));
  }
  IncreaseBaseIncome(IncreaseIncomeValue);
  UpdateLevel();
  UpdateCapitalization(UpgradePrice);
  SetUpgradeData(CompanyLevel);
  CheckNotificationStatus(WalletBalance());
  CheckReachAchievementMaxLevel();
  ReportQuestUpgrade();
}

void MyCompany::CheckReachAchievementMaxLevel() {
  // Skipped once the trophy is recorded as reached, so further businesses at their top level don't
  // signal it again.
  if (CompanyLevel != MaxLevel() || _saveDataService->IsTrophyReached(TrophyType::MaxLevelAnyBusiness)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT,
                                          SignalArgs<TrophyType>(TrophyType::MaxLevelAnyBusiness));
}

// An upgrade that ended while the player was away is reported at its own end time, not at the
// moment of return; the minimum also keeps the time from lying in the future.
void MyCompany::ReportQuestUpgrade() {
  Quests::QuestEvents::Report(Quests::QuestActionType::UpgradeBusiness, 1,
                              std::min(UpgradeEndTime(), TimeService->CurrentTime()));
}

// Takes back finished upgrades listed in a piggy bank record. A running upgrade is cancelled and
// refunded first, since its price and step belong to the level about to be left.
void MyCompany::ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& companyUpgradeRecord) {
  if (IsTimerRunning) CancelRunningUpgrade();
  const int fromLevel = CompanyLevel;
  int toLevel = fromLevel - companyUpgradeRecord.UpgradeCount;
  if (toLevel < 1) {
    engine::Log::WarningFormat("[MyCompany] {0}: undoing {1} upgrades at level {2} stops at level 1",
                               AnalyticsId(), companyUpgradeRecord.UpgradeCount, fromLevel);
    toLevel = 1;
  }
  // Row i is the upgrade from level i + 1, so going down from fromLevel to toLevel undoes rows
  // toLevel - 1 .. fromLevel - 2.
  for (int row = toLevel - 1; row <= fromLevel - 2; ++row) BaseIncomePerHour -= UpgradeIncomeStep(row);
  CompanyLevel = toLevel;
  Capitalization -= companyUpgradeRecord.UpgradePrice;
  SetUpgradeData(CompanyLevel);
  RecalculateIncome();
  FireMoneyMovement(Services::MoneyMovementCatalog::TypeRefund, companyUpgradeRecord.UpgradePrice);
  SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

float MyCompany::UpgradeIncomeStep(int row) const {
  const UpgradeBusinessLevels* levels = UpgradeRow(row);
  return levels ? levels->IncomeUpgrade : 0.0f;
}

// ---- Creation and restore

void MyCompany::Initialize(const BusinessConfig* config, const std::string& name, int id, int /*idForStars*/) {
  SubscribeHandlers();
  CurrentConfig = config;
  CompanyID = id;
  CompanyLevel = 1;
  UpdateLocalization();
  if (_companyImage && config) _companyImage->SetSprite(config->BusinessIcon);
  BaseIncomePerHour = config ? config->PassiveIncome : 0.0f;
  RecalculateIncome();
  CompanyName = name;
  if (_name) _name->SetText(name);
  Capitalization = config ? config->Price : 0.0f;
  SetUpgradeData(1);
  CheckNotificationStatus(WalletBalance());
  UpdateSpecialistState();
}

// Ends a running boost and returns the base income to the configured starting value, so income
// steps gained from upgrades are dropped. Without a configuration only the boost is cleared.
void MyCompany::SetIncreaseIncomeData(const BusinessConfig* config) {
  IsIncomeIncreased = false;
  if (config) {
    BaseIncomePerHour = config->PassiveIncome;
    RaiseIncomeTimerDuration = TimeSpan::FromMinutes(config->RaiseIncomeTimerDuration);
  }
  RecalculateIncome();
}

GeneralBusinessData MyCompany::ToGeneralBusinessData() const {
  GeneralBusinessData data;
  data.CompanyName = CompanyName;
  data.IncomePerHour = IncomePerHour;
  data.CompanyLevel = CompanyLevel;
  data.UpgradePrice = UpgradePrice;
  data.IncreaseIncomeValue = IncreaseIncomeValue;
  data.TotalEarning = TotalEarning;
  data.Capitalization = Capitalization;
  data.SellPrice = SellPrice;
  data.TimerStartTime = TimerStartTime.UnixSeconds();
  data.TimerDuration = TimerDuration.Microseconds() / 1'000'000;
  data.IsTimerRunning = IsTimerRunning;
  data.CompanyID = CompanyID;
  data.BaseIncomePerHour = BaseIncomePerHour;
  data.IsIncomeIncreased = IsIncomeIncreased;
  data.RaiseTimerStartTime = RaiseTimerStartTime.UnixSeconds();
  data.RaiseIncomeTimerDuration = RaiseIncomeTimerDuration.Microseconds() / 1'000'000;
  return data;
}

// First half of a restore: it only takes over the stored values. Texts, the level limit and the
// data of the next upgrade wait for FinishRestore, which has to follow.
void MyCompany::RestoreGeneralBusinessData(const BusinessConfig* config, const GeneralBusinessData& data) {
  SubscribeHandlers();
  CurrentConfig = config;
  IncomePerHour = data.IncomePerHour;
  TotalEarning = data.TotalEarning;
  CompanyLevel = data.CompanyLevel;
  UpgradePrice = data.UpgradePrice;
  IncreaseIncomeValue = data.IncreaseIncomeValue;
  Capitalization = data.Capitalization;
  SellPrice = data.SellPrice;
  IsTimerRunning = data.IsTimerRunning;
  CompanyID = data.CompanyID;
  CompanyName = data.CompanyName;
  IsIncomeIncreased = data.IsIncomeIncreased;
  // A start after now (the clock went back since) restarts the full duration from now.
  const DateTime now = TimeService->CurrentTime();
  TimerStartTime = std::min(DateTime::FromUnixSeconds(data.TimerStartTime), now);
  TimerDuration = TimeSpan::FromSeconds(static_cast<double>(data.TimerDuration));
  // Data without a base income falls back to the full hourly income. That figure may contain
  // bonuses; FinishRestore cuts it down where the table gives a limit.
  BaseIncomePerHour = data.BaseIncomePerHour > 0 ? data.BaseIncomePerHour : data.IncomePerHour;
  RaiseTimerStartTime = data.RaiseTimerStartTime <= 0 ? DateTime::MinValue()
                                                      : DateTime::FromUnixSeconds(data.RaiseTimerStartTime);
  // The boost length comes from the current configuration, not from the stored duration.
  RaiseIncomeTimerDuration = TimeSpan::FromMinutes(config ? config->RaiseIncomeTimerDuration : 0.0f);
}

// Second half of a restore. Where a starting income is known, the base income may not exceed that
// start plus the steps of the levels reached. With a start of 100 and steps of 20 and 30, level 3
// allows 150: a stored 200 becomes 150 and sets _incomeHeldOnRestore, while a lower value is kept.
void MyCompany::FinishRestore() {
  _incomeHeldOnRestore = false;
  if (const std::optional<float> start = TableStartIncome()) {
    CompanyLevel = std::clamp(CompanyLevel, 1, std::max(1, MaxLevel()));
    float highest = *start;
    for (int row = 0; row + 1 < CompanyLevel; ++row) highest += UpgradeIncomeStep(row);
    // Single-precision running sums differ from this one in the last places.
    if (!(BaseIncomePerHour <= highest * 1.0001f)) {
      BaseIncomePerHour = highest;
      _incomeHeldOnRestore = true;
    }
  }
  UpdateLocalization();
  if (_companyImage && CurrentConfig) _companyImage->SetSprite(CurrentConfig->BusinessIcon);
  if (_name) _name->SetText(CompanyName);
  RecalculateIncome();
  // Below the top level, the stored price and income step give way to those in the table, and the
  // upgrade duration, which is not stored, is filled in.
  SetUpgradeData(CompanyLevel);
  CheckNotificationStatus(WalletBalance());
}

// ---- Income

float MyCompany::GetSpecialistBoost() const {
  if (!CurrentConfig || !_specialistsState) return 0;
  return _specialistsState->GetMultiplierForBusiness(CurrentConfig->BusinessType);
}

float MyCompany::CalculateIncomeWithCompanyBoosts(float baseIncome) const {
  return baseIncome * GetSpecialistBoost() + baseIncome + (IsIncomeIncreased ? baseIncome : 0.0f);
}

// Bonuses are added, not multiplied together: a base of 100 with a specialist share of 0.5 and the
// ad boost gives 100 + 50 + 100 = 250, not 300. Starting from the base each time keeps repeated
// calls from compounding.
void MyCompany::RecalculateIncome() {
  const float b = BaseIncomePerHour;
  IncomePerHour = b + b * GetSpecialistBoost() + (IsIncomeIncreased ? b : 0.0f);
  UpdateIncomePerHourText();
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_BUSINESS_INCOME);
}

void MyCompany::IncreaseBaseIncome(float amount) {
  BaseIncomePerHour += amount;
  RecalculateIncome();
}

void MyCompany::UpdateIncomePerHourText() {
  if (_incomePerHour)
    _incomePerHour->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(IncomePerHour, "N2", "$"));
}

// Books one part of an hour's income: at 3600 per hour and 60 parts, each call adds 60. A count of
// zero or less adds nothing, which also avoids dividing by zero.
void MyCompany::UpdateIncomeForAllTime(int pieceCount) {
  if (pieceCount > 0) TotalEarning += IncomePerHour / static_cast<float>(pieceCount);
}

void MyCompany::UpdateLocalization() {
  if (CurrentConfig && _companyType)
    _companyType->SetText(loc::Localization::Current().GetText(CurrentConfig->CompanyType));
}

void MyCompany::SignalBus_SpecialistPurchased(const SpecialistPurchasedArgs& /*args*/) {
  RecalculateIncome();
  UpdateSpecialistState();
}

bool MyCompany::TryGetSpecialistConfig(IAP::IAPSpecialistsState::ConfigPtr& config) const {
  config = nullptr;
  return CurrentConfig && _specialistsState &&
         _specialistsState->TryGetSpecialistConfigForBusiness(CurrentConfig->BusinessType, config);
}

// Can be called repeatedly: the old click listener is removed before a new one is added, so one
// click opens one popup. The button is hidden first and shown again only if a specialist is found
// for this kind of business.
void MyCompany::UpdateSpecialistState() {
  if (!_specialistButton) return;
  _specialistButton->onClick.RemoveListener(_specialistClickListener);
  _specialistClickListener = _specialistButton->onClick.AddListener([this] { OpenSpecialistPopup(); });
  _specialistButton->gameObject().SetActive(false);
  IAP::IAPSpecialistsState::ConfigPtr specialist;
  if (!TryGetSpecialistConfig(specialist) || !specialist) return;
  if (_specialistAvatar) _specialistAvatar->SetSprite(specialist->Avatar);
  _specialistButton->gameObject().SetActive(true);
}

void MyCompany::OpenSpecialistPopup() {
  IAP::IAPSpecialistsState::ConfigPtr specialist;
  IAP::UI::SpecialistInfoPopup* popup = _specialistInfoPopup.get();
  if (!popup || !_specialistButton || !TryGetSpecialistConfig(specialist)) return;
  popup->Open(specialist, _specialistButton->rectTransform());
}

// Shows the plain base income and what the specialist adds to it, leaving the ad boost out: a base
// of 1000 with a share of 0.5 shows 1000 and 500.
void MyCompany::OpenBusinessSpecialistPopup(engine::RectTransform* anchor) {
  const float base = BaseIncomePerHour;
  const float withSpecialist = base + base * GetSpecialistBoost();
  OpenBusinessSpecialistPopup(anchor, "Specialists.Popup.IncomePerHour",
                              {Extensions::FormatUtility::FormatWithMetricSuffix(base, "N2", "$"),
                               Extensions::FormatUtility::FormatWithMetricSuffix(withSpecialist - base, "N2", "$")});
}

void MyCompany::OpenBusinessSpecialistPopup(engine::RectTransform* anchor, const std::string& detailsLocalizationKey,
                                            std::vector<std::string> detailsArguments) {
  IAP::IAPSpecialistsState::ConfigPtr specialist;
  IAP::UI::SpecialistInfoPopup* popup = _specialistInfoPopup.get();
  if (!popup || !anchor || !TryGetSpecialistConfig(specialist)) return;
  popup->OpenForBusiness(specialist, anchor, detailsLocalizationKey, std::move(detailsArguments));
}

void MyCompany::TryOfferSpecialist(const std::string& triggerId) {
  IAP::UI::SpecialistOfferPopup* popup = _specialistOfferPopup.get();
  if (!popup || !CurrentConfig) return;
  popup->TryShowForBusiness(CurrentConfig->BusinessType, CurrentConfig->GetBusinessNameForEvent(), triggerId, true);
}

std::string MyCompany::AnalyticsId() const {
  if (CurrentConfig)
    return base::StrFormat("{0}_{1}", std::string(CurrentConfig->GetBusinessNameForEvent()), CompanyID);
  std::string name = base::TypeNameOf(*this);
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return base::StrFormat("{0}_{1}", name, CompanyID);
}

// ---- Badge

void MyCompany::CheckNotificationStatus(double value) {
  SetNotification(CompanyLevel != MaxLevel() && !IsTimerRunning && value >= UpgradePrice);
}

void MyCompany::SetNotification(bool isActive) {
  _isNotificationActive = isActive;
  if (!_notifiacationIcon || !_notificationText) return;
  _notifiacationIcon->gameObject().SetActive(isActive);
  _notificationText->SetText("1");
  RaiseNotificationChanged();
}

// ---- Doubled-income ad boost

DateTime MyCompany::BoostEndTime() const {
  return IsIncomeIncreased ? RaiseTimerStartTime + RaiseIncomeTimerDuration : DateTime::MinValue();
}

bool MyCompany::IsBoostActive() const {
  return IsIncomeIncreased && TimeService->CurrentTime() < BoostEndTime();
}

// A boost still running is neither extended nor restarted. One whose time is up but whose flag is
// not yet cleared can be replaced by a new one.
void MyCompany::OnAdBoostIncome() {
  if (IsBoostActive()) return;
  IsIncomeIncreased = true;
  RaiseTimerStartTime = TimeService->CurrentTime();
  RecalculateIncome();
}

void MyCompany::CompleteAdBoostIncome() {
  IsIncomeIncreased = false;
  RecalculateIncome();
}

void MyCompany::CheckBoostTimer() {
  const TimeSpan remaining = RaiseIncomeTimerDuration - (TimeService->CurrentTime() - RaiseTimerStartTime);
  if (remaining > TimeSpan::Zero()) return;
  IsIncomeIncreased = false;
  CompleteAdBoostIncome();
  SignalBus<SignalArgs<int>>::Fire(SignalNames::BOOST_INCOME_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
}

// ---- Offline income

void MyCompany::SetCompaniesIncomeBoostWindow(DateTime startTime, DateTime endTime) {
  _companiesBoostStart = startTime;
  _companiesBoostEnd = endTime;
}

void MyCompany::ResetOfflineBaseIncomeTracking() {
  LastOfflineBaseIncome = 0;
  LastOfflineBaseIncomeInsideCompaniesBoostWindow = 0;
}

// The totals are cleared first because RegisterOfflineBaseEarning adds to them, and
// SettleOfflineIncome then reads the base total to work out the specialist's share.
float MyCompany::CalculateOfflineIncome(DateTime exitTime, DateTime currentTime, float /*countPiece*/,
                                        std::optional<DateTime> /*actualReturnTime*/) {
  ResetOfflineBaseIncomeTracking();
  return SettleOfflineIncome(CalculatePreciseOfflineIncome(exitTime, currentTime), exitTime, currentTime);
}

// The specialist's share is taken from the base earnings, not from the income already doubled by
// an ad boost: income 300 on a base of 200 with a share of 0.5 becomes 400. A card multiplier of 1
// adds another 200 to the first amount in the piggy bank record, 600, but not to TotalEarning or
// the returned 400.
float MyCompany::SettleOfflineIncome(float income, DateTime start, DateTime end) {
  income += LastOfflineBaseIncome * GetSpecialistBoost();
  TotalEarning += income;
  if (PiggyBankService->IsNeedToAddRecords()) {
    const float cardMultiplier = _boostState ? _boostState->CurrentBoostMultiplier() : 0.0f;
    PiggyBankService->AddCompanyChange(std::make_shared<Services::PiggyBank::CompanyIncomeRecord>(
        start, end, CompanyID, income + LastOfflineBaseIncome * cardMultiplier, income));
  }
  return income;
}

// Pays for the limited interval only; the actual exit time has no effect on the result.
float MyCompany::CalculateLimitedOfflineIncome(DateTime /*actualExitTime*/, DateTime paidStartTime,
                                               DateTime paidEndTime, DateTime actualReturnTime,
                                               float countPiece) {
  return CalculateOfflineIncome(paidStartTime, paidEndTime, countPiece, actualReturnTime);
}

// Counts a running upgrade as finished from its end time on, without completing it: with a base of
// 100 and a step of 20, times before the end give 100 and the end itself gives 120.
float MyCompany::GetBaseIncomeAtTime(DateTime time) const {
  return IsTimerRunning && UpgradeEndTime() <= time ? BaseIncomePerHour + IncreaseIncomeValue
                                                    : BaseIncomePerHour;
}

// The end of the boost and the end of the upgrade are the moments when the hourly rate changes, so
// they are passed as the points at which to divide the absence.
float MyCompany::CalculatePreciseOfflineIncome(DateTime exitTime, DateTime returnTime) {
  std::vector<DateTime> boundaries;
  if (IsIncomeIncreased) boundaries.push_back(BoostEndTime());
  if (IsTimerRunning) boundaries.push_back(UpgradeEndTime());
  return SegmentedOfflineIncome(
      *this, exitTime, returnTime, std::move(boundaries), [this](DateTime t) { return GetBaseIncomeAtTime(t); },
      [this](DateTime start, DateTime end) { return GetIncomeMultiplierForPeriod(start, end); });
}

// Covers the ad boost alone; the specialist is added in SettleOfflineIncome. A period partly
// inside the boost gets a weighted factor: 10:00 to 14:00 with a boost until 11:00 overlaps 1 hour
// of 4, giving 1.25. A period of zero length is answered by the earlier returns and never reaches
// the division.
float MyCompany::GetIncomeMultiplierForPeriod(DateTime periodStart, DateTime periodEnd) const {
  if (!IsIncomeIncreased) return 1;
  const DateTime boostEnd = BoostEndTime();
  if (periodStart >= RaiseTimerStartTime && periodEnd <= boostEnd) return 2;
  if (periodEnd <= RaiseTimerStartTime || periodStart >= boostEnd) return 1;
  const TimeSpan overlap = std::min(periodEnd, boostEnd) - std::max(periodStart, RaiseTimerStartTime);
  return static_cast<float>(1.0 + overlap.TotalHours() / (periodEnd - periodStart).TotalHours());
}

// Adds up base earnings without bonuses, and separately the part inside the window from
// SetCompaniesIncomeBoostWindow. At 100 per hour, 10:00 to 12:00 earns 200; a window opening at
// 11:30 counts 50 of it in the second total. An empty or reversed period changes neither total.
float MyCompany::RegisterOfflineBaseEarning(DateTime periodStart, DateTime periodEnd, float baseIncomePerHour) {
  if (periodStart >= periodEnd) return 0;
  const auto amount = static_cast<float>((periodEnd - periodStart).TotalHours() * baseIncomePerHour);
  LastOfflineBaseIncome += amount;
  const DateTime boostStart = std::max(periodStart, _companiesBoostStart);
  const DateTime boostEnd = std::min(periodEnd, _companiesBoostEnd);
  if (boostStart < boostEnd) {
    LastOfflineBaseIncomeInsideCompaniesBoostWindow +=
        static_cast<float>((boostEnd - boostStart).TotalHours() * baseIncomePerHour);
  }
  return amount;
}

}  // namespace Companies
