/*
 * Shows a business's owned specialist on a screen button and moves a badge listener from one
 * business to the next.
 */
#include "companies/business_screen_support.h"

#include "companies/my_company.h"

namespace Screens {

void ShowOwnedSpecialist(ui::Button* button, ui::Image* icon, const Companies::MyCompany* company) {
  if (!button) return;
  button->gameObject().SetActive(false);
  IAP::IAPSpecialistsState::ConfigPtr specialist;
  if (!company || !company->TryGetSpecialistConfig(specialist) || !specialist) return;
  if (icon) icon->SetSprite(specialist->Avatar);
  button->gameObject().SetActive(true);
}

void BadgeWatch::Watch(Companies::MyCompany* company, std::function<void()> changed) {
  // The old listener is removed before _source changes, since its id belongs to the previous
  // business's event.
  if (Companies::MyCompany* previous = _source.get()) previous->OnNotificationChanged().Remove(_listener);
  _listener = 0;
  _source = company;
  if (company) _listener = company->OnNotificationChanged().Add(std::move(changed));
}

}  // namespace Screens
