/*
 * Keeps the player's owned buildings as a map from catalog id to list row, with a running sum of
 * their base rent. Awake subscribes to the signals and restores saved buildings, Start fills in
 * texts and starts the hourly-rent coroutine, and from then on pause and quit save. Purchases,
 * improvements and sales arrive as signals that change the map or the sum, then refresh the texts
 * and tell the total income to recount. Saved records that cannot be restored are set aside and
 * written back with the live ones, so a save does not lose them.
 */
#include "assets/real_estate/my_property.h"

#include <cmath>
#include <utility>

#include "assets/real_estate/real_estate_save.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/analytics/analytic_string_formatter.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/signals/specialist_type.h"
#include "core/time/session_service.h"
#include "economy/income/income.h"
#include "economy/portfolio_income.h"
#include "economy/purchase_multipliers.h"
#include "economy/specialist_popups.h"
#include "economy/update_income_timer.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

namespace SignalNames = SignalBusLogic::SignalNames;
using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticStringFormatter;
using Extensions::FormatUtility;
using IAP::Configs::SpecialistType;
using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
using Keys = Game::Localization::LocalizationKeys;

namespace {

// How long the rent routine sleeps between looks at the list while no building is owned.
constexpr float kStatisticPollSeconds = 5;
constexpr const char* kRealEstateId = "real_estate";
constexpr const char* kPurchasedTrigger = "real_estate_purchased";
constexpr const char* kUpgradedTrigger = "real_estate_upgraded";

std::string Money(float value) { return FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// Zero passes; a negative amount, NaN or infinity does not.
bool IsAmount(float value) { return std::isfinite(value) && value >= 0; }

// Why a saved building can't be restored, or "" when it can.
std::string_view RecordFault(const SaveWrappers::MyBuildingData& record, const BuildingsCatalog* catalog) {
  // The entry at the record's place must still be that building: an entry removed before it moves
  // the others.
  const BuildingConfig* entry = catalog ? catalog->GetById(record.Id) : nullptr;
  // A missing catalog ends here too, so without one no building is restored and every record is
  // kept as saved.
  if (!entry || entry->Location != record.Location) return "buildings the catalog does not hold stay as they are";
  if (!IsAmount(record.Income) || !IsAmount(record.StartPrice))
    return "a building's rent or price is not a finite amount";
  const std::vector<float>& prices = record.Improvements.ImprovementPrices;
  // The count must match exactly, since the improvements are addressed by an id from 0 to kCount -
  // 1.
  if (prices.size() != static_cast<size_t>(Improvements::kCount)) return "a building without five improvement prices";
  for (float price : prices)
    if (!IsAmount(price)) return "a building's improvement price is not a finite amount";
  return {};
}

// The record with its rent and price held to what its catalog entry allows: the purchase, with
// every improvement bought. True when a value had to come down.
bool HoldToCatalog(SaveWrappers::MyBuildingData& record, const BuildingConfig& config) {
  // With a base rent of 50 and five improvements at 1000 each, every improvement adds 1000 / 100 x
  // 1.61 = 16.1, so the highest rent is 50 + 80.5 = 130.5. The highest price is the purchase price
  // plus 5000.
  float highestIncome = config.Income;
  float highestPrice = config.Price;
  for (const float price : config.Improvements.ImprovementPrices) {
    highestIncome += MyBuilding::IncomeRaiseOf(price);
    highestPrice += price;
  }
  // Sums in single precision differ in the last places from the game's own running sums.
  constexpr float kRounding = 1.0001f;
  bool held = false;
  // The pairs hold pointers into the record, so lowering a value here changes the caller's record.
  // RecordFault has already refused NaN, which would slip through the comparison below.
  for (auto [value, highest] :
       {std::pair{&record.Income, highestIncome}, std::pair{&record.StartPrice, highestPrice}}) {
    // With a highest rent of 130.5, anything up to about 130.513 stays untouched, while 140 is
    // brought down to 130.5 itself, without the tolerance.
    if (*value <= highest * kRounding) continue;
    *value = highest;
    held = true;
  }
  return held;
}

}  // namespace

// These services are optional: the methods test the pointers before use, and skip the step or take
// a neutral value when one is absent.
void MyProperty::Construct(di::Container& c) {
  _container = &c;
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _timeConfig = c.TryResolve<Companies::UpdateIncomeTimer>();
  _boostState = c.TryResolve<IAP::IPremiumCard>();
  _specialistsState = c.TryResolve<IAP::ISpecialistMultipliers>();
  _specialistPopups = c.TryResolve<IAP::ISpecialistPopups>();
  _buildingsCatalog = c.TryResolve<BuildingsCatalog>();
  _analyticService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _shares = c.TryResolve<IDividendIncome>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _income = c.TryResolve<::Income>();
  _wallet = c.TryResolve<PlayerWallet>();
}

// The handlers capture this, so the subscriptions are held in _subscriptions and dropped in
// OnDestroy. Loading comes last, after the handlers are in place.
void MyProperty::Awake() {
  using BuyArgs = SignalArgs<const BuildingConfig*, int>;
  _subscriptions.push_back(SignalBus<BuyArgs>::SubscribeScoped(SignalNames::BUY_BUILDING, [this](const BuyArgs& a) {
    if (a.Value1) NewBuildingPurchased(*a.Value1, a.Value2);
  }));
  _subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::SELL_MY_BUILDING, [this](const SignalArgs<int>& a) { RemoveMyBuilding(a.Value); }));
  _subscriptions.push_back(SignalBus<SignalArgs<MyBuilding*>>::SubscribeScoped(
      SignalNames::DECREASE_INCOME, [this](const SignalArgs<MyBuilding*>& a) {
        if (a.Value) DecreaseIncomeValue(*a.Value);
      }));
  // The signal carries only the added rent, not the building. The specialist offer comes after the
  // sum is raised.
  _subscriptions.push_back(SignalBus<SignalArgs<float>>::SubscribeScoped(
      SignalNames::INCREASE_INCOME_PROPERTY, [this](const SignalArgs<float>& a) {
        IncreaseIncomeValue(a.Value);
        TryShowSpecialistOffer(kUpgradedTrigger);
      }));
  // The arguments are not needed, because UpdateIncomeText asks for the current multipliers again
  // each time.
  _subscriptions.push_back(SignalBus<SignalArgs<float, std::string>>::SubscribeScoped(
      SignalNames::PERMANENT_BOOST_PURCHASED, [this](const SignalArgs<float, std::string>&) { UpdateIncomeText(); }));
  _subscriptions.push_back(SignalBus<SignalArgs<SpecialistType, float>>::SubscribeScoped(
      SignalNames::SPECIALIST_PURCHASED, [this](const SignalArgs<SpecialistType, float>& a) {
        // Only the Engineer changes the rent of buildings; other specialists leave these texts and
        // the button alone.
        if (a.Value1 != SpecialistType::Engineer) return;
        UpdateIncomeText();
        UpdateSpecialistState();
        SignalBus<EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
      }));

  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateIncomeText(); });
  // This listener is not removed in OnDestroy, so it holds a Ref and checks it instead of
  // capturing a bare this.
  if (ui::Button* button = _specialistButton.get())
    button->onClick.AddListener([self = engine::Ref<MyProperty>(this)] {
      if (self) self->OpenSpecialistInfoPopup();
    });
  LoadBuildings();
  if (_saveDataService)
    if (std::optional<SaveWrappers::MyPropertyData> data = Services::LoadPropertyData(*_saveDataService))
      _totalEarning = data->TotalEarning;
  // Set even when there was nothing to load: it tells IsEarningLoaded that the attempt is over and
  // _totalEarning can be read.
  _isLoaded = true;
}

