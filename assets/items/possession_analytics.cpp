/*
 * Looks up the services once and lets the possession screens build and send events without testing
 * for each service themselves. A missing source reads as 0, while a missing analytics or session
 * service stops the sending.
 */
#include "assets/items/possession_analytics.h"

#include "core/time/session_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"

namespace Items {

void PossessionAnalytics::Construct(di::Container& c) {
  _analytics = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _session = c.TryResolve<Services::SessionService>();
  _income = c.TryResolve<Income>();
  _property = c.TryResolve<IRentalIncome>();
  _shares = c.TryResolve<IDividendIncome>();
  _companies = c.TryResolve<IPortfolioIncome>();
}

// 0 stands for a missing session service.
int PossessionAnalytics::SessionNumber() const { return _session ? _session->SessionNumber() : 0; }
int PossessionAnalytics::DaysSinceInstall() const { return _session ? _session->DaysSinceInstall() : 0; }

// Appends four entries in a fixed order, whatever is missing, and leaves earlier ones in place:
// two parameters become six.
void PossessionAnalytics::AppendProgress(AnalyticEvents::AnalyticParams& params) const {
  params.emplace_back("tap_level", _income ? _income->CurrentLevel() : 0);
  params.emplace_back("real_estate_passive_income_per_hour", _property ? _property->IncomeValue() : 0.0f);
  params.emplace_back("stocks_passive_income_per_hour", _shares ? _shares->DividendPeriod() : 0.0f);
  params.emplace_back("bussiness_passive_income_per_hour", _companies ? _companies->GetTotalIncomePerHour() : 0.0f);
}

// Drops the event silently when CanSend is false.
void PossessionAnalytics::Send(const std::string& eventName, const AnalyticEvents::AnalyticParams& params) const {
  if (CanSend()) _analytics->LogEvent(eventName, params);
}

}  // namespace Items
