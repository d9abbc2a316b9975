#pragma once
// The building panel: one owned building with its picture, rent and market value, the marks of
// its bought improvements and the buttons of the others, and its sale.
#include <array>

#include "assets/real_estate/building_config.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

class PlayerWallet;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class MyBuilding;
class MyProperty;

// One improvement's button in the panel's grid.
class ImprovementButton : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<ui::Text> _priceText;

  ui::Button* BuyButton() const { return _buyButton.get(); }
  void SetPriceText(float price);
};

class BuildingProperties : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene; the arrays are indexed by improvement id.
  engine::Ref<engine::GameObject> _panel;  // what showing and hiding the panel toggles
  engine::Ref<ui::Image> _buildingImage;
  engine::Ref<ui::Text> _locationText;
  engine::Ref<ui::Text> _incomeText;
  engine::Ref<ui::Text> _marketValueText;
  std::array<engine::Ref<ImprovementButton>, Improvements::kCount> _improvementButtons;
  std::array<engine::Ref<ui::Image>, Improvements::kCount> _improvementImages;
  engine::Ref<engine::GameObject> _buyedImprovementsObject;
  engine::Ref<engine::GameObject> _gridImprovements;
  engine::Ref<engine::RectTransform> _propertiesGroup;

  void Construct(di::Container& container) override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const;
  MyBuilding* CurrentBuilding() const { return _currentBuilding.get(); }

  // Fills the panel for an owned building.
  void InitializeProperties(MyBuilding* building);
  // Buys improvement id of the shown building when the wallet can pay, and saves it.
  void BuyImprovement(int id);
  // Sells the shown building and saves the sale.
  void SellBuilding();
  void UpdateLocalization();

 private:
  void SetActive(const engine::Ref<engine::GameObject>& object, bool active) const;

  PlayerWallet* _playerWallet = nullptr;
  MyProperty* _property = nullptr;
  engine::Ref<MyBuilding> _currentBuilding;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items
