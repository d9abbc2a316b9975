#pragma once
// One token's card. It is made once per catalog entry when the NFT screen is created and moves
// between the store and the collection, keeping its id; the screen holds the rules (payment and
// refund in coins), the card its texts and its buy and sell buttons.
#include <string>

#include "assets/markets/market_configs.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"

namespace GameConfigs {
struct NFTConfig;
}
namespace Screens {
class NFTScreen;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

class NFT : public engine::Behaviour {
 public:
  // Set by the card template.
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<ui::Button> _sellButton;
  engine::Ref<ui::Image> _itemImage;
  engine::Ref<ui::Text> _itemName;
  engine::Ref<ui::Text> _itemPrice;

  int Id = 0;        // the token's catalog index
  std::string Name;  // localization key
  std::string Icon;  // sprite path
  int Price = 0;     // whole coins
  CurrencyShortType Currency = CurrencyShortType::BTC;

  // Holdings and supply may have changed while the card was hidden.
  void OnEnable() override;
  void OnDestroy() override;

  void Initialize(const GameConfigs::NFTConfig& config, Screens::NFTScreen& screen, int id);
  void BuyButton_Clicked();
  void SellButton_Clicked();
  // The buy button is live exactly when the coins held of the token's currency, all holdings
  // together, cover the price.
  void CheckCanBuyNFT();
  // The sell button is live exactly when the market's supply of the currency covers the refund.
  void CheckCanSellNFT();
  // Owned: the sell button; in the store: the buy button.
  void ShowOwned(bool owned);

  ui::Button* BuyButton() const { return _buyButton.get(); }
  ui::Button* SellButton() const { return _sellButton.get(); }

 private:
  void UpdateTexts();

  Screens::NFTScreen* _nftScreen = nullptr;
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items
