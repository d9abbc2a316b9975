// The portfolio's income: hourly totals and texts, the statistics routine, the offline income
// with and without a cap, the parts of each payout and the all-companies ad boost.
#include <algorithm>
#include <cmath>
#include <exception>

#include "companies/capabilities.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/portfolio/portfolio_save.h"
#include "core/format/format_utility.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/time_records.h"
#include "core/time/time_service.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"

namespace Companies {

using base::DateTime;
using base::TimeSpan;
using Services::MoneyMovementCatalog;
using Services::MoneyMovementPart;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// Amounts whose absolute value lies below this are treated as zero, so a business that earned
// nothing adds no entry to the income parts.
constexpr float kNegligibleAmount = 1e-6f;
// One minute, in hours. It is the floor for the boost's length, so a zero or negative remote
// duration still gives a window that ends after it starts.
constexpr double kMinimumBoostHours = 1.0 / 60.0;
// Pause between two looks at an empty portfolio. Without it the statistics loop would spin without
// ever suspending.
constexpr int kStatisticsPollSeconds = 5;

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// A business's part as every income part names it.
MoneyMovementPart BusinessPart(const MyCompany& company, std::string_view detail, int64_t periodSeconds) {
  // Only the identity and the period are filled in here; the caller sets the amounts, because
  // salary and income parts use different fields.
  MoneyMovementPart part;
  part.SourceId = MoneyMovementCatalog::Business(company.AnalyticsId());
  part.Source = std::string(MoneyMovementCatalog::SourceBusiness);
  part.SourceDetail1 = company.AnalyticsId();
  part.SourceDetail2 = std::string(detail);
  part.PeriodSeconds = periodSeconds;
  return part;
}

// A half goes to the even neighbour and a negative span becomes 0: 2.5 gives 2, 3.5 gives 4 and -3
// gives 0.
int64_t RoundedSeconds(double seconds) {
  return std::max<int64_t>(0, static_cast<int64_t>(text::RoundHalfToEven(seconds, 0)));
}

}  // namespace

// ---- Derived values

float MyCompanies::PermanentBoostMultiplier() const {
  // Callers multiply a base by this and add the product to the income, so it acts as a bonus share
  // and not as a full factor. With no boost state the share is 0 and nothing is added.
  return _boostState ? _boostState->CurrentBoostMultiplier() : 0.0f;
}

// Number of payouts an hour is split into. It is never below 1, even without a timer, because
// other code divides by it.
int MyCompanies::CountPiece() const { return std::max(1, _timer ? _timer->CountPiece : 1); }

// Integer division drops the remainder: 12 pieces give 300 seconds, 7 pieces give 514.
int MyCompanies::StatisticsPieceSeconds() const { return 3600 / CountPiece(); }

DateTime MyCompanies::CompaniesIncomeAdBoostStartTime() const {
  return DateTime::FromUnixSeconds(_companiesIncomeAdBoostData.StartTimeUnix);
}

DateTime MyCompanies::CompaniesIncomeAdBoostEndTime() const {
  return DateTime::FromUnixSeconds(_companiesIncomeAdBoostData.EndTimeUnix);
}

// The window includes its start and excludes its end, so the boost is already off in the very
// second it ends. A percent of 0 or less means no boost, whatever the stored times say.
bool MyCompanies::IsCompaniesIncomeAdBoostActive() const {
  if (_companiesIncomeAdBoostData.BoostPercent <= 0) return false;
  const DateTime now = _timeService->CurrentTime();
  return now >= CompaniesIncomeAdBoostStartTime() && now < CompaniesIncomeAdBoostEndTime();
}

// Turns the percent into a share, 50 into 0.5, and a negative percent into 0. It does not look at
// the window: online code must also ask IsCompaniesIncomeAdBoostActive, while offline code applies
// it only to income already limited to the window.
float MyCompanies::CompaniesIncomeAdBoostMultiplier() const {
  return static_cast<float>(std::max(0, _companiesIncomeAdBoostData.BoostPercent)) / 100.0f;
}

// ---- Totals and texts

