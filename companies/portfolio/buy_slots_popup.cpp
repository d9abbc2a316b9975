/*
 * Shows the slot count in two texts and reports the offer when the popup closes. Construct has to
 * run before CloseScreen for anything to be logged, while OpenScreen works without the services.
 */
#include "companies/portfolio/buy_slots_popup.h"

#include "companies/portfolio/my_companies.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "platform/base/strformat.h"
#include "platform/localization/localization.h"

using AnalyticEvents::AnalyticEventNames;

void BuySlotsPopUp::Construct(di::Container& container) {
  _myCompanies = container.TryResolve<Companies::MyCompanies>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void BuySlotsPopUp::OpenScreen(int count) {
  if (_topText) _topText->SetText(base::StrFormat("{0}", count));
  if (_bottomText)
    _bottomText->SetText(loc::Localization::Current().GetText("Popup.BuySlots.NextQuantity", count + 1));
}

void BuySlotsPopUp::CloseScreen() {
  // Without either service the event is dropped, but the popup still hides.
  if (_analyticEventsService && _myCompanies) {
    // Read once so both parameters describe the same moment: 7 businesses with a limit of 9 send 7
    // current and 2 free.
    const int current = _myCompanies->NumberOfBusinesses();
    _analyticEventsService->LogEvent(AnalyticEventNames::SLOTS_OFFER_CLOSED,
                                     {{AnalyticEventNames::SLOTS_OFFER_CLOSED_PARAM_CURRENT_SLOTS, current},
                                      {AnalyticEventNames::SLOTS_OFFER_CLOSED_PARAM_FREE_SLOTS,
                                       _myCompanies->MaxNumberOfBusinesses() - current}});
  }
  gameObject().SetActive(false);
}
