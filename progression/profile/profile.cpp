/*
 * Fills the profile tab from one snapshot: the reader's record is copied into _figures, written
 * out as texts, and the ring chart then draws from that same copy, so texts and sectors agree. A
 * refresh starts from the screen-changed signal or from the comparison made in Update. Construct
 * has to run before Awake, because Awake gives the restore popup its retry callback. Dependencies
 * come from TryResolve and may be null, so they are checked before use. A restore runs
 * asynchronously, with _restoring blocking a second one until the result callback clears it.
 */
#include "progression/profile/profile.h"

#include <string>
#include <utility>

#include "core/format/format_utility.h"
#include "core/shell/menu_screen.h"
#include "core/signals/signal_names.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/ui/ref_setters.h"

namespace Items {

namespace {

using ui::SetText;

using Extensions::FormatUtility;
using SignalBusLogic::SignalBus;
using ScreenChanged = SignalBusLogic::SignalArgs<Screens::MenuScreen, Screens::MenuScreen>;

template <class T>
std::string Money(T value) {
  return FormatUtility::FormatWithMetricSuffix(value, "N2", "$");
}

bool IsShown() { return Screens::CurrentScreenContext::ActiveScreen() == Screens::MenuScreen::Profile; }

}  // namespace

void Profile::Construct(di::Container& container) {
  _sources = container.TryResolve<IProfileFigures>();
  _iAPController = container.TryResolve<Store::IPurchaseRestorer>();
  _restorePurchasesPopup = container.TryResolve<Store::IRestorePurchasesPopup>();
  _gameLinksConfig = container.TryResolve<GameConfigs::GameLinksConfig>();
}

void Profile::Awake() {
  // The popup is not owned here, so its callback holds a Ref and tests it: a retry pressed after
  // this object is destroyed does nothing.
  if (_restorePurchasesPopup) _restorePurchasesPopup->Init([self = engine::Ref<Profile>(this)] {
      if (self) self->RestorePurchasesButton_Clicked();
    });
  const std::pair<engine::Ref<ui::Button>*, void (Profile::*)()> handlers[] = {
      {&_supportEmailButton, &Profile::SupportEmailButton_Clicked},
      {&_discordButton, &Profile::DiscordButton_Clicked},
      {&_privacyPolicyButton, &Profile::PrivacyPolicyButton_Clicked},
      {&_restorePurchasesButton, &Profile::RestorePurchasesButton_Clicked}};
  // The index ties a listener id to its button, so this table and the one in OnDestroy must keep
  // the same order. The handler pointer is copied into the lambda because the table is gone once
  // Awake returns.
  for (size_t i = 0; i < _clickListeners.size(); ++i)
    if (ui::Button* button = handlers[i].first->get())
      _clickListeners[i] = button->onClick.AddListener([this, handler = handlers[i].second] { (this->*handler)(); });
  _screenSubscription = SignalBus<ScreenChanged>::SubscribeScoped(
      SignalBusLogic::SignalNames::ACTIVE_SCREEN_CHANGED, [this](const ScreenChanged& args) {
        if (args.Value2 == Screens::MenuScreen::Profile) Refresh();
      });
}

// While the tab is in front its figures may move (income, a trade in a popup over it): they are
// shown again when they differ from the last refresh.
void Profile::Update() {
  if (!_sources || !IsShown()) return;
  // Without _refreshed, a new player whose figures are all 0 would match the default _figures, and
  // the texts would stay unset.
  if (!_refreshed || _sources->Read() != _figures) Refresh();
}

void Profile::OnDestroy() {
  const engine::Ref<ui::Button>* buttons[] = {&_supportEmailButton, &_discordButton, &_privacyPolicyButton,
                                              &_restorePurchasesButton};
  for (size_t i = 0; i < _clickListeners.size(); ++i)
    if (ui::Button* button = buttons[i]->get()) button->onClick.RemoveListener(_clickListeners[i]);
  // The signal's handler captures this, so the subscription must end with the object.
  _screenSubscription = {};
}

void Profile::Refresh() {
  // The texts go first: this call stores the figures, VehicleValue and Collections that Draw reads
  // afterwards.
  UpdateProfileScreen();
  if (Charts::ProfilePieChart* chart = _profilePieChart.get()) chart->Draw();
}

void Profile::UpdateProfileScreen() {
  if (!_sources) return;
  _figures = _sources->Read();
  _refreshed = true;
  const ProfileFigures& f = _figures;
  VehicleValue = f.Vehicles;
  Collections = f.Collections;

  SetText(_balanceValue, Money(f.Balance));
  SetText(_businessValue, Money(f.Businesses));
  SetText(_shareValue, Money(f.Shares));
  SetText(_realEstateValue, Money(f.RealEstate));
  SetText(_vehicleValue, Money(VehicleValue));
  SetText(_collectionsValue, Money(Collections));
  SetText(_cryptocurrenciesValue, Money(f.Cryptocurrencies));

  SetText(_numberOfBusinessValue, std::to_string(f.NumberOfBusinesses));
  SetText(_boughtRealEstateValue, std::to_string(f.BoughtRealEstate));
  SetText(_boughtOutCompaniesValue, std::to_string(f.BoughtOutCompanies));
  SetText(_carsValue, std::to_string(f.Cars));
  SetText(_aircraftsValue, std::to_string(f.Aircrafts));
  SetText(_yachtsValue, std::to_string(f.Yachts));
  SetText(_collectionsItemsValue, std::to_string(f.CollectionsItems));
  SetText(_islandsValue, std::to_string(f.Islands));

  SetText(_earnedInClickerValue, Money(f.EarnedInClicker));
  SetText(_earnedInBusinessValue, Money(f.EarnedInBusiness));
  SetText(_earnedRentValue, Money(f.EarnedRent));
  SetText(_earnedFromDividendsValue, Money(f.EarnedFromDividends));
  SetText(_earnedOnTradingValue, Money(f.EarnedOnTrading));
  SetText(_earnedOnCryptoTradingValue, Money(f.EarnedOnCryptoTrading));

  // Each part widened to double before the sum.
  TotalValue = f.Balance;
  // Float carries about seven digits: 16,777,216 + 1 stays 16,777,216 there, while the double
  // total keeps the 1.
  for (const float part : {f.Businesses, f.Shares, f.RealEstate, VehicleValue, Collections, f.Cryptocurrencies})
    TotalValue += static_cast<double>(part);
  SetText(_totalValue, Money(TotalValue));
}

void Profile::SupportEmailButton_Clicked() { OpenLink(&GameConfigs::GameLinksConfig::SupportEmail); }
void Profile::DiscordButton_Clicked() { OpenLink(&GameConfigs::GameLinksConfig::DiscordLink); }
void Profile::PrivacyPolicyButton_Clicked() { OpenLink(&GameConfigs::GameLinksConfig::PrivacyPolicyAndroidLink); }

// The member pointer selects which link to read, so the three link buttons share the checks:
// without a config, or with an empty link, nothing opens.
void Profile::OpenLink(std::string GameConfigs::GameLinksConfig::*link) const {
  if (!_gameLinksConfig) return;
  const std::string& url = _gameLinksConfig->*link;
  if (!url.empty()) engine::Application::OpenURL(url);
}

void Profile::RestorePurchasesButton_Clicked() {
  // The popup's retry also arrives here, so disabling the button alone would not stop a second
  // restore.
  if (_restoring) return;
  if (!_iAPController || !_restorePurchasesPopup) {
    engine::Log::Warning("[Profile] Restore purchases is not available: no store controller or popup");
    return;
  }
  // Set before the request goes out: if the result came back within the call itself, setting the
  // flag afterwards would leave it true and block later restores.
  _restoring = true;
  if (ui::Button* button = _restorePurchasesButton.get()) button->SetInteractable(false);
  _restorePurchasesPopup->Open();
  _restorePurchasesPopup->ShowAttempting();
  // The popup is captured on its own, so the outcome is still shown when the profile has been
  // destroyed meanwhile; the flag and the button are touched only while the profile lives.
  _iAPController->RestoreAllPurchases([self = engine::Ref<Profile>(this), popup = _restorePurchasesPopup](bool ok) {
    if (Profile* profile = self.get()) {
      profile->_restoring = false;
      if (ui::Button* button = profile->_restorePurchasesButton.get()) button->SetInteractable(true);
    }
    if (ok)
      popup->ShowSuccess();
    else
      popup->ShowFail();
  });
}

}  // namespace Items

