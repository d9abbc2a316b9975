/*
 * Runs the vehicle showroom: catalog entries become cards for sale, a purchase turns a card into
 * an owned vehicle and a sale turns it back. A click on a card opens a dialog, and the dialog
 * calls back into the screen, which moves the money, swaps the lists and saves. Awake has to build
 * the showroom cards before Start loads the record, because loading matches saved ids against
 * those cards. A purchase, a sale and a reward each send new counts and then save.
 */
#include "assets/vehicles/vehicle_shop_screen.h"

#include "assets/items/possession_lists.h"

#include <algorithm>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_string_formatter.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/daily_reward.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using GameConfigs::VehicleCategory;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// ---- Cards

void VehicleCardBase::Show(const GameConfigs::VehicleSO& asset, int id) {
  // The asset is kept by pointer, so the catalog entry has to live as long as the card.
  VehicleSO = &asset;
  Id = id;
  Icon = asset.Image;
  IsRewardVehicle = asset.IsRewardVehicle;
  if (ui::Image* image = _image.get()) image->SetSprite(asset.Image);
  SetText(_nameText, asset.Name);
}

// Price is the catalog's start price; the surcharges are added in the purchase dialog.
// UpdateLocalization comes last because it reads Price.
void Vehicle::Initialize(const GameConfigs::VehicleSO& asset, Screens::VehicleShopScreen& screen,
                         VehiclePurchaseScreen* purchaseScreen, int id) {
  Show(asset, id);
  Category = asset.Category;
  Price = asset.Price;
  _screen = &screen;
  _purchaseScreen = purchaseScreen;
  OnClick(_viewButton, this, [](Vehicle& card) {
    if (VehiclePurchaseScreen* dialog = card._purchaseScreen.get())
      if (Screens::VehicleShopScreen* s = card._screen.get()) dialog->VehiclePurchase(card, *s);
  });
  UpdateLocalization();
}

void Vehicle::UpdateLocalization() { SetText(_priceText, loc::GetText("Luxe.Shop.Vehicle.PriceFrom") + " " + PossessionMoney(Price)); }

// The price passed in is the one paid, surcharges included, and the sale price follows from it:
// 100,000 gives 85,000. The category comes from the caller and not from the asset, since a loaded
// record brings its own.
void MyVehicle::Initialize(const GameConfigs::VehicleSO& asset, float price, VehicleCategory category,
                           std::string trimId, std::string engineId, Screens::VehicleShopScreen& screen,
                           VehicleSellingScreen* saleScreen, int id, int64_t purchaseTime) {
  Show(asset, id);
  Name = asset.Name;
  Category = category;
  PurchasePrice = price;
  SellingPrice = price * kSellingShare;
  VehicleConfiguration = std::move(trimId);
  EngineConfiguration = std::move(engineId);
  PurchaseTimeUnix = purchaseTime;
  _screen = &screen;
  _saleScreen = saleScreen;
  OnClick(_viewButton, this, [](MyVehicle& vehicle) {
    if (VehicleSellingScreen* dialog = vehicle._saleScreen.get())
      if (Screens::VehicleShopScreen* s = vehicle._screen.get()) dialog->VehicleSale(vehicle, *s);
  });
  UpdateLocalization();
}

void MyVehicle::UpdateLocalization() {
  SetText(_priceText, loc::GetText("General.Text.PurchasePrice") + " " + PossessionMoney(PurchasePrice));
}

// PurchasePrice is not part of the record; LoadVehicles works it back from SellingPrice. The
// values are given by position, so their order must match the fields of SaveWrappers::VehicleData.
SaveWrappers::VehicleData MyVehicle::ToData() const {
  return {Id, static_cast<int>(Category), SellingPrice, VehicleConfiguration, EngineConfiguration, IsRewardVehicle,
          PurchaseTimeUnix};
}

// ---- The purchase dialog

