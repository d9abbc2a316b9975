#pragma once
// The mix of states the business benchmarks measure: of `count` businesses, the odd ones run an
// upgrade and the upper half an income boost, with timers long enough that none ends while a
// benchmark runs.
#include "companies/my_company.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/base/datetime.h"

namespace benchsupport {

inline void MakeBusy(Companies::MyCompany& business, int index, int count) {
  if (index % 2 == 1) {
    SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(business.UpgradePrice, "reward", "bench"));
    business.StartUpgrade();
    business.TimerDuration = base::TimeSpan::FromHours(10'000);
  }
  if (index >= count / 2) {
    business.OnAdBoostIncome();
    business.RaiseIncomeTimerDuration = base::TimeSpan::FromHours(10'000);
  }
}

}  // namespace benchsupport