void MyCompanies::UpdateTotalIncomeText() {
  // The totals restart from zero, so repeated calls cannot add up. An empty portfolio keeps the
  // zeros but still sends the signal and refreshes the texts.
  CompaniesIncomeAdBoostPerHour = 0;
  TotalIncomePerHour = 0;
  TotalBaseIncomePerHour = 0;
  BoostedTotalIncomePerHour = 0;
  if (!_myBusinessCompanies.empty()) {
    float boostBase = 0;
    for (const MyCompany* company : _myBusinessCompanies) {
      TotalIncomePerHour += company->IncomePerHour;
      // A business with a salary cost counts in the total above, but is left out of both bases
      // below, so neither the permanent boost nor the ad boost scales it.
      if (Has<ISalaryCost>(*company)) continue;
      TotalBaseIncomePerHour += company->BaseIncomeForPermanentBoost();
      boostBase += company->BaseIncomeForCompaniesAdBoost();
    }
    CompaniesIncomeAdBoostPerHour =
        IsCompaniesIncomeAdBoostActive() ? boostBase * CompaniesIncomeAdBoostMultiplier() : 0.0f;
    // With a total of 120, a permanent base of 100 at 0.2 and an ad base of 100 at 50 percent,
    // this gives 50 + 20 + 120 = 190.
    BoostedTotalIncomePerHour = CompaniesIncomeAdBoostPerHour +
                                TotalBaseIncomePerHour * PermanentBoostMultiplier() + TotalIncomePerHour;
  }
  // Sent once the income totals are final; the capitalization is recomputed only after it.
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
  UpdateTotalCapitalization();
}

// Ends by redrawing the income texts, which is how UpdateTotalIncomeText gets its new totals onto
// the screen.
void MyCompanies::UpdateTotalCapitalization() {
  TotalCapitalization = 0;
  for (const MyCompany* company : _myBusinessCompanies) TotalCapitalization += company->Capitalization;
  UpdateIncomeTexts();
}

// Draws the stored totals and recalculates nothing, so the totals must be current before the call.
// The bonus is the boosted total minus the plain one: 190 and 120 show as 70. Any of the labels
// may be missing.
void MyCompanies::UpdateIncomeTexts() {
  const loc::Localization& localization = loc::Localization::Current();
  if (_totalIncomeFromBusinessesText)
    _totalIncomeFromBusinessesText->SetText(Money(BoostedTotalIncomePerHour));
  if (_baseIncomeFromBusinessesText)
    _baseIncomeFromBusinessesText->SetText(localization.GetText("Businesses.Main.Base") + " " +
                                           Money(TotalIncomePerHour));
  if (_bonusIncomeFromBusinessesText)
    _bonusIncomeFromBusinessesText->SetText(localization.GetText("Businesses.Main.Bonus") + " " +
                                            Money(BoostedTotalIncomePerHour - TotalIncomePerHour));
}

void MyCompanies::UpdateLocalization() {
  UpdateIncomeTexts();
  UpdateCompaniesIncomeBoostButtonText();
  UpdateBusinessCounter();
}

// The flag stays up while the businesses recalculate and comes down before the portfolio total is
// computed, once, from the finished values.
void MyCompanies::UpdateLoadedCompaniesSpecialists() {
  _summingOnce = true;
  for (MyCompany* company : _myBusinessCompanies) {
    company->RecalculateIncome();
    company->UpdateSpecialistState();
  }
  _summingOnce = false;
  UpdateTotalIncomeText();
}

// ---- All-time earning

void MyCompanies::UpdateTotalEarnings() {
  // Starting from the earnings of businesses already removed keeps the all-time figure from
  // dropping after a sale: 300 from sold ones plus 200 and 50 from owned ones gives 550.
  TotalEarning = EarningSoldBusinesses;
  for (const MyCompany* company : _myBusinessCompanies) TotalEarning += company->TotalEarning;
}

void MyCompanies::LoadTotalEarning() {
  // With nothing saved, both fields keep the values they have.
  if (const auto data = Services::LoadBusinessEarningData(*_saveDataService)) {
    TotalEarning = data->TotalEarning;
    EarningSoldBusinesses = data->EarningSoldBusinesses;
  }
}