void MyProperty::Start() {
  // The purchase states that give the shares are read from the store's catalogue only by now.
  UpdateIncomeText();
  CheckMyPropertyList();
  StartCoroutine(RentStatisticRoutine());
  UpdateSpecialistState();
  // Set last, so a pause or quit that comes before Start has finished writes nothing.
  _isInitialized = true;
}

void MyProperty::OnApplicationPause(bool paused) {
  if (paused && _isInitialized) SaveBuildingData();
}

void MyProperty::OnApplicationQuit() {
  if (_isInitialized) SaveBuildingData();
}

void MyProperty::OnDestroy() {
  _subscriptions.clear();
  // An id of 0 means no listener was added; it is reset afterwards so a second call removes
  // nothing.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void MyProperty::LoadBuildings() {
  if (!_saveDataService) return;
  _kept.Begin(Services::kBuildingsDataKey);
  // Each record is taken by value because it may be changed by HoldToCatalog or moved into the
  // kept records.
  for (SaveWrappers::MyBuildingData record : Services::LoadBuildingData(*_saveDataService)) {
    std::string_view fault = _kept.IsNewId(record.Id) ? RecordFault(record, _buildingsCatalog)
                                                      : "a building listed twice, or of a negative id, stays as it is";
    // A row is made only for a record without a fault. A null building therefore means either a
    // fault or a failed row, and both end in Keep.
    MyBuilding* building = fault.empty() ? MakeRow(record.Id) : nullptr;
    if (!building) {
      _kept.Keep(_saveDataService, std::move(record), fault.empty() ? "no row to show a building in" : fault);
      continue;
    }
    // The catalog and its entry are not null here, since RecordFault returned no fault only after
    // finding the entry.
    if (HoldToCatalog(record, *_buildingsCatalog->GetById(record.Id)))
      _saveDataService->NoteLoadChanged(std::string(Services::kBuildingsDataKey),
                                        "a building's rent or price above what its catalog entry allows is held to it");
    _buildingList[record.Id] = building;
    building->InitializeFromData(record);
    // Added straight to the sum rather than through IncreaseIncomeValue, so loading fires no
    // income signal per building; the texts are refreshed once after the loop.
    _incomeValue += building->Income;
  }
  UpdateIncomeText();
}

