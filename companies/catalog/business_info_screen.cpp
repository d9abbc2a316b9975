/*
 * Shows one business's figures and carries out its sale. Initialize stores the business, and the
 * texts are filled from it then and again whenever the panel is enabled. The two ways to sell
 * differ only in the amount they hand to Sell, which credits the money, has the business closed
 * and drops the reference, so that further calls do nothing until the next Initialize.
 */
#include "companies/catalog/business_info_screen.h"

#include "companies/my_company.h"
#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/localization/localization.h"
#include "platform/ui/ref_setters.h"

namespace Screens {

using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

using ui::SetText;

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

}  // namespace

void BusinessInfoScreen::Construct(di::Container& container) {
  _adsController = container.TryResolve<Ads::AdsController>();
}

void BusinessInfoScreen::Awake() {
  if (_sellBusinessButton) _sellBusinessButton->onClick.AddListener([this] { SellBusiness(); });
}

// The texts are a snapshot of the business, so enabling the panel reads the figures again. With no
// business set, UpdateTexts leaves them as they are.
void BusinessInfoScreen::OnEnable() {
  UpdateTexts();
  UpdateAdButton();
}

void BusinessInfoScreen::Initialize(const Companies::BusinessConfig* config, Companies::MyCompany* company,
                                    engine::GameObject* currentScreen) {
  _currentConfig = config;
  _currentCompany = company;
  _currentScreen = currentScreen;
  UpdateTexts();
}

void BusinessInfoScreen::UpdateTexts() {
  const Companies::MyCompany* company = _currentCompany.get();
  if (!company) return;
  SetText(_businessName, company->CompanyName);
  SetText(_companyType, _currentConfig ? loc::GetText(_currentConfig->CompanyType) : std::string());
  SetText(_totalEarning, Money(company->TotalEarning));
  SetText(_incomePerHour, Money(company->IncomePerHour));
  SetText(_capitalization, Money(company->Capitalization));
}

void BusinessInfoScreen::UpdateAdButton() {
  if (!_sellBusinessForADButton) return;
  // The null test comes first because the later terms call through the controller.
  const bool show = _adsController && Ads::AdButtonsController::CheckInternetConnection() &&
                    _adsController->IsSellFullPriseAvailable() && _adsController->IsRewardReady();
  _sellBusinessForADButton->gameObject().SetActive(show);
}

void BusinessInfoScreen::SellBusiness() {
  // A capitalization of 1000 pays about 300.
  if (const Companies::MyCompany* company = _currentCompany.get()) Sell(company->Capitalization * kSaleShare);
}

void BusinessInfoScreen::OnAdCompleteSellCompanyFullPrice() {
  if (const Companies::MyCompany* company = _currentCompany.get()) Sell(company->Capitalization);
}

// Needs a current business: the pointer is used without a test, and both callers have checked it.
void BusinessInfoScreen::Sell(float amount) {
  Companies::MyCompany* company = _currentCompany.get();
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceBusiness);
  part.SourceDetail1 = company->AnalyticsId();
  part.SourceDetail2 = std::string(Services::MoneyMovementCatalog::TypeSale);
  part.SignedAmount = static_cast<double>(amount);
  SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                               Services::MoneyMovementArgs(part, false));
  // Closing comes after the payment, which still reads the business's id. The signal asks for the
  // business to be removed, so nothing below may use the pointer.
  SignalBus<Companies::CloseBusinessArgs>::Fire(SignalNames::CLOSE_BUSINESS,
                                                Companies::CloseBusinessArgs(company));
  // One sale per business: the panel forgets it, so a second tap pays nothing.
  _currentCompany = nullptr;
  if (_currentScreen) _currentScreen->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace Screens