void VehiclePurchaseScreen::Awake() {
  // Each handler captures its own copy of i, which indexes kTrims, so the buttons must be listed
  // in the order of that table.
  for (size_t i = 0; i < _trimButtons.size(); ++i)
    OnClick(_trimButtons[i], this, [i](VehiclePurchaseScreen& d) { d.SelectTrim(static_cast<int>(i)); });
  for (size_t i = 0; i < _engineButtons.size(); ++i)
    OnClick(_engineButtons[i], this, [i](VehiclePurchaseScreen& d) { d.SelectEngine(static_cast<int>(i)); });
  OnClick(_buyButton, this, [](VehiclePurchaseScreen& d) { d.Buy_Clicked(); });
  OnClick(_closeButton, this, [](VehiclePurchaseScreen& d) { d.Close(); });
}

// The screen and the start price are set before ClearChoice, because that call ends in
// UpdateSummary, which shows the start price and turns the buy button off until both choices are
// made.
void VehiclePurchaseScreen::VehiclePurchase(Vehicle& card, Screens::VehicleShopScreen& screen) {
  _card = &card;
  _screen = &screen;
  _startPrice = card.Price;
  screen.LogVehicleViewed(card);
  if (ui::Image* image = _image.get()) image->SetSprite(card.Icon);
  SetText(_nameText, card.VehicleSO ? card.VehicleSO->Name : std::string());
  SetText(_priceText, loc::GetText("Luxe.Shop.Vehicle.PriceFrom") + " " + PossessionMoney(card.Price));
  ClearChoice();
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(true);
}

void VehiclePurchaseScreen::SelectTrim(int index) {
  IsVehicleSelected = true;
  // An index beyond kTrims leaves id and surcharge as they were. Right after ClearChoice the id is
  // then still empty, and UpdateSummary keeps the buy button off although IsVehicleSelected is
  // true.
  if (index >= 0 && index < static_cast<int>(GameConfigs::kTrims.size())) {
    _trimId = GameConfigs::kTrims[static_cast<size_t>(index)].Id;
    _trimSurcharge = GameConfigs::kTrims[static_cast<size_t>(index)].Surcharge;
  }
  if (engine::GameObject* outline = _trimOutline.get(); outline && index < static_cast<int>(_trimButtons.size())) {
    if (ui::Button* button = _trimButtons[static_cast<size_t>(index)].get()) outline->SetParent(&button->gameObject(), false);
    outline->SetActive(true);
  }
  UpdateSummary();
}

// Works as SelectTrim does, on its own table and outline. The two choices can be made in either
// order, and choosing again replaces the earlier surcharge.
void VehiclePurchaseScreen::SelectEngine(int index) {
  IsEngineSelected = true;
  if (index >= 0 && index < static_cast<int>(GameConfigs::kEngines.size())) {
    _engineId = GameConfigs::kEngines[static_cast<size_t>(index)].Id;
    _engineSurcharge = GameConfigs::kEngines[static_cast<size_t>(index)].Surcharge;
  }
  if (engine::GameObject* outline = _engineOutline.get(); outline && index < static_cast<int>(_engineButtons.size())) {
    if (ui::Button* button = _engineButtons[static_cast<size_t>(index)].get())
      outline->SetParent(&button->gameObject(), false);
    outline->SetActive(true);
  }
  UpdateSummary();
}

// Computed afresh from the start price and the current surcharges, so the amount on display and
// the one Buy_Clicked passes on come from the same formula.
float VehiclePurchaseScreen::Summary() const {
  return GameConfigs::VehiclePrice(_startPrice, _trimSurcharge, _engineSurcharge);
}

void VehiclePurchaseScreen::UpdateSummary() {
  const float summary = Summary();
  SetText(_summaryText, loc::GetText("Luxe.Shop.Vehicle.Summary") + " " + PossessionMoney(summary));
  // Both choices must carry an id: a choice cleared by a failed purchase is no choice.
  const bool chosen = IsVehicleSelected && IsEngineSelected && !_trimId.empty() && !_engineId.empty();
  Screens::VehicleShopScreen* screen = _screen.get();
  // The money is tested here when a choice changes, and BuyVehicle tests it again before charging,
  // as the balance may have moved in between.
  if (ui::Button* buy = _buyButton.get()) buy->SetInteractable(chosen && screen && screen->CheckCanBuy(summary));
}