void MyCompanies::SaveTotalEarning() {
  Services::SaveBusinessEarningData(*_saveDataService, TotalEarning, EarningSoldBusinesses);
}

// Statistics only: it pays nothing and ignores the internet gate.
engine::Routine MyCompanies::ClaimIncomeForAllBusinessRoutine() {
  for (;;) {
    // The check is repeated after each short pause, so a first business is picked up within a few
    // seconds of its purchase.
    if (_myBusinessCompanies.empty()) {
      co_await engine::WaitForSeconds{static_cast<float>(kStatisticsPollSeconds)};
      continue;
    }
    co_await engine::WaitForSeconds{static_cast<float>(StatisticsPieceSeconds())};
    // The list is read after the wait, so it covers the businesses owned at that moment. The
    // portfolio total is summed only after they have all been updated.
    for (MyCompany* company : _myBusinessCompanies) company->UpdateIncomeForAllTime(CountPiece());
    UpdateTotalEarnings();
  }
}

// ---- All-companies boost

void MyCompanies::LoadCompaniesIncomeAdBoost() {
  _companiesIncomeAdBoostData = Services::LoadCompaniesIncomeAdBoostData(*_saveDataService);
  // Taking the state as it is at load means that a boost which ran out before then is not reported
  // as a fresh end by CheckCompaniesIncomeBoostEnd.
  _wasCompaniesIncomeAdBoostActive = IsCompaniesIncomeAdBoostActive();
}

void MyCompanies::OnAdCompleteCompaniesIncomeBoost() {
  // A reward that arrives while the boost runs neither extends nor restarts it.
  if (IsCompaniesIncomeAdBoostActive()) return;
  const double remoteHours = _adsRemoteConfig
                                 ? _adsRemoteConfig->CompaniesIncomeAdBoostDurationHours()
                                 : Services::AdsRemoteConfig::DefaultCompaniesIncomeAdBoostDurationHours;
  const int percent = _adsRemoteConfig ? _adsRemoteConfig->CompaniesIncomeAdBoostPercent()
                                       : Services::AdsRemoteConfig::DefaultCompaniesIncomeAdBoostPercent;
  const double hours = std::max(kMinimumBoostHours, remoteHours);
  const DateTime now = _timeService->CurrentTime();
  const DateTime end = now + TimeSpan::FromHours(hours);
  // The new window must be in place before the totals are rebuilt, since they read it through
  // IsCompaniesIncomeAdBoostActive. A negative percent is stored as 0, which that check treats as
  // no boost.
  _companiesIncomeAdBoostData = {now.UnixSeconds(), end.UnixSeconds(), std::max(0, percent)};
  Services::SaveCompaniesIncomeAdBoostData(*_saveDataService, _companiesIncomeAdBoostData);
  // Arms CheckCompaniesIncomeBoostEnd, which does nothing while this flag is down.
  _wasCompaniesIncomeAdBoostActive = true;
  UpdateTotalIncomeText();
  UpdateCompaniesIncomeBoostButton();
}

// Reacts once to the change from active to ended. The flag is cleared before the refresh, so later
// calls return at once until another boost starts, and the method can be called as often as
// needed.
void MyCompanies::CheckCompaniesIncomeBoostEnd() {
  if (!_wasCompaniesIncomeAdBoostActive || IsCompaniesIncomeAdBoostActive()) return;
  _wasCompaniesIncomeAdBoostActive = false;
  UpdateTotalIncomeText();
  UpdateCompaniesIncomeBoostButton();
}

void MyCompanies::UpdateCompaniesIncomeBoostButton() {
  if (!_companiesIncomeBoostButtonContainer) return;
  // Every condition must hold, and a missing config or ads controller simply hides the button. The
  // pointer tests stand before the calls that use them, so their order matters.
  const bool show = _adsRemoteConfig && _adsRemoteConfig->IsInitialized() &&
                    _adsRemoteConfig->IsCompaniesIncomeAdBoostEnabled() &&
                    !IsCompaniesIncomeAdBoostActive() &&
                    Ads::AdButtonsController::CheckInternetConnection() && _adsController &&
                    _adsController->IsRewardReady();
  _companiesIncomeBoostButtonContainer->SetActive(show);
  if (show) UpdateCompaniesIncomeBoostButtonText();
}