namespace Charts {

// Gives equal sectors until the next Draw replaces them.
void ProfilePieChart::OnEnable() { _sectorValues.fill(1); }

void ProfilePieChart::Draw() {
  const Items::Profile* profile = _profile.get();
  if (!profile) return;
  const Items::ProfileFigures& f = profile->Figures();
  // The order here must match _sectorColors, since both are read by the same index below.
  _sectorValues = {static_cast<float>(f.Balance), f.Businesses, f.Shares, f.RealEstate,
                   profile->VehicleValue,         profile->Collections, f.Cryptocurrencies};
  _total = 0;
  for (float& value : _sectorValues) {
    // With a balance of 300, businesses of 100 and the rest 0, the total stays about 400 and the
    // shares are 0.75, 0.25 and five slivers. With all seven at 0 the total is 0.00007 and each
    // sector gets one seventh, where a plain sum would divide by 0.
    if (value == 0) value = kEmptySector;
    _total += value;
  }
  // Checked after the sums, so SectorValues and Total are current even without a view.
  charts::ChartView* view = chart.get();
  if (!view) return;
  charts::RingChart& ring = view->Show<charts::RingChart>();
  ring.Clear();
  // Inner and outer radius 0.18 and 0.28 of the chart's size.
  ring.SetInnerRadiusRatio(0.18f / 0.28f);
  for (size_t i = 0; i < kSectorCount; ++i)
    ring.AddSegment({std::to_string(i), _sectorValues[i] / _total, _sectorColors[i]});
}

}  // namespace Charts