void VehiclePurchaseScreen::Buy_Clicked() {
  Vehicle* card = _card.get();
  Screens::VehicleShopScreen* screen = _screen.get();
  if (!card || !screen || _trimId.empty() || _engineId.empty()) return;
  // Price and ids are copied first because ClearChoice resets them. Clearing before BuyVehicle
  // means a second click finds empty ids and returns, and a refused purchase leaves the dialog
  // open with nothing chosen.
  const float summary = Summary();
  const std::string trimId = _trimId;
  const std::string engineId = _engineId;
  ClearChoice();
  screen->BuyVehicle(*card, summary, trimId, engineId);
}

void VehiclePurchaseScreen::ClearChoice() {
  _trimSurcharge = 0;
  _engineSurcharge = 0;
  _trimId.clear();
  _engineId.clear();
  IsVehicleSelected = false;
  IsEngineSelected = false;
  if (engine::GameObject* outline = _trimOutline.get()) outline->SetActive(false);
  if (engine::GameObject* outline = _engineOutline.get()) outline->SetActive(false);
  // Comes last so that the label and the button follow from the emptied choice.
  UpdateSummary();
}

void VehiclePurchaseScreen::Close() {
  ClearChoice();
  Hide();
}

// Leaves the choice alone, unlike Close; the next VehiclePurchase clears it in any case.
void VehiclePurchaseScreen::Hide() {
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(false);
}

// ---- The sale dialog

void VehicleSellingScreen::Awake() {
  OnClick(_sellButton, this, [](VehicleSellingScreen& d) { d.Sell_Clicked(); });
  OnClick(_closeButton, this, [](VehicleSellingScreen& d) { d.Hide(); });
}

void VehicleSellingScreen::VehicleSale(MyVehicle& vehicle, Screens::VehicleShopScreen& screen) {
  _vehicle = &vehicle;
  _screen = &screen;
  _purchasePrice = vehicle.PurchasePrice;
  _sellingPrice = vehicle.SellingPrice;
  screen.LogVehicleSaleViewed(vehicle);
  if (ui::Image* image = _image.get()) image->SetSprite(vehicle.Icon);
  SetText(_nameText, vehicle.Name);
  SetText(_engineText, VehicleLocalization::GetEngineConfig(vehicle.EngineConfiguration));
  SetText(_trimText, VehicleLocalization::GetVehicleConfig(vehicle.VehicleConfiguration));
  // A vehicle is treated as a gift when both prices are 0, and its sell button is then off. A
  // reward with a catalog price of 40,000 has a sale price of 34,000 and is sold like any other.
  const bool priced = _purchasePrice != 0 || _sellingPrice != 0;
  if (priced) {
    SetText(_purchasePriceText, loc::GetText("Luxe.MyTransport.PurchasePrice") + " " + PossessionMoney(_purchasePrice));
    SetText(_sellPriceText, loc::GetText("Luxe.MyTransport.SellPrice") + " " + PossessionMoney(_sellingPrice));
  } else {
    SetText(_purchasePriceText, loc::GetText("Luxe.MyTransport.GiftPrice"));
    SetText(_sellPriceText, loc::GetText("Luxe.MyTransport.GiftSellPrice"));
  }
  if (ui::Button* sell = _sellButton.get()) sell->SetInteractable(priced);
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(true);
}

void VehicleSellingScreen::Sell_Clicked() {
  MyVehicle* vehicle = _vehicle.get();
  Screens::VehicleShopScreen* screen = _screen.get();
  // SellVehicle hides the dialog itself once the sale goes through, so nothing is closed here.
  if (vehicle && screen) screen->SellVehicle(*vehicle, _sellingPrice);
}

void VehicleSellingScreen::Hide() {
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(false);
}

}  // namespace Items

