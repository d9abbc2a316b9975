/*
 * Shows one owned building and passes the player's choices on to it. InitializeProperties binds
 * the building and sorts its improvements into marks for the bought and buttons for the rest;
 * BuyImprovement and SellBuilding act on the bound building, then have the property save together
 * with the wallet. The texts are rewritten on binding, after an attempt to buy and on a change of
 * language, and stay as they are while no building is bound.
 */
#include "assets/real_estate/building_properties.h"

#include <algorithm>

#include "assets/real_estate/my_building.h"
#include "assets/real_estate/my_property.h"
#include "core/format/format_utility.h"
#include "core/localization/localization_keys.h"
#include "economy/wallet/player_wallet.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using Extensions::FormatUtility;
using Keys = Game::Localization::LocalizationKeys;

void ImprovementButton::SetPriceText(float price) {
  if (ui::Text* text = _priceText.get()) text->SetText(FormatUtility::FormatWithMetricSuffix(price, "N2", "$"));
}

void BuildingProperties::Construct(di::Container& c) {
  _playerWallet = c.TryResolve<PlayerWallet>();
  _property = c.TryResolve<MyProperty>();
}

void BuildingProperties::Start() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
}

void BuildingProperties::OnDestroy() {
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void BuildingProperties::SetActive(const engine::Ref<engine::GameObject>& object, bool active) const {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void BuildingProperties::Show() { SetActive(_panel, true); }

void BuildingProperties::Hide() { SetActive(_panel, false); }

bool BuildingProperties::IsShown() const { return _panel && _panel->activeSelf(); }

void BuildingProperties::InitializeProperties(MyBuilding* building) {
  // Null is allowed: it unbinds the building and leaves what the panel displays untouched.
  _currentBuilding = building;
  if (!building) return;
  // The loop further down only turns marks on, so those left from the building shown before are
  // cleared first.
  for (const engine::Ref<ui::Image>& mark : _improvementImages)
    if (mark) mark->gameObject().SetActive(false);
  const auto& bought = building->BuyedImprovements;
  const bool anyBought = std::any_of(bought.begin(), bought.end(), [](const auto& entry) { return entry.second; });
  SetActive(_buyedImprovementsObject, anyBought);
  bool anyLeft = false;
  for (const auto& [key, isBought] : bought) {
    // The key indexes the fixed arrays below, so one outside 0 to 4 is passed over.
    if (key < 0 || key >= Improvements::kCount) continue;
    ImprovementButton* button = _improvementButtons[static_cast<size_t>(key)].get();
    if (isBought) {
      if (button) button->gameObject().SetActive(false);
      if (ui::Image* mark = _improvementImages[static_cast<size_t>(key)].get()) mark->gameObject().SetActive(true);
      continue;
    }
    anyLeft = true;
    const std::vector<float>& prices = building->Improvements.ImprovementPrices;
    if (button) {
      if (static_cast<size_t>(key) < prices.size()) button->SetPriceText(prices[static_cast<size_t>(key)]);
      button->gameObject().SetActive(true);
    }
  }
  SetActive(_gridImprovements, anyLeft);
  if (ui::Image* image = _buildingImage.get()) image->SetSprite(building->BuildingView);
  UpdateLocalization();
  // Comes last, because the layout depends on the texts and on which objects were shown or hidden
  // above.
  if (engine::RectTransform* group = _propertiesGroup.get()) ui::LayoutRebuilder::ForceRebuild(*group);
}

void BuildingProperties::BuyImprovement(int id) {
  MyBuilding* building = _currentBuilding.get();
  if (!building || id < 0 || id >= Improvements::kCount) return;
  const std::vector<float>& prices = building->Improvements.ImprovementPrices;
  // An id without a price is refused before the wallet is asked. The wallet is asked here because
  // the building itself charges without checking.
  if (static_cast<size_t>(id) < prices.size() && _playerWallet &&
      _playerWallet->CheckCanBuy(prices[static_cast<size_t>(id)])) {
    building->BuyImprovement(id);
    // Saved after the building has changed and sent its charge, so the saved state has both the
    // improvement and the payment for it.
    if (_property) _property->SaveWithWallet();
    if (ImprovementButton* button = _improvementButtons[static_cast<size_t>(id)].get())
      button->gameObject().SetActive(false);
    SetActive(_buyedImprovementsObject, true);
    if (ui::Image* mark = _improvementImages[static_cast<size_t>(id)].get()) mark->gameObject().SetActive(true);
    // Counts the buttons still active, so the bought one has to be hidden before this. After the
    // fourth of five purchases one is left and the grid stays; after the fifth it goes.
    const bool anyLeft = std::any_of(_improvementButtons.begin(), _improvementButtons.end(),
                                     [](const engine::Ref<ImprovementButton>& b) { return b && b->gameObject().activeSelf(); });
    if (!anyLeft) SetActive(_gridImprovements, false);
  }
  UpdateLocalization();
}

void BuildingProperties::SellBuilding() {
  MyBuilding* building = _currentBuilding.get();
  if (!building) return;
  // This destroys the building's object and hides the panel, so the local pointer is not used
  // afterwards.
  building->SellBuilding();
  if (_property) _property->SaveWithWallet();
}

void BuildingProperties::UpdateLocalization() {
  const MyBuilding* building = _currentBuilding.get();
  if (!building) return;
  if (ui::Text* text = _incomeText.get())
    text->SetText(FormatUtility::FormatWithMetricSuffix(building->Income, "N2", "$"));
  if (ui::Text* text = _locationText.get())
    text->SetText(building->Config ? loc::GetText(building->Config->Location) : std::string());
  if (ui::Text* text = _marketValueText.get())
    text->SetText(loc::GetText(Keys::InvestmentsScreen::MyProperty::MarketValue) + " " +
                  FormatUtility::FormatWithMetricSuffix(building->Price, "N2", "$"));
}

}  // namespace Items