// Returns null when there is no container or template, or when the template holds no MyBuilding.
// Callers must then leave the map and the rent unchanged.
MyBuilding* MyProperty::MakeRow(int id) {
  if (!_container || !_myBuildingTemplate.build) {
    engine::Log::Warning("[MyProperty] no row template to show a building with");
    return nullptr;
  }
  engine::GameObject& row = _container->InstantiatePrefab(_myBuildingTemplate, _parentObj.get());
  row.SetName(_myBuildingTemplate.name + std::to_string(id));  // a path per building, for scripts
  MyBuilding* building = row.GetComponent<MyBuilding>();
  // The component may sit on a child of the template rather than on its root.
  if (!building) building = row.GetComponentInChildren<MyBuilding>(true);
  // Without the component the row could never be filled or sold, so it is not left in the list.
  if (!building) engine::Destroy(&row);
  return building;
}

// Sums the current prices afresh, so it follows improvements and sales without any bookkeeping; an
// empty list gives 0.
float MyProperty::BuildingsCapitalization() {
  float sum = 0;
  for (const auto& [id, building] : _buildingList) sum += building->Price;
  _buildingsCapitalization = sum;
  return sum;
}

std::vector<MyBuilding*> MyProperty::Buildings() const {
  std::vector<MyBuilding*> buildings;
  buildings.reserve(_buildingList.size());
  for (const auto& [id, building] : _buildingList) buildings.push_back(building);
  return buildings;
}

std::vector<BuildingRent> MyProperty::BuildingRents() const {
  std::vector<BuildingRent> rents;
  rents.reserve(_buildingList.size());
  for (const auto& [id, building] : _buildingList)
    if (building) rents.push_back({building->Id, building->Income});
  return rents;
}

void MyProperty::AddEarning(float amount) {
  // NaN fails the first comparison, but infinity passes it and needs the second. A single such
  // amount would spoil the running total for good.
  if (amount > 0 && std::isfinite(amount)) _totalEarning += amount;
}

void MyProperty::NewBuildingPurchased(const BuildingConfig& config, int id) {
  // Stops a repeated purchase signal from replacing the row and counting the same rent twice.
  if (_buildingList.contains(id)) {
    engine::Log::WarningFormat("[MyProperty] the building {0} is owned already", id);
    return;
  }
  MyBuilding* building = MakeRow(id);
  // Leaves before the map, rent, quests and analytics are touched.
  if (!building) return;
  _buildingList[id] = building;
  building->Initialize(config, id);
  // A fresh row has a rent of 0, so its rent is read only after Initialize.
  IncreaseIncomeValue(building->Income);
  CheckMyPropertyList();
  // Sent after the rent was added, so the passive income it reports already includes this
  // building.
  TrackRealEstatePurchasedEvent(config);
  Quests::QuestEvents::Report(Quests::QuestActionType::BuyProperty, 1);
  TryShowSpecialistOffer(kPurchasedTrigger);
}