namespace Screens {

using GameConfigs::VehicleCategory;
using Items::MyVehicle;
using Items::Vehicle;
namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

// The amount is signed: a purchase for 50,000 is passed as -50,000, a sale for 42,500 as 42,500.
Services::MoneyMovementArgs Movement(const GameConfigs::VehicleSO& asset, std::string_view operation, float amount) {
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceTransport);
  part.SourceDetail1 = AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(asset.Name);
  part.SourceDetail2 = std::string(operation);
  part.SignedAmount = amount;
  return Services::MoneyMovementArgs(part, false);
}

}  // namespace

// Each service may be absent. Without a wallet CheckCanBuy refuses, without a save service no
// vehicles are loaded or stored, and without a time service Now uses the engine's clock.
void VehicleShopScreen::Construct(di::Container& c) {
  _container = &c;
  _wallet = c.TryResolve<PlayerWallet>();
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeService = c.TryResolve<Services::TimeService>();
  _analytics.Construct(c);
}

void VehicleShopScreen::Awake() {
  // Other reward types are ignored. The handler captures this, so the subscription must end with
  // the screen, which OnDestroy sees to.
  _dailyRewardSubscription = SignalBus<SignalArgs<DailyRewards::DailyReward>>::SubscribeScoped(
      SignalNames::DAILY_REWARD, [this](const SignalArgs<DailyRewards::DailyReward>& args) {
        if (args.Value.Type == DailyRewards::RewardType::LuxuryItem) GetVehicle();
      });
  if (_catalog) {
    for (const GameConfigs::VehicleSO& asset : _catalog->_vehicleConfigs) {
      // Ids are catalog positions counted from 0, and saved records refer to them, so reordering
      // the entries would make an old save restore different vehicles. Stopping here keeps the
      // reward's id free: with 100, the last id given out is 99.
      if (_idCount >= GameConfigs::VehicleCatalog::kRewardVehicleId) break;
      CreateCard(asset, _idCount++);
    }
  }
  SortShop();
}

// Without a save service an empty optional is passed on, and the rest of LoadVehicles still runs.
void VehicleShopScreen::Start() {
  LoadVehicles(_saveDataService ? Services::LoadVehiclenData(*_saveDataService) : std::nullopt);
  // Pause and quit save only after this point. Earlier, _collectionList does not yet hold the
  // saved vehicles, and a save would replace the record without them.
  _isInitialized = true;
}

void VehicleShopScreen::OnEnable() { ResetScrollRect(); }

void VehicleShopScreen::OnDestroy() { _dailyRewardSubscription = {}; }

void VehicleShopScreen::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) Save();
}

void VehicleShopScreen::OnApplicationQuit() {
  if (_isInitialized) Save();
}

// Returns null when the container or the template is missing or the template holds no card; in
// Awake the id is used up all the same. The card goes to the end of the list, so the caller sorts
// afterwards.
Vehicle* VehicleShopScreen::CreateCard(const GameConfigs::VehicleSO& asset, int id) {
  if (!_container || !_vehicleTemplate.build) return nullptr;
  engine::GameObject& object = _container->InstantiatePrefab(_vehicleTemplate, _shopParent.get());
  object.SetName(_vehicleTemplate.name + std::to_string(id));  // a path per card, for scripts
  Vehicle* card = object.GetComponentInChildren<Vehicle>(true);
  if (!card) {
    engine::Log::Warning("[VehicleShopScreen] the showroom card template holds no card");
    engine::Destroy(&object);
    return nullptr;
  }
  card->Initialize(asset, *this, _purchaseScreen.get(), id);
  object.SetActive(asset.Category == _currentCategory);
  _shopList.push_back(card);
  return card;
}

