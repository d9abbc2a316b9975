#pragma once
// One owned rental building, a row of the my-property list: its rent, the money invested in it
// and its market value, its five one-time improvements, and its sale at the market value.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "assets/real_estate/building_config.h"
#include "assets/real_estate/real_estate_records.h"
#include "core/money/money_movement.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class IPortfolioIncome;
class Income;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
class TimeService;
}  // namespace Services
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class BuildingProperties;
class IDividendIncome;
class MyProperty;

class MyBuilding : public engine::Behaviour, public di::IInjectable {
 public:
  // The share of the money invested that makes the market value and the sale's proceeds.
  static constexpr float _sellTax = 0.88f;

  // Set by the row template.
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _incomeText;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Text> _locationText;
  engine::Ref<ui::Button> _propertiesButton;

  const BuildingConfig* Config = nullptr;
  std::string BuildingView;  // sprite path
  float Income = 0;          // current base rent per hour
  float StartPrice = 0;      // purchase price plus the improvements bought
  float Price = 0;           // market value: StartPrice x 0.88
  std::string Location;      // localization key
  Items::Improvements Improvements;
  int Id = 0;  // catalog index
  int64_t PurchaseTimeUnix = 0;
  std::map<int, bool> BuyedImprovements;

  // One money movement of building id: its purchase, an improvement or its sale.
  static Services::MoneyMovementArgs Movement(int id, std::string_view operationType, float signedAmount);

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  // A building just bought from the offers.
  void Initialize(const BuildingConfig& config, int id);
  // A saved building; the caller has checked that its id is in the catalog. The picture comes
  // from the catalog entry, never from the record. Hides its offer ("RemoveBuildingInMarket").
  void InitializeFromData(const SaveWrappers::MyBuildingData& data);
  // What "BuildingsData" keeps of it.
  SaveWrappers::MyBuildingData ToData() const;

  // Pays for improvement id and raises the rent and the market value; the caller has checked
  // that the wallet can pay. An id outside the five does nothing.
  void BuyImprovement(int id);
  void UpdateBuildingPrice(int id);
  // Raises the rent by price / 100 x 1.61 and returns the raise.
  float IncreaseIncome(float improvementPrice);
  // The rent an improvement of that price adds.
  static float IncomeRaiseOf(float improvementPrice) { return improvementPrice / 100.0f * 1.61f; }
  // Sells at the market value; the row goes and the building panel closes.
  void SellBuilding();
  void PropertiesButton_Clicked();
  void UpdateLocalization();

 private:
  void ShowView();
  void SetPriceText();
  void TrackRealEstateSoldEvent() const;

  AnalyticEvents::AnalyticEventsService* _analyticService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::TimeService* _timeService = nullptr;
  IDividendIncome* _shares = nullptr;
  MyProperty* _property = nullptr;
  IPortfolioIncome* _companies = nullptr;
  ::Income* _income = nullptr;
  BuildingProperties* _properties = nullptr;
  const BuildingsCatalog* _buildingsCatalog = nullptr;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

namespace SignalBusLogic::SignalNames {
// A building sold: its rent leaves the total.
inline constexpr Signal<SignalArgs<Items::MyBuilding*>> DECREASE_INCOME{"DecreaseIncome"};
}  // namespace SignalBusLogic::SignalNames