void MyProperty::RemoveMyBuilding(int id) {
  // The quest counts only a building that was really in the map. The rent is not touched here: it
  // leaves through DecreaseIncomeValue, on its own signal.
  if (_buildingList.erase(id) > 0) Quests::QuestEvents::Report(Quests::QuestActionType::SellProperty, 1);
  CheckMyPropertyList();
}

void MyProperty::IncreaseIncomeValue(float income) {
  _incomeValue += income;
  UpdateIncomeText();
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
}

void MyProperty::DecreaseIncomeValue(const MyBuilding& building) {
  // Works on the running sum and not on the map, so it does not matter whether the building has
  // already been removed from the map.
  _incomeValue -= building.Income;
  SignalBus<SignalArgs<float>>::Fire(SignalNames::DECREASE_PASSIVE_INCOME, SignalArgs<float>(building.Income));
  UpdateIncomeText();
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_ALL_INCOME_VALUE);
}

// A share on top of the base rent, not a whole factor: 0.5 means half as much again, and 0 means
// no bonus.
float MyProperty::EngineerMultiplier() const {
  return _specialistsState ? _specialistsState->GetMultiplierForSpecialist(SpecialistType::Engineer) : 0.0f;
}

float MyProperty::CardMultiplier() const { return _boostState ? _boostState->CurrentBoostMultiplier() : 0.0f; }

void MyProperty::UpdateIncomeText() {
  const float e = EngineerMultiplier();
  const float b = CardMultiplier();
  const float income = _incomeValue;
  // With a rent of 1000, an Engineer's share of 0.5 and a card's share of 0.2, the base text shows
  // 1500, the bonus text 200 and the total 1700. Both shares apply to the plain rent and are
  // added, not multiplied together.
  _boostedIncomeValue = b * income + (income + e * income);
  if (ui::Text* text = _incomeValueText.get()) text->SetText(Money(_boostedIncomeValue));
  if (ui::Text* text = _baseIncomeValueText.get())
    text->SetText(loc::GetText(Keys::InvestmentsScreen::RealEstate::BaseIncome) + " " + Money(income + e * income));
  if (ui::Text* text = _bonusIncomeValueText.get())
    text->SetText(loc::GetText(Keys::InvestmentsScreen::RealEstate::BonusIncome) + " " + Money(b * income));
}

void MyProperty::UpdateSpecialistState() {
  ui::Button* button = _specialistButton.get();
  if (!button) return;
  // Hidden first, so every early return below leaves the button hidden; it shows again only once
  // an owned avatar is found.
  button->gameObject().SetActive(false);
  std::string avatar;
  if (!_specialistPopups || !_specialistPopups->TryGetOwnedAvatar(SpecialistType::Engineer, avatar)) return;
  if (ui::Image* icon = _specialistIcon.get()) icon->SetSprite(avatar);
  button->gameObject().SetActive(true);
}

void MyProperty::OpenSpecialistInfoPopup() {
  if (!_specialistPopups) return;
  ui::Button* button = _specialistButton.get();
  // The two amounts are the plain rent and the Engineer's part alone, without the card's share.
  _specialistPopups->OpenForInvestment(SpecialistType::Engineer, button ? button->gameObject().rectTransform() : nullptr,
                                       Keys::Popups::SpecialistsPopuop::RealEstateSpecialist,
                                       {Money(_incomeValue), Money(EngineerMultiplier() * _incomeValue)});
}

void MyProperty::CheckMyPropertyList() {
  if (engine::GameObject* hint = _textInMyProperty.get()) hint->SetActive(_buildingList.empty());
  CheckReachAchievment();
}