// The caller must make sure that _container is set. LoadVehicles and GetVehicle test it, and a
// card that BuyVehicle accepts can only have come from CreateCard, which needs it too.
MyVehicle& VehicleShopScreen::CreateOwned(const GameConfigs::VehicleSO& asset, float price, VehicleCategory category,
                                          std::string trimId, std::string engineId, int id, int64_t purchaseTime) {
  engine::GameObject& object = _container->InstantiatePrefab(_myVehicleTemplate, _collectionParent.get());
  object.SetName(_myVehicleTemplate.name + std::to_string(id));
  MyVehicle* vehicle = object.GetComponentInChildren<MyVehicle>(true);
  if (!vehicle) vehicle = &object.AddComponent<MyVehicle>();  // a template without its card still owns the vehicle
  vehicle->Initialize(asset, price, category, std::move(trimId), std::move(engineId), *this, _sellingScreen.get(), id,
                      purchaseTime);
  object.SetActive(category == _currentCategory);
  _collectionList.push_back(vehicle);
  return *vehicle;
}

// Switches panels; which vehicles are active inside them is up to OpenCategory. _isShop is set
// before UpdateTextInCollections, which reads it.
void VehicleShopScreen::ShowShop() {
  _isShop = true;
  if (engine::GameObject* panel = _showroomPanel.get()) panel->SetActive(true);
  if (engine::GameObject* panel = _myVehiclesPanel.get()) panel->SetActive(false);
  UpdateTextInCollections();
  ResetScrollRect();
}

void VehicleShopScreen::ShowCollection() {
  _isShop = false;
  if (engine::GameObject* panel = _showroomPanel.get()) panel->SetActive(false);
  if (engine::GameObject* panel = _myVehiclesPanel.get()) panel->SetActive(true);
  UpdateTextInCollections();
  ResetScrollRect();
}

// isShop picks nothing but the title key. The visible panel and _isShop come from ShowShop and
// ShowCollection, so a change of panel needs one of those calls as well.
void VehicleShopScreen::OpenCategory(VehicleCategory category, bool isShop) {
  _currentCategory = category;
  const std::string name(GameConfigs::CategoryName(category));
  if (ui::Text* title = _titleText.get())
    title->SetText(loc::GetText((isShop ? "Luxe.Shop." : "Luxe.MyTransport.") + name));
  ShowCategoryCards();
  UpdateTextInCollections();
}

void VehicleShopScreen::ShowCategoryCards() {
  for (Vehicle* card : _shopList) card->gameObject().SetActive(card->Category == _currentCategory);
  for (MyVehicle* vehicle : _collectionList) vehicle->gameObject().SetActive(vehicle->Category == _currentCategory);
}

// The hint is about the open category, not the whole collection: with two cars and no yacht it
// appears under yachts. Refresh it whenever the category, the panel or the owned list changes.
void VehicleShopScreen::UpdateTextInCollections() {
  if (engine::GameObject* text = _textInCollections.get())
    text->SetActive(!_isShop && GetPurchasedVehicleCount(_currentCategory) == 0);
}

bool VehicleShopScreen::CheckCanBuy(float price) const { return _wallet && _wallet->CheckCanBuy(price); }

int VehicleShopScreen::GetPurchasedVehicleCount(VehicleCategory category) const {
  return static_cast<int>(std::count_if(_collectionList.begin(), _collectionList.end(),
                                        [category](const MyVehicle* v) { return v->Category == category; }));
}

// What the vehicles would sell for, the one value a vehicle has after its purchase and after a
// restart alike.
float VehicleShopScreen::CalculateTotalVehicleCapitalization() const {
  float total = 0;
  for (const MyVehicle* vehicle : _collectionList) total += vehicle->SellingPrice;
  return total;
}

// Sends a count for each category, zeros included, so it has to run after the owned list has
// changed.
void VehicleShopScreen::UpdateVehicleCounts() {
  SignalNames::VehicleCounts counts;
  for (VehicleCategory category : GameConfigs::kVehicleCategories) counts[category] = GetPurchasedVehicleCount(category);
  SignalBus<SignalArgs<SignalNames::VehicleCounts, float>>::Fire(
      SignalNames::UPDATE_VEHICLE_COUNTS,
      SignalArgs<SignalNames::VehicleCounts, float>(std::move(counts), CalculateTotalVehicleCapitalization()));
}

void VehicleShopScreen::ResetScrollRect() {
  if (_shopScroll && _collectionScroll) {
    _shopScroll->SetVerticalNormalizedPosition(1);
    _collectionScroll->SetVerticalNormalizedPosition(1);
  }
}