// The remote values as they are, without the floors the reward applies.
void MyCompanies::UpdateCompaniesIncomeBoostButtonText() {
  if (!_companiesIncomeBoostButtonText) return;
  // Falls back to the same defaults as the reward, so without a remote config the text and the
  // granted boost agree.
  const int percent = _adsRemoteConfig ? _adsRemoteConfig->CompaniesIncomeAdBoostPercent()
                                       : Services::AdsRemoteConfig::DefaultCompaniesIncomeAdBoostPercent;
  const double hours = _adsRemoteConfig
                           ? _adsRemoteConfig->CompaniesIncomeAdBoostDurationHours()
                           : Services::AdsRemoteConfig::DefaultCompaniesIncomeAdBoostDurationHours;
  _companiesIncomeBoostButtonText->SetText(loc::Localization::Current().GetText(
      "Businesses.Main.RaiseCompaniesIncome", percent, text::Format(hours, "0.##")));
}

// Hands the businesses the boost's time window without its percent. They report how much base
// income fell inside the window, and SumOfflineIncome applies the percent to that amount.
void MyCompanies::PrepareCompaniesIncomeBoostOfflineWindow() {
  const DateTime start = CompaniesIncomeAdBoostStartTime();
  const DateTime end = CompaniesIncomeAdBoostEndTime();
  for (MyCompany* company : _myBusinessCompanies) company->SetCompaniesIncomeBoostWindow(start, end);
}

// ---- Offline income

bool MyCompanies::BeginOfflineComputation(const SaveWrappers::TimeData* data) {
  // The previous results are cleared even when there is no exit data, so a caller that then
  // returns 0 does not leave old figures behind.
  LastOfflineBaseIncome = 0;
  LastOfflineCompaniesIncomeAdBoostBonus = 0;
  LastOfflineMoneyMovements.clear();
  PrepareCompaniesIncomeBoostOfflineWindow();
  return data != nullptr;
}

float MyCompanies::SumOfflineIncome(std::string_view errorText, DateTime periodStart, DateTime periodEnd,
                                    const std::function<float(MyCompany&)>& incomeOf) {
  // No check that the boost is active now: it may have run out during the absence and still have
  // covered part of it. The amounts it multiplies below are already limited to the window.
  const float boostMultiplier = CompaniesIncomeAdBoostMultiplier();
  float sum = 0;
  for (MyCompany* company : _myBusinessCompanies) {
    try {
      // This call must come first, because the LastOffline values read below are the ones it
      // leaves on the business.
      const float income = incomeOf(*company);
      if (!Has<ISalaryCost>(*company)) LastOfflineBaseIncome += company->LastOfflineBaseIncome;
      LastOfflineCompaniesIncomeAdBoostBonus +=
          company->LastOfflineBaseIncomeInsideCompaniesBoostWindow * boostMultiplier;
      sum += income;
      AddOfflineMoneyMovement(company, income, periodStart, periodEnd);
    } catch (const std::exception& e) {
      // A business that throws is logged and skipped, and the remaining ones are still summed.
      engine::Log::Error(std::string(errorText) + company->CompanyName + ": " + e.what());
    }
    // One NaN or infinite earning ends the whole sum with 0, before UpdateTotalEarnings could
    // carry it into the portfolio's all-time total.
    if (!std::isfinite(company->TotalEarning)) {
      engine::Log::Error("[ERROR] " + company->CompanyName + ": TotalEarning некорректен");
      return 0;
    }
  }
  UpdateTotalEarnings();
  return sum;
}

float MyCompanies::CalculateOfflineEarning(const SaveWrappers::TimeData* data,
                                           std::optional<DateTime> endTime) {
  if (!BeginOfflineComputation(data)) return 0;
  const DateTime exit = DateTime::FromUnixSeconds(data->TimeToExit);
  const DateTime now = _timeService->CurrentTime();
  // Without an explicit end the period runs up to the present.
  const DateTime periodEnd = endTime.value_or(now);
  if (periodEnd - exit <= TimeSpan::Zero()) return 0;
  // Matters when the saved exit lies ahead of the clock but before the given end. With an exit at
  // 10:05, now at 10:00 and an end at 10:10, the period starts at 10:00.
  const DateTime periodStart = exit > now ? now : exit;
  const auto countPiece = static_cast<float>(CountPiece());
  return SumOfflineIncome("Ошибка расчёта афк дохода у компании ", periodStart, periodEnd,
                          [&](MyCompany& company) {
                            return company.CalculateOfflineIncome(periodStart, periodEnd, countPiece, now);
                          });
}

