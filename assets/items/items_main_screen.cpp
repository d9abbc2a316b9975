/*
 * Joins the buttons of the Items tab to the screens they open and turns those screens' signals
 * into the counters shown there. Awake subscribes and wires the buttons before it asks the
 * collectables and vehicle screens to report, since the reports arrive through those handlers. A
 * handler overwrites its own fields, then redraws through UpdateTextFields, which works from the
 * stored fields and the current language alone. Market, vehicle and island clicks log an event
 * when both services exist, then open their screen.
 */
#include "assets/items/items_main_screen.h"

#include "assets/collectables/collection_screen.h"
#include "assets/islands/island_config.h"
#include "assets/islands/islands_screen.h"
#include "assets/items/possession_lists.h"
#include "assets/nft/nft_screen.h"
#include "assets/vehicles/vehicle_shop_screen.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "platform/localization/localization.h"

namespace Screens {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using GameConfigs::ItemCategory;
using GameConfigs::VehicleCategory;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// Awake wires the buttons and UpdateTextFields fills the counters by looping over these rows, so a
// collection without a row gets neither. Pointers to members let one static table serve any
// instance through `this->*`.
const ItemsMainScreen::CollectionSlot ItemsMainScreen::kCollectionSlots[] = {
    {ItemCategory::Coin, &ItemsMainScreen::_coinMarketButton, &ItemsMainScreen::_coinValueText},
    {ItemCategory::Painting, &ItemsMainScreen::_paintingMarketButton, &ItemsMainScreen::_paintingValueText},
    {ItemCategory::UniqueItems, &ItemsMainScreen::_uniqueItems, &ItemsMainScreen::_uniqueItemsValueText},
    {ItemCategory::Jewels, &ItemsMainScreen::_jewels, &ItemsMainScreen::_jewelsValueText},
    {ItemCategory::Stamps, &ItemsMainScreen::_stamps, &ItemsMainScreen::_stampsValueText},
    {ItemCategory::Motorbike, &ItemsMainScreen::_motorcyclesButton, &ItemsMainScreen::_motorcyclesValueText},
    {ItemCategory::Air, &ItemsMainScreen::_airButton, &ItemsMainScreen::_airValueText},
    {ItemCategory::ScientificArtifacts, &ItemsMainScreen::_scientificArtifactsButton,
     &ItemsMainScreen::_scientificArtifactsValueText},
    {ItemCategory::WeaponsAndArmor, &ItemsMainScreen::_weaponAndArmorButton,
     &ItemsMainScreen::_weaponAndArmorValueText},
};

// Whatever the container lacks stays null, and the later uses test for it. This has to run before
// Awake, which already calls two of the screens.
void ItemsMainScreen::Construct(di::Container& c) {
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _collectionScreen = c.TryResolve<CollectionScreen>();
  _vehicleShopScreen = c.TryResolve<VehicleShopScreen>();
  _islandsScreen = c.TryResolve<IslandsScreen>();
  _nftScreen = c.TryResolve<NFTScreen>();
}

void ItemsMainScreen::Awake() {
  using ItemArgs = SignalArgs<SignalNames::ItemCounts, float>;
  _subscriptions.push_back(
      SignalBus<ItemArgs>::SubscribeScoped(SignalNames::UPDATE_ITEM_COUNTS, [this](const ItemArgs& a) {
        // The whole map is replaced, so a category absent from the report loses its entry and
        // UpdateTextFields leaves its text alone.
        _itemCounts = a.Value1;
        TotalItemsCapitalization = a.Value2;
        // Summed from the map just stored, so it must follow that assignment or it would count the
        // previous report.
        CollectionsItemsCount = CalculateTotalPurchasedItems();
        UpdateTextFields();
      }));
  using VehicleArgs = SignalArgs<SignalNames::VehicleCounts, float>;
  _subscriptions.push_back(
      SignalBus<VehicleArgs>::SubscribeScoped(SignalNames::UPDATE_VEHICLE_COUNTS, [this](const VehicleArgs& a) {
        // Also a full replacement, but here a category absent from the report is drawn as 0.
        VehicleCounts = a.Value1;
        TotalVehicleCapitalization = a.Value2;
        UpdateTextFields();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int, float>>::SubscribeScoped(
      SignalNames::UPDATE_ISLAND_COUNTS, [this](const SignalArgs<int, float>& a) {
        // The count comes first, the money second: a report of (2, 5000000) sets IslandsValue to 2
        // and adds 5000000 to PossessionsCapitalization.
        IslandsValue = a.Value1;
        IslandsCapitalization = a.Value2;
        UpdateTextFields();
      }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::UPDATE_NFT_COUNTS, [this](const SignalArgs<int>& a) {
        // This report carries a count and no money, so NFTs add nothing to
        // PossessionsCapitalization.
        NFTCount = a.Value;
        UpdateTextFields();
      }));
  // Unlike the scoped subscriptions, this listener is removed by hand, so its id is kept for
  // OnDestroy.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateTextFields(); });

  const std::pair<engine::Ref<ui::Button>*, VehicleCategory> garages[] = {
      {&_garageButton, VehicleCategory::Car}, {&_hangarButton, VehicleCategory::Aircraft}, {&_harborButton, VehicleCategory::Yacht}};
  // The category is captured by value because the local table is gone by the time a button is
  // clicked.
  for (const auto& [button, category] : garages)
    Items::OnClick(*button, this, [category](ItemsMainScreen& s) { s.ShowMyVehiclesScreen(category); });
  const std::pair<engine::Ref<ui::Button>*, VehicleCategory> shops[] = {{&_carShowroomButton, VehicleCategory::Car},
                                                                        {&_aircraftShopButton, VehicleCategory::Aircraft},
                                                                        {&_yachtShopButton, VehicleCategory::Yacht}};
  for (const auto& [button, category] : shops)
    Items::OnClick(*button, this, [category](ItemsMainScreen& s) { s.ShowVehicleShop(category); });
  for (const CollectionSlot& slot : kCollectionSlots)
    Items::OnClick(this->*slot.button, this, [category = slot.category](ItemsMainScreen& s) { s.ShowMarket(category); });
  Items::OnClick(_islands, this, [](ItemsMainScreen& s) { s.Islands_Clicked(); });
  Items::OnClick(_nftButton, this, [](ItemsMainScreen& s) { s.NFT_Clicked(); });

  // The collectables answer at once; the hub starts at 0 owned of each total until their load reports.
  if (_collectionScreen) {
    _collectionScreen->UpdateItemCounts();
    for (ItemCategory category : GameConfigs::kItemCategories)
      _itemCounts[category] = {0, _collectionScreen->GetTotalItemsCount(category)};
  }

  // The vehicle screen answers at once; until its restore reports, every category counts 0.
  if (_vehicleShopScreen) _vehicleShopScreen->UpdateVehicleCounts();
  for (VehicleCategory category : GameConfigs::kVehicleCategories) VehicleCounts[category] = 0;
  // Draws the vehicle, island and NFT texts in the current language even if no report has come
  // yet.
  UpdateTextFields();
}

// The handlers hold a raw `this`, so they must be gone before the object is. An id of 0 means no
// listener is registered, and resetting it makes a second call harmless.
void ItemsMainScreen::OnDestroy() {
  _subscriptions.clear();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void ItemsMainScreen::UpdateTextFields() {
  const auto count = [this](VehicleCategory category) {
    // Looked up with find, so that drawing a missing category does not add it to the map.
    auto it = VehicleCounts.find(category);
    return it == VehicleCounts.end() ? 0 : it->second;
  };
  const auto owned = [](int n) { return loc::GetText("Items.Owned", n); };
  Items::SetText(_carsCountText, owned(count(VehicleCategory::Car)));
  Items::SetText(_aircraftCountText, owned(count(VehicleCategory::Aircraft)));
  Items::SetText(_yachtsCountText, owned(count(VehicleCategory::Yacht)));
  Items::SetText(_islandsCountText, owned(IslandsValue));
  Items::SetText(_nftCountText, owned(NFTCount));
  Items::SetText(_vehiclesValueText, loc::GetText("Items.Value") + " " + Items::PossessionMoney(TotalVehicleCapitalization));
  Items::SetText(_islandsValueText, loc::GetText("Items.Value") + " " + Items::PossessionMoney(IslandsCapitalization));
  // A collection missing from the report keeps its text.
  for (const CollectionSlot& slot : kCollectionSlots)
    if (auto it = _itemCounts.find(slot.category); it != _itemCounts.end())
      Items::SetText(this->*slot.counter, loc::GetText("General.Pretext.OutOfFormat", it->second.first, it->second.second));
}

// Adds up the owned half of each pair and ignores the totals: {3, 10} and {2, 8} give 5. An empty
// map gives 0.
int ItemsMainScreen::CalculateTotalPurchasedItems() const {
  int total = 0;
  for (const auto& [category, counts] : _itemCounts) total += counts.first;
  return total;
}

// The event takes its counts from the collectables screen at the moment of the click, not from the
// last report in `_itemCounts`. Without that screen the event still goes out, with 0 of 0, and
// nothing opens.
void ItemsMainScreen::ShowMarket(ItemCategory category) {
  // CanSend also covers `_sessionService`, which the parameters below dereference without another
  // test.
  if (CanSend())
    _analyticService->LogEvent(
        AnalyticEventNames::COLLECTION_OPENED,
        {{AnalyticEventNames::COLLECTION_OPENED_PARAM_COLLECTION_NAME, GameConfigs::GetCollectionType(category)},
         {AnalyticEventNames::COLLECTION_OPENED_PARAM_ITEMS_COLLECTED,
          _collectionScreen ? _collectionScreen->GetPurchasedItemsCount(category) : 0},
         {AnalyticEventNames::COLLECTION_OPENED_PARAM_ITEMS_TOTAL,
          _collectionScreen ? _collectionScreen->GetTotalItemsCount(category) : 0},
         {AnalyticEventNames::COLLECTION_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()}});
  if (_collectionScreen) _collectionScreen->OpenMarket(category);
}

void ItemsMainScreen::ShowMyVehiclesScreen(VehicleCategory category) {
  if (CanSend())
    _analyticService->LogEvent(
        AnalyticEventNames::MY_TRANSPORT_OPENED,
        {{AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_TRANSPORT_TYPE, GameConfigs::GetVehicleType(category)},
         {AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_ITEMS_COUNT,
          _vehicleShopScreen ? _vehicleShopScreen->GetPurchasedVehicleCount(category) : 0},
         {AnalyticEventNames::MY_TRANSPORT_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()}});
  // Tested after the event, so a click is logged, with a count of 0, even when there is no screen
  // to open.
  if (!_vehicleShopScreen) return;
  _vehicleShopScreen->gameObject().SetActive(true);
  _vehicleShopScreen->ShowCollection();
  // The flag goes with the page chosen just before: false after ShowCollection, true after
  // ShowShop in ShowVehicleShop. Change the two together.
  _vehicleShopScreen->OpenCategory(category, false);
}

// Opens the same screen as ShowMyVehiclesScreen but on its shop page, and its event carries the
// days since install instead of an owned count.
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

// Only activates the screen; unlike the vehicle methods it picks no page.
void ItemsMainScreen::Islands_Clicked() {
  if (CanSend())
    _analyticService->LogEvent(AnalyticEventNames::ISLANDS_OPENED,
                               {{AnalyticEventNames::ISLANDS_OPENED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()}});
  if (_islandsScreen) _islandsScreen->gameObject().SetActive(true);
}

// Sends no event from here, and without the screen the click does nothing.
void ItemsMainScreen::NFT_Clicked() {
  if (_nftScreen) _nftScreen->gameObject().SetActive(true);
}

}  // namespace Screens