int64_t VehicleShopScreen::Now() const {
  return _timeService ? _timeService->CurrentTime().UnixSeconds() : engine::Time::UtcNow().UnixSeconds();
}

// Integer division drops the part of a day: 200,000 seconds give 2, and a sale within 24 hours of
// the purchase gives 0.
int64_t VehicleShopScreen::CalculateTimeOwnedDays(int64_t purchaseTime) const { return (Now() - purchaseTime) / 86400; }

// A refused purchase leaves both lists as they are and returns false; the save at the end runs
// either way. The price is the dialog's total, while card.Price is the start price.
bool VehicleShopScreen::BuyVehicle(Vehicle& card, float price, const std::string& trimId, const std::string& engineId) {
  const GameConfigs::VehicleSO* asset = card.VehicleSO;
  const bool onSale = Items::Holds(_shopList, card);
  bool bought = false;
  // Spend stands last in the test, so money is taken only for a card that is on sale and
  // affordable. CheckCanBuy is false without a wallet, so _wallet is set once Spend is reached.
  if (asset && onSale && CheckCanBuy(price) && _wallet->Spend(Movement(*asset, "purchase", -price))) {
    // Read before TakeCard, since the card must not be used after it. The asset stays usable
    // because it points into the catalog.
    const VehicleCategory category = card.Category;
    const int id = card.Id;
    Items::TakeCard(_shopList, card);
    CreateOwned(*asset, price, category, trimId, engineId, id, Now());
    SortCollection();
    bought = true;
    AnalyticEvents::AnalyticParams params = {
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_ITEM_TYPE, GameConfigs::GetVehicleType(category)},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_ITEM_NAME, AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(asset->Name)},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_CONFIG, AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(trimId)},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_ENGINE, AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(engineId)},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_PRICE, price},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_SESSION_NUMBER, _analytics.SessionNumber()},
        {AnalyticEventNames::LUXE_ITEM_PURCHASED_PARAM_DAYS_SINCE_INSTALL, _analytics.DaysSinceInstall()}};
    _analytics.AppendProgress(params);
    _analytics.Send(AnalyticEventNames::LUXE_ITEM_PURCHASED, params);
    Quests::QuestEvents::Report(Quests::QuestActionType::BuyLuxuryItem, 1);
    UpdateVehicleCounts();
    UpdateTextInCollections();
    // Needs the new vehicle in _collectionList already, because it counts the owned ones.
    CheckAllVehiclesPurchased(category);
    if (Items::VehiclePurchaseScreen* dialog = _purchaseScreen.get()) dialog->Hide();
    // Whatever is neither car nor yacht gets the aircraft trophy, so a new category needs its own
    // case here and in CheckAllVehiclesPurchased.
    const TrophyType trophy = category == VehicleCategory::Car    ? TrophyType::BuyCar
                              : category == VehicleCategory::Yacht ? TrophyType::BuyYacht
                                                                   : TrophyType::BuyAircraft;
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
  }
  SaveWithWallet();
  return bought;
}

