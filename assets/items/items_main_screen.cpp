#include "assets/items/items_main_screen.h"

#include "assets/islands/island_config.h"
#include "assets/islands/islands_screen.h"
#include "assets/items/possession_lists.h"
#include "assets/vehicles/vehicle_shop_screen.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "platform/localization/localization.h"

namespace Screens {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using GameConfigs::VehicleCategory;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

void ItemsMainScreen::Construct(di::Container& c) {
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _vehicleShopScreen = c.TryResolve<VehicleShopScreen>();
  _islandsScreen = c.TryResolve<IslandsScreen>();
}

void ItemsMainScreen::Awake() {
  using VehicleArgs = SignalArgs<SignalNames::VehicleCounts, float>;
  _subscriptions.push_back(
      SignalBus<VehicleArgs>::SubscribeScoped(SignalNames::UPDATE_VEHICLE_COUNTS, [this](const VehicleArgs& a) {
        VehicleCounts = a.Value1;
        TotalVehicleCapitalization = a.Value2;
        UpdateTextFields();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int, float>>::SubscribeScoped(
      SignalNames::UPDATE_ISLAND_COUNTS, [this](const SignalArgs<int, float>& a) {
        IslandsValue = a.Value1;
        IslandsCapitalization = a.Value2;
        UpdateTextFields();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::UPDATE_NFT_COUNTS, [this](const SignalArgs<int>& a) { NFTCount = a.Value; }));
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateTextFields(); });

  const std::pair<engine::Ref<ui::Button>*, VehicleCategory> garages[] = {
      {&_garageButton, VehicleCategory::Car}, {&_hangarButton, VehicleCategory::Aircraft}, {&_harborButton, VehicleCategory::Yacht}};
  for (const auto& [button, category] : garages)
    Items::OnClick(*button, this, [category](ItemsMainScreen& s) { s.ShowMyVehiclesScreen(category); });
  const std::pair<engine::Ref<ui::Button>*, VehicleCategory> shops[] = {{&_carShowroomButton, VehicleCategory::Car},
                                                                        {&_aircraftShopButton, VehicleCategory::Aircraft},
                                                                        {&_yachtShopButton, VehicleCategory::Yacht}};
  for (const auto& [button, category] : shops)
    Items::OnClick(*button, this, [category](ItemsMainScreen& s) { s.ShowVehicleShop(category); });
  Items::OnClick(_islands, this, [](ItemsMainScreen& s) { s.Islands_Clicked(); });

  // The vehicle screen answers at once; until its restore reports, every category counts 0.
  if (_vehicleShopScreen) _vehicleShopScreen->UpdateVehicleCounts();
  for (VehicleCategory category : GameConfigs::kVehicleCategories) VehicleCounts[category] = 0;
  UpdateTextFields();
}

void ItemsMainScreen::OnDestroy() {
  _subscriptions.clear();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void ItemsMainScreen::UpdateTextFields() {
  const auto count = [this](VehicleCategory category) {
    auto it = VehicleCounts.find(category);
    return it == VehicleCounts.end() ? 0 : it->second;
  };
  const auto owned = [](int n) { return loc::GetText("Items.Owned", n); };
  Items::SetText(_carsCountText, owned(count(VehicleCategory::Car)));
  Items::SetText(_aircraftCountText, owned(count(VehicleCategory::Aircraft)));
  Items::SetText(_yachtsCountText, owned(count(VehicleCategory::Yacht)));
  Items::SetText(_islandsCountText, owned(IslandsValue));
  Items::SetText(_vehiclesValueText, loc::GetText("Items.Value") + " " + Items::PossessionMoney(TotalVehicleCapitalization));
  Items::SetText(_islandsValueText, loc::GetText("Items.Value") + " " + Items::PossessionMoney(IslandsCapitalization));
}

void ItemsMainScreen::ShowMyVehiclesScreen(VehicleCategory category) {
  if (CanSend())
    _analyticService->LogEvent(
        AnalyticEventNames::MY_TRANSPORT_OPENED,
        {{AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_TRANSPORT_TYPE, GameConfigs::GetVehicleType(category)},
         {AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_ITEMS_COUNT,
          _vehicleShopScreen ? _vehicleShopScreen->GetPurchasedVehicleCount(category) : 0},
         {AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()}});
  if (!_vehicleShopScreen) return;
  _vehicleShopScreen->gameObject().SetActive(true);
  _vehicleShopScreen->ShowCollection();
  _vehicleShopScreen->OpenCategory(category, false);
}

void ItemsMainScreen::ShowVehicleShop(VehicleCategory category) {
  if (CanSend())
    _analyticService->LogEvent(AnalyticEventNames::SHOWROOM_OPENED,
                               {{AnalyticEventNames::SHOWROOM_OPENED_PARAM_SHOWROOM_TYPE, GameConfigs::GetVehicleType(category)},
                                {AnalyticEventNames::SHOWROOM_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()},
                                {AnalyticEventNames::SHOWROOM_OPENED_PARAM_DAYS_SINCE_INSTALL,
                                 _sessionService->DaysSinceInstall()}});
  if (!_vehicleShopScreen) return;
  _vehicleShopScreen->gameObject().SetActive(true);
  _vehicleShopScreen->ShowShop();
  _vehicleShopScreen->OpenCategory(category, true);
}

void ItemsMainScreen::Islands_Clicked() {
  if (CanSend())
    _analyticService->LogEvent(AnalyticEventNames::ISLANDS_OPENED,
                               {{AnalyticEventNames::ISLANDS_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()}});
  if (_islandsScreen) _islandsScreen->gameObject().SetActive(true);
}

}  // namespace Screens
