/*
 * Runs the life of a business that grows in stages: start or restore, the values of the current
 * level, and the timer of a running upgrade. Time left is not stored but computed from
 * TimerStartTime and TimerDuration, so UpdateTimers has to be called repeatedly to notice the end.
 */
#include "companies/staged/my_staged_company.h"

#include <algorithm>

#include "core/format/time_span_extensions.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "platform/base/type_name.h"
#include "platform/engine/log.h"

namespace Companies {

using base::DateTime;
using base::TimeSpan;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

void MyStagedCompany::Initialize(const BusinessConfig* config, const std::string& name, int id,
                                 int idForStars) {
  const auto* staged = dynamic_cast<const StagedBusinessConfig*>(config);
  // A refused configuration returns before CurrentConfig is assigned.
  if (!staged || !Accepts(*staged)) {
    engine::Log::WarningFormat("[{0}] the configuration is not one of this kind", base::TypeNameOf(*this));
    return;
  }
  MyCompany::Initialize(config, name, id, idForStars);
  CurrentConfig = config;
  CompanyLevel = 1;
  InitializeKind(*staged);
  SetIncreaseIncomeData(config);
}

void MyStagedCompany::SetUpgradeData(int level) {
  // The inner max keeps the upper bound at 1 or more, as clamp needs. With seven levels, 9 becomes
  // level 7 and row 6.
  CompanyLevel = std::clamp(level, 1, std::max(1, MaxLevel()));
  const int row = CompanyLevel - 1;
  // Without a row, the price, income and minutes keep their former values.
  if (const UpgradeBusinessLevels* levels = UpgradeRow(row)) {
    UpgradePrice = levels->UpgradePrice;
    IncreaseIncomeValue = levels->IncomeUpgrade;
    _minutesForTimer = CurrentConfig->UpgradeMinutes(static_cast<size_t>(row));
  }
}

void MyStagedCompany::SignalBus_ChangeBalanceValue(const SignalArgs<double>& args) {
  CheckNotificationStatus(args.Value);
}

void MyStagedCompany::UpdateTimers() {
  if (IsTimerRunning) {
    const TimeSpan remaining = TimerDuration - (TimeService->CurrentTime() - TimerStartTime);
    if (remaining <= TimeSpan::Zero()) {
      IsTimerRunning = false;
      CompleteUpgrade();
      // Fired last, so listeners run after CompleteUpgrade has returned.
      SignalBus<SignalArgs<int>>::Fire(SignalNames::COMPANY_TIMER_COMPLETED, SignalArgs<int>(CompanyID));
    }
  }
  if (IsIncomeIncreased) CheckBoostTimer();
}

std::string MyStagedCompany::GetRemainingTime() const {
  if (!IsTimerRunning) return "";
  return Extensions::TimeSpanExtensions::ToTimeFormat(TimerDuration -
                                                      (TimeService->CurrentTime() - TimerStartTime));
}

void MyStagedCompany::ReduceUpgradeTime(float multiplier) {
  // Written as a negation so that NaN is refused too.
  if (!IsTimerRunning || !(multiplier > 0)) return;
  const DateTime now = TimeService->CurrentTime();
  const TimeSpan remaining = TimerDuration - (now - TimerStartTime);
  const TimeSpan left = TimeSpan::FromMinutes(remaining.TotalMinutes() / multiplier);
  // Moves the start back and leaves the duration alone. With 60 minutes, 20 of them gone, and a
  // multiplier of 2, the remaining 40 become 20 and the start becomes 40 minutes ago.
  TimerStartTime = now - (TimerDuration - left);
}

bool MyStagedCompany::RestoreStaged(const BusinessConfig* config, const GeneralBusinessData& data) {
  const auto* staged = dynamic_cast<const StagedBusinessConfig*>(config);
  if (!staged || !Accepts(*staged)) {
    engine::Log::WarningFormat("[{0}] restore needs a configuration of this kind", base::TypeNameOf(*this));
    return false;
  }
  RestoreGeneralBusinessData(config, data);
  return true;
}

}  // namespace Companies