// Returns true only for a vehicle that has an asset and is in the collection, so one that was
// already sold brings no second payment.
bool VehicleShopScreen::SellVehicle(MyVehicle& vehicle, float sellingPrice) {
  const GameConfigs::VehicleSO* asset = vehicle.VehicleSO;
  const bool owned = Items::Holds(_collectionList, vehicle);
  if (asset && owned) {
    const VehicleCategory category = vehicle.Category;
    const int id = vehicle.Id;
    const int64_t purchased = vehicle.PurchaseTimeUnix;
    Items::TakeCard(_collectionList, vehicle);
    // The card gets the vehicle's id back, so buying it again saves the same id. Its price is the
    // catalog's start price again, without the surcharges paid earlier.
    CreateCard(*asset, id);
    SortShop();
    // The proceeds go out as a signal and not as a wallet call. This must come before
    // SaveWithWallet, so that the saved balance can include them.
    SignalBus<Services::MoneyMovementArgs>::Fire(SignalNames::CHANGE_CURRENCY_VALUE,
                                                 Movement(*asset, "sale", sellingPrice));
    AnalyticEvents::AnalyticParams params = {
        {AnalyticEventNames::TRANSPORT_SOLD_PARAM_ITEM_TYPE, GameConfigs::GetVehicleType(category)},
        {AnalyticEventNames::TRANSPORT_SOLD_PARAM_ITEM_NAME, AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(asset->Name)},
        {AnalyticEventNames::TRANSPORT_SOLD_PARAM_SESSION_NUMBER, _analytics.SessionNumber()},
        {AnalyticEventNames::TRANSPORT_SOLD_PARAM_TIME_OWNED_DAYS, static_cast<int>(CalculateTimeOwnedDays(purchased))}};
    _analytics.AppendProgress(params);
    _analytics.Send(AnalyticEventNames::TRANSPORT_SOLD, params);
    UpdateVehicleCounts();
    UpdateTextInCollections();
    if (Items::VehicleSellingScreen* dialog = _sellingScreen.get()) dialog->Hide();
  }
  SaveWithWallet();
  return owned && asset;
}

// Adds the reward without touching the wallet or the showroom, with the first trim, the first
// engine and no surcharge. A plain Save is enough because no money has moved.
void VehicleShopScreen::GetVehicle() {
  if (!_catalog || !_container) return;
  const GameConfigs::VehicleSO& reward = _catalog->_rewardVehicle;
  CreateOwned(reward, reward.Price, reward.Category, std::string(GameConfigs::kTrims[0].Id),
              std::string(GameConfigs::kEngines[0].Id), GameConfigs::VehicleCatalog::kRewardVehicleId, Now());
  SortCollection();
  UpdateVehicleCounts();
  UpdateTextInCollections();
  if (Items::VehiclePurchaseScreen* dialog = _purchaseScreen.get()) dialog->Hide();
  Save();
}

// Rebuilds the collection and takes each owned vehicle's card off sale. A record that matches
// nothing goes to _kept, from where Save writes it back.
void VehicleShopScreen::LoadVehicles(const std::optional<SaveWrappers::VehicleListWrapper>& data) {
  _kept.Begin(Services::kVehicleDataKey);
  if (data && _container) {
    for (const SaveWrappers::VehicleData& saved : data->VehicleData) {
      // A record without a time is dated from this load, and the next save stores that time.
      const int64_t time = saved.PurchaseTimeUnix == 0 ? Now() : saved.PurchaseTimeUnix;
      const auto category = static_cast<VehicleCategory>(saved.Category);
      // The price paid is worked back from the sale price: 85,000 / 0.85 gives 100,000. A saved 0
      // stays 0, which the sale dialog shows as a gift.
      const float price = saved.SellingPrice / MyVehicle::kSellingShare;
      const auto restore = [&](const GameConfigs::VehicleSO& asset) {
        MyVehicle& vehicle = CreateOwned(asset, price, category, saved.VehicleConfiguration, saved.EngineConfiguration,
                                         saved.Id, time);
        // Initialize has just multiplied the divided price by the share again, and float rounding
        // could shift the amount a little with each load and save. Putting the saved value back
        // keeps it exact.
        vehicle.SellingPrice = saved.SellingPrice;
      };
      bool restored = false;
      // The reward has no card made by Awake, so it is restored straight from the catalog, and the
      // loop below finds nothing under its id.
      if (saved.IsRewardVehicle && _catalog) {
        restore(_catalog->_rewardVehicle);
        restored = true;
      }
      // A second record with the same id finds its card already gone and is kept aside, unless it
      // is the reward.
      for (auto it = _shopList.begin(); it != _shopList.end();) {
        Vehicle* card = *it;
        if (card->Id != saved.Id || !card->VehicleSO) {
          ++it;
          continue;
        }
        // The reference is to the catalog entry, so it outlasts the card destroyed below. The
        // restore adds to _collectionList alone, so the iterator into _shopList stays valid.
        const GameConfigs::VehicleSO& asset = *card->VehicleSO;
        it = _shopList.erase(it);
        engine::Destroy(&card->gameObject());
        restore(asset);
        restored = true;
      }
      if (!restored) _kept.Keep(_saveDataService, saved, "vehicles of ids the catalog does not hold stay as they are");
      SortCollection();
      UpdateTextInCollections();
      if (Items::VehiclePurchaseScreen* dialog = _purchaseScreen.get()) dialog->Hide();
    }
    UpdateVehicleCounts();
  }
  // Runs without a record as well, and signals a complete category whose trophy is not yet marked
  // as reached.
  for (VehicleCategory category : GameConfigs::kVehicleCategories) CheckAllVehiclesPurchased(category);
  // The screen turns itself off here whether or not there was a record, and stays off until its
  // object is activated again.
  gameObject().SetActive(false);
}

