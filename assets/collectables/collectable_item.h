#pragma once
// One collectable's card. It is made once per catalog item when the collectables screen is
// created and moves between the market list and the owned list, keeping its id; the screen holds
// the rules, the card its texts and its two buttons.
#include <cstdint>
#include <string>

#include "assets/collectables/collectable_config.h"
#include "platform/engine/object.h"

namespace Screens {
class CollectionScreen;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class CollectableItem : public engine::Behaviour {
 public:
  // Set by the card template.
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<ui::Button> _sellButton;
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _descriptionText;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _priceText;

  int Id = 0;
  GameConfigs::ItemCategory Category = GameConfigs::ItemCategory::Coin;
  std::string Name;  // localization key
  std::string Icon;  // sprite path
  float Price = 0;
  int64_t PurchaseTimeUnix = 0;  // Unix seconds; 0 until a restore stamps it

  void OnDestroy() override;

  // Fills the card from its catalog entry and binds its buttons to the screen.
  void Initialize(const GameConfigs::CollectableItemsSO& config, Screens::CollectionScreen& screen, int id,
                  int64_t purchaseTime);
  // Owned: the sale price, the sell button; on the market: the price, the buy button.
  void MarkAsPurchased();
  void MarkAsNotPurchased();
  void UpdatePriceText();
  // The buy button is live exactly when the screen's wallet can pay the price.
  void CheckCanBuy();

  bool IsPurchased() const { return isPurcahsed; }
  float OriginalPrice() const { return _originalPrice; }
  ui::Button* BuyButton() const { return _buyButton.get(); }
  ui::Button* SellButton() const { return _sellButton.get(); }

 private:
  void UpdateTexts();
  void SetOwned(bool owned);

  float _originalPrice = 0;
  bool isPurcahsed = false;
  const GameConfigs::CollectableItemsSO* _config = nullptr;
  Screens::CollectionScreen* _screen = nullptr;
  uint64_t _languageListener = 0;
};

}  // namespace Items