float MyCompanies::CalculateLimitedOfflineEarning(const SaveWrappers::TimeData* data, DateTime paidStart,
                                                  DateTime paidEnd, DateTime actualReturnTime) {
  if (!BeginOfflineComputation(data)) return 0;
  const DateTime exit = DateTime::FromUnixSeconds(data->TimeToExit);
  // An exit at or after the return leaves no absence to pay for. It also guarantees the order that
  // the clamps below rely on.
  if (exit >= actualReturnTime) return 0;
  // Clamping gives exit <= start <= end <= return. With an exit at 9:00, a return at 14:00 and a
  // paid window from 8:00 to 12:00, the period is 9:00 to 12:00. A paid window wholly after the
  // return shrinks to zero length.
  const DateTime periodStart = std::min(std::max(paidStart, exit), actualReturnTime);
  const DateTime periodEnd = std::min(std::max(paidEnd, periodStart), actualReturnTime);
  const auto countPiece = static_cast<float>(CountPiece());
  return SumOfflineIncome("Ошибка limited-расчёта афк дохода у компании ", periodStart, periodEnd,
                          [&](MyCompany& company) {
                            // The business receives the full absence as well as the paid part of
                            // it.
                            return company.CalculateLimitedOfflineIncome(exit, periodStart, periodEnd,
                                                                         actualReturnTime, countPiece);
                          });
}

void MyCompanies::AddOfflineMoneyMovement(const MyCompany* company, float income, DateTime periodStart,
                                          DateTime periodEnd) {
  if (!company || std::fabs(income) < kNegligibleAmount) return;
  const int64_t seconds = RoundedSeconds((periodEnd - periodStart).TotalSeconds());
  if (Has<ISalaryCost>(*company)) {
    MoneyMovementPart part = BusinessPart(*company, MoneyMovementCatalog::DetailSalaryOffline, seconds);
    // The signed amount keeps the direction and the base holds the size: -40 is stored as -40 and
    // 40. No bonus fields are set for a salary.
    part.SignedAmount = income;
    part.BaseAmount = std::fabs(income);
    LastOfflineMoneyMovements.push_back(std::move(part));
    return;
  }
  const float base = company->LastOfflineBaseIncome;
  const float specialist = base * company->SpecialistBoostMultiplier();
  const float permanent = base * PermanentBoostMultiplier();
  const float companiesAd =
      company->LastOfflineBaseIncomeInsideCompaniesBoostWindow * CompaniesIncomeAdBoostMultiplier();
  MoneyMovementPart part = BusinessPart(*company, MoneyMovementCatalog::DetailIncomeOffline, seconds);
  part.BaseAmount = base;
  part.SpecialistBonus = specialist;
  // What remains of the income after base and specialist: an income of 180 with a base of 100 and
  // a specialist bonus of 30 leaves 50.
  part.LocalAdBonus = income - base - specialist;
  part.PermanentBonus = permanent;
  part.CompaniesAdBonus = companiesAd;
  // The income already contains the base, specialist and local ad shares, so only the two
  // portfolio boosts are added: 180 with 20 and 25 gives 225. The sum returned by SumOfflineIncome
  // holds just the 180.
  part.SignedAmount = permanent + income + companiesAd;
  LastOfflineMoneyMovements.push_back(std::move(part));
}

void MyCompanies::SynchronizeMovieStudioTimers(DateTime currentTime) {
  for (MyCompany* company : _myBusinessCompanies)
    if (ITimedState* timed = CapabilityOf<ITimedState>(*company)) timed->SynchronizeTimedState(currentTime);
}