void VehicleShopScreen::SortShop() { Items::SortByPrice(_shopList, &Vehicle::Price); }
void VehicleShopScreen::SortCollection() { Items::SortByPrice(_collectionList, &MyVehicle::PurchasePrice); }

// With 5 yachts in the catalog, 4 owned return early and 5 go on. The test of a is needed because
// a category without entries would otherwise count as complete with 0 of 0.
void VehicleShopScreen::CheckAllVehiclesPurchased(VehicleCategory category) {
  if (!_catalog) return;
  const auto a = std::count_if(_catalog->_vehicleConfigs.begin(), _catalog->_vehicleConfigs.end(),
                               [category](const GameConfigs::VehicleSO& v) { return v.Category == category; });
  const int b = GetPurchasedVehicleCount(category);
  if (a == 0 || b < a) return;
  const TrophyType trophy = category == VehicleCategory::Car    ? TrophyType::BuyAllCars
                            : category == VehicleCategory::Yacht ? TrophyType::BuyAllYachts
                                                                 : TrophyType::BuyAllAircrafts;
  // This method runs at each start and after each purchase, so a trophy already reached has to be
  // held back here. Without a save service the signal is sent each time.
  if (_saveDataService && _saveDataService->IsTrophyReached(trophy)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}

// Writes the whole collection anew. Without the kept records at the end, vehicles that found no
// card at load would vanish from the file.
void VehicleShopScreen::Save() {
  if (!_saveDataService) return;
  std::vector<SaveWrappers::VehicleData> vehicles;
  vehicles.reserve(_collectionList.size());
  for (const MyVehicle* vehicle : _collectionList) vehicles.push_back(vehicle->ToData());
  _kept.AppendTo(vehicles);
  Services::SaveVehicleData(*_saveDataService, vehicles);
}

void VehicleShopScreen::SaveWithWallet() {
  if (!_saveDataService) return;
  // Has to be a named local: it must live until both saves are done, and an unnamed object would
  // end at once.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  Save();
  if (_wallet) _wallet->Save();
}

// The price sent is the start price, before any trim or engine.
void VehicleShopScreen::LogVehicleViewed(const Vehicle& card) const {
  if (!card.VehicleSO) return;
  _analytics.Send(AnalyticEventNames::LUXE_ITEM_VIEWED,
                  {{AnalyticEventNames::LUXE_ITEM_VIEWED_PARAM_ITEM_NAME,
                    AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(card.VehicleSO->Name)},
                   {AnalyticEventNames::LUXE_ITEM_VIEWED_PARAM_PRICE_FROM, card.Price}});
}

void VehicleShopScreen::LogVehicleSaleViewed(const MyVehicle& vehicle) const {
  _analytics.Send(AnalyticEventNames::TRANSPORT_ITEM_VIEWED,
                  {{AnalyticEventNames::TRANSPORT_ITEM_VIEWED_PARAM_ITEM_TYPE, GameConfigs::GetVehicleType(vehicle.Category)},
                   {AnalyticEventNames::TRANSPORT_ITEM_VIEWED_PARAM_ITEM_NAME,
                    AnalyticEvents::AnalyticStringFormatter::ToSnakeCase(vehicle.Name)}});
}

}  // namespace Screens
