#pragma once
// What the possession screens (vehicles, islands) send with their analytics events: the session
// services and the four incomes that describe the player's progress.
#include "core/analytics/analytic_events_service.h"
#include "platform/di/container.h"

class Income;
class IPortfolioIncome;
namespace Services {
class SessionService;
}

namespace Items {

class IRentalIncome;
class IDividendIncome;

class PossessionAnalytics {
 public:
  void Construct(di::Container& container);
  // False without the analytics or the session service: events are then not sent.
  bool CanSend() const { return _analytics && _session; }
  int SessionNumber() const;
  int DaysSinceInstall() const;
  // "tap_level" and the three passive incomes per hour, appended to `params`.
  void AppendProgress(AnalyticEvents::AnalyticParams& params) const;
  void Send(const std::string& eventName, const AnalyticEvents::AnalyticParams& params) const;

 private:
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;
  Services::SessionService* _session = nullptr;
  Income* _income = nullptr;
  IRentalIncome* _property = nullptr;
  IDividendIncome* _shares = nullptr;
  IPortfolioIncome* _companies = nullptr;
};

}  // namespace Items