void MyProperty::ReachAchievement(TrophyType trophy) {
  // Keeps a reached trophy from being announced again, as this check runs at every start, purchase
  // and sale.
  if (_saveDataService && _saveDataService->IsTrophyReached(trophy)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}

void MyProperty::CheckReachAchievment() {
  const int count = BuildingCount();
  const int all = _buildingsCatalog ? _buildingsCatalog->Count() : 0;
  if (count > 0) ReachAchievement(TrophyType::BuyFirstProperty);
  // More than 9 means the tenth building is the first to count.
  if (count > 9) ReachAchievement(TrophyType::BuyProperty10);
  if (count > 0 && count >= all) ReachAchievement(TrophyType::BuyPropertyAll);
}

// Both the wait and the amount divide by this, so a missing or non-positive setting becomes 1, one
// count an hour.
int MyProperty::CountPiece() const { return _timeConfig ? std::max(1, _timeConfig->CountPiece) : 1; }

engine::Routine MyProperty::RentStatisticRoutine() {
  for (;;) {
    if (_buildingList.empty()) {
      co_await engine::WaitForSeconds{kStatisticPollSeconds};
      continue;
    }
    // With 4 pieces an hour the wait is 3600 / 4 = 900 seconds; the division is in whole numbers,
    // so a fraction of a second is dropped.
    co_await engine::WaitForSeconds{static_cast<float>(3600 / CountPiece())};
    UpdateTotalEarning();
  }
}

void MyProperty::UpdateTotalEarning() {
  // One piece of an hour's rent: a rent of 1000 with an Engineer's share of 0.5 and 4 pieces gives
  // 1.5 x 1000 / 4 = 375. The card's share is not part of this count.
  const float amount = (EngineerMultiplier() + 1.0f) * _incomeValue / static_cast<float>(CountPiece());
  if (amount > 0 && std::isfinite(amount)) _totalEarning += amount;
}

void MyProperty::MyPropertyButton_Clicked() {
  if (!_analyticService || !_sessionService) return;
  _analyticService->LogEvent(AnalyticEventNames::MY_PROPERTY_OPENED,
                             {{AnalyticEventNames::MY_PROPERTY_OPENED_PARAM_PROPERTY_COUNT, BuildingCount()},
                              {AnalyticEventNames::MY_PROPERTY_OPENED_PARAM_SESSION_NUMBER,
                               _sessionService->SessionNumber()}});
}

void MyProperty::SaveBuildingData() {
  if (!_saveDataService) return;
  std::vector<SaveWrappers::MyBuildingData> records;
  for (const MyBuilding* building : GetBuildingList()) records.push_back(building->ToData());
  // The records that could not be restored go back behind the live ones; without this, saving
  // would erase them.
  _kept.AppendTo(records);
  Services::SaveBuildingData(*_saveDataService, records);
  Services::SaveMyPropertyEarning(*_saveDataService, _totalEarning);
}

void MyProperty::SaveWithWallet() {
  if (!_saveDataService) return;
  // The scope object lives to the end of the method, so both saves below happen inside it.
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  SaveBuildingData();
  if (_wallet) _wallet->Save();
}

void MyProperty::TryShowSpecialistOffer(const char* triggerId) {
  if (_specialistPopups) _specialistPopups->TryShowOffer(SpecialistType::Engineer, kRealEstateId, triggerId, true);
}

void MyProperty::TrackRealEstatePurchasedEvent(const BuildingConfig& config) {
  // The analytics and session services are required for the event, while the other income sources
  // only fill in 0 when absent.
  if (!_analyticService || !_sessionService) return;
  _analyticService->LogEvent(
      AnalyticEventNames::REAL_ESTATE_PURCHASED,
      {{AnalyticEventNames::REAL_ESTATE_PURCHASED_PARAM_PROPERTY_ID,
        AnalyticStringFormatter::ItemNameFromLocalizationKey(config.Location)},
       {AnalyticEventNames::REAL_ESTATE_PURCHASED_PARAM_PRICE, config.Price},
       {AnalyticEventNames::REAL_ESTATE_PURCHASED_PARAM_SESSION_NUMBER, _sessionService->SessionNumber()},
       {AnalyticEventNames::REAL_ESTATE_PURCHASED_PARAM_DAYS_SINCE_INSTALL, _sessionService->DaysSinceInstall()},
       {AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0},
       {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR, _incomeValue},
       {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, _shares ? _shares->DividendPeriod() : 0.0f},
       {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR,
        _companies ? _companies->GetTotalIncomePerHour() : 0.0f}});
}

}  // namespace Items
