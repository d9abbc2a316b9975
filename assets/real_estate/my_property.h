#pragma once
// The player's rental buildings: the owned buildings keyed by catalog id, the rent per hour of
// all of them (which the passive income pays, with the Engineer's and the premium card's shares),
// the running total of rent earned (which the wallet adds into the total earnings), the
// my-property list with its rent texts and its Engineer button, and the two save files.
//
// The buildings are restored in Awake, so that the passive income's offline return at its start
// finds them; the offers list hides the owned ones whichever of the two wakes first.
// What is bought, improved or sold is saved at once, the buildings before the wallet, together
// (SaveWithWallet); everything again at pause and quit.
#include <map>
#include <string>
#include <vector>

#include "assets/real_estate/building_config.h"
#include "assets/real_estate/my_building.h"
#include "assets/real_estate/real_estate_records.h"
#include "core/save/kept_records.h"
#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "economy/passive_income/asset_income.h"
#include "economy/wallet/earning_sources.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

class IPortfolioIncome;
class Income;
class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Companies {
struct UpdateIncomeTimer;
}
namespace IAP {
class IPremiumCard;
class ISpecialistMultipliers;
class ISpecialistPopups;
}  // namespace IAP
namespace Services {
class SaveDataService;
class SessionService;
}  // namespace Services
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class MyProperty : public engine::Behaviour, public di::IInjectable, public IRentalIncome, public IEarningSource {
 public:
  // Set by the scene.
  engine::Prefab _myBuildingTemplate;
  engine::Ref<engine::GameObject> _parentObj;
  engine::Ref<ui::Text> _incomeValueText;
  engine::Ref<ui::Text> _baseIncomeValueText;
  engine::Ref<ui::Text> _bonusIncomeValueText;
  engine::Ref<engine::GameObject> _textInMyProperty;  // the hint while nothing is owned
  engine::Ref<ui::Button> _specialistButton;
  engine::Ref<ui::Image> _specialistIcon;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Base rent per hour of all owned buildings, before specialist bonus and boosts; kept by
  // additions and subtractions.
  float IncomeValue() const override { return _incomeValue; }
  // With the Engineer's and the premium card's shares, as of the last text update.
  float BoostedIncomeValue() const { return _boostedIncomeValue; }
  // Rent earned so far.
  float TotalEarning() const { return _totalEarning; }
  void SetTotalEarning(float totalEarning) { _totalEarning = totalEarning; }
  int BuildingCount() const { return static_cast<int>(_buildingList.size()); }
  // The market value of all buildings, recomputed.
  float BuildingsCapitalization();
  void UpdateBuildingCapitalization() { BuildingsCapitalization(); }
  // The owned buildings in catalog order.
  std::vector<MyBuilding*> Buildings() const;
  std::vector<MyBuilding*> GetBuildingList() const { return Buildings(); }
  std::vector<BuildingRent> BuildingRents() const override;

  // Adds rent paid outside the component's own count (the offline return); amounts that are not
  // above 0 or not finite change nothing.
  void AddEarning(float amount) override;
  void TakeBackEarning(float amount) override { _totalEarning -= amount; }
  bool IsEarningLoaded() const override { return _isLoaded; }
  float AddEarnings(float sum) const override { return sum + _totalEarning; }

  // "BuyBuilding": the new building's row, its rent, the hint, trophies, analytics, quests, offer.
  void NewBuildingPurchased(const BuildingConfig& config, int id);
  // "SellMyBuilding".
  void RemoveMyBuilding(int id);
  // A bought building or improvement adds its rent; fires "UpdateAllIncomeValue".
  void IncreaseIncomeValue(float income);
  // A sold building takes its rent away; fires "DecreasePassiveIncome" with that rent, then
  // "UpdateAllIncomeValue".
  void DecreaseIncomeValue(const MyBuilding& building);

  // Sends "my_property_opened"; the scene binds it to the button that opens the list.
  void MyPropertyButton_Clicked();
  // Writes "BuildingsData", then "MyPropertyData".
  void SaveBuildingData();
  // A purchase, improvement or sale: the buildings, then the wallet, replaced together.
  void SaveWithWallet();

  void UpdateIncomeText();
  void UpdateSpecialistState();
  void OpenSpecialistInfoPopup();

 private:
  void LoadBuildings();
  // The row of building id, made from the template under the list.
  MyBuilding* MakeRow(int id);
  void CheckMyPropertyList();
  void CheckReachAchievment();
  void ReachAchievement(TrophyType trophy);
  void UpdateTotalEarning();
  engine::Routine RentStatisticRoutine();
  int CountPiece() const;
  void TryShowSpecialistOffer(const char* triggerId);
  void TrackRealEstatePurchasedEvent(const BuildingConfig& config);
  float EngineerMultiplier() const;
  float CardMultiplier() const;

  Services::SaveDataService* _saveDataService = nullptr;
  const Companies::UpdateIncomeTimer* _timeConfig = nullptr;
  IAP::IPremiumCard* _boostState = nullptr;
  IAP::ISpecialistMultipliers* _specialistsState = nullptr;
  IAP::ISpecialistPopups* _specialistPopups = nullptr;
  di::Container* _container = nullptr;
  const BuildingsCatalog* _buildingsCatalog = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  IDividendIncome* _shares = nullptr;
  IPortfolioIncome* _companies = nullptr;
  ::Income* _income = nullptr;
  PlayerWallet* _wallet = nullptr;

  std::map<int, MyBuilding*> _buildingList;
  Services::KeptRecords<SaveWrappers::MyBuildingData> _kept;  // saved buildings the game cannot restore now
  float _incomeValue = 0;
  float _boostedIncomeValue = 0;
  float _totalEarning = 0;
  float _buildingsCapitalization = 0;
  bool _isLoaded = false;
  bool _isInitialized = false;

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items