// The exit data is passed on even when it is empty, so an implementation of AfkTimeApply has to
// cope with that.
void MyCompanies::CatchUpAbsence(const std::optional<SaveWrappers::TimeData>& exit) {
  for (MyCompany* company : _myBusinessCompanies)
    if (IAbsenceCatchUp* kind = CapabilityOf<IAbsenceCatchUp>(*company)) kind->AfkTimeApply(exit);
}

// ---- Online payouts

std::vector<MoneyMovementPart> MyCompanies::CreateOnlineMoneyMovements(int countPiece) {
  std::vector<MoneyMovementPart> parts;
  // Guards the divisions by the piece count below.
  if (countPiece <= 0) return parts;
  // The period is at least one second: 7200 pieces would be 0.5 seconds, which rounds to 0 and is
  // raised to 1.
  const int64_t seconds = std::max<int64_t>(1, RoundedSeconds(3600.0 / countPiece));
  const auto pieces = static_cast<float>(countPiece);
  // The boost state is read once, so all parts of one payout agree even if the boost ends while
  // they are being built.
  const bool boostActive = IsCompaniesIncomeAdBoostActive();
  const float boostMultiplier = CompaniesIncomeAdBoostMultiplier();
  const float cardMultiplier = PermanentBoostMultiplier();
  for (const MyCompany* company : _myBusinessCompanies) {
    if (!company) continue;
    if (Has<ISalaryCost>(*company)) {
      const float amount = company->IncomePerHour / pieces;
      if (std::fabs(amount) < kNegligibleAmount) continue;
      MoneyMovementPart part = BusinessPart(*company, MoneyMovementCatalog::DetailSalaryOnline, seconds);
      part.SignedAmount = amount;
      part.BaseAmount = std::fabs(amount);
      parts.push_back(std::move(part));
      continue;
    }
    const float specialist = company->SpecialistBonusPerHour() / pieces;
    const float localAd = company->LocalAdBonusPerHour() / pieces;
    // The hourly income includes both bonuses, so the base is what is left. With 180 an hour, 12
    // pieces, 36 from specialists and 24 from local ads, it is 15 - 3 - 2 = 10.
    const float base = company->IncomePerHour / pieces - specialist - localAd;
    // The two portfolio boosts use the same bases as UpdateTotalIncomeText, so the parts add up to
    // one piece of the boosted hourly total, apart from rounding and skipped tiny amounts.
    const float permanent = company->BaseIncomeForPermanentBoost() * cardMultiplier / pieces;
    const float companiesAd =
        boostActive ? company->BaseIncomeForCompaniesAdBoost() * boostMultiplier / pieces : 0.0f;
    const float total = base + specialist + localAd + permanent + companiesAd;
    if (std::fabs(total) < kNegligibleAmount) continue;
    MoneyMovementPart part = BusinessPart(*company, MoneyMovementCatalog::DetailIncomeOnline, seconds);
    part.SignedAmount = total;
    part.BaseAmount = base;
    part.SpecialistBonus = specialist;
    part.LocalAdBonus = localAd;
    part.PermanentBonus = permanent;
    part.CompaniesAdBonus = companiesAd;
    parts.push_back(std::move(part));
  }
  return parts;
}

// ---- Reversal of journaled changes

bool MyCompanies::ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& record) {
  const auto it = std::find_if(_myBusinessCompanies.begin(), _myBusinessCompanies.end(),
                               [&record](const MyCompany* c) { return c->CompanyID == record.CompanyId; });
  // False tells the caller that the business is no longer owned and that nothing was changed.
  if (it == _myBusinessCompanies.end()) return false;
  (*it)->ReduceCompanyUpgrade(record);
  return true;
}

// Only the business's own figure changes here; the portfolio's total follows at the next
// UpdateTotalEarnings. An unknown id changes nothing and returns false.
bool MyCompanies::ReduceCompanyEarning(int companyId, float income) {
  const auto it = std::find_if(_myBusinessCompanies.begin(), _myBusinessCompanies.end(),
                               [companyId](const MyCompany* c) { return c->CompanyID == companyId; });
  if (it == _myBusinessCompanies.end()) return false;
  (*it)->TotalEarning -= income;
  return true;
}

}  // namespace Companies
