/*
 * Wires the back button to a switch that shows the companies object and hides this one.
 */
#include "companies/catalog/start_new_business_screen.h"

namespace Screens {

void StartNewBusinessScreen::Awake() {
  if (_backButton) _backButton->onClick.AddListener([this] { Back(); });
}

void StartNewBusinessScreen::Back() {
  if (_companiesScreen) _companiesScreen->SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace Screens
