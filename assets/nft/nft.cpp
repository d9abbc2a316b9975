/*
 * Shows one item with its price and passes clicks on its buttons to the screen that carries out
 * the trade. Initialize must come first, as it sets the screen, the item's data and the listeners;
 * until then both buttons stay disabled. ShowOwned then switches between the buy and the sell
 * state.
 */
#include "assets/nft/nft.h"

#include "assets/nft/nft_config.h"
#include "assets/nft/nft_screen.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// Recomputes both buttons each time the item appears, since what the screen allows may have
// changed while it was hidden.
void NFT::OnEnable() {
  CheckCanBuyNFT();
  CheckCanSellNFT();
}

void NFT::OnDestroy() {
  // An id of 0 means not subscribed; resetting it below keeps a second call from removing the
  // listener again.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void NFT::Initialize(const GameConfigs::NFTConfig& config, Screens::NFTScreen& screen, int id) {
  _nftScreen = &screen;
  Id = id;
  Name = config.Name;
  Icon = config.NFTIcon;
  Price = config.Price;
  Currency = config.CurrencyType;
  if (ui::Image* image = _itemImage.get()) image->SetSprite(Icon);
  // The listeners hold this Ref rather than a bare this and test it before each call, because a
  // callback may outlive the item.
  const engine::Ref<NFT> self(this);
  if (ui::Button* buy = _buyButton.get())
    buy->onClick.AddListener([self] {
      if (self) self->BuyButton_Clicked();
    });
  if (ui::Button* sell = _sellButton.get())
    sell->onClick.AddListener([self] {
      if (self) self->SellButton_Clicked();
    });
  // The test keeps a repeated call from subscribing to language changes twice.
  if (_languageListener == 0)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([self] {
      if (self) self->UpdateTexts();
    });
  UpdateTexts();
  // Starts as not owned. It needs _nftScreen from above, because it also asks the screen whether
  // the item can be paid.
  ShowOwned(false);
}

void NFT::BuyButton_Clicked() {
  // The achievement follows a purchase only: a click that bought nothing earns nothing.
  if (_nftScreen && _nftScreen->BuyNFT(*this))
    SignalBus<SignalArgs<TrophyType>>::Fire(SignalBusLogic::SignalNames::REACH_ACHIEVEMENT,
                                            SignalArgs<TrophyType>(TrophyType::BuyNFT));
}

void NFT::SellButton_Clicked() {
  if (_nftScreen) _nftScreen->SellNFT(*this);
}

void NFT::CheckCanBuyNFT() {
  if (ui::Button* buy = _buyButton.get()) buy->SetInteractable(_nftScreen && _nftScreen->CanPay(*this));
}

void NFT::CheckCanSellNFT() {
  if (ui::Button* sell = _sellButton.get()) sell->SetInteractable(_nftScreen && _nftScreen->CanRefund(*this));
}

// Exactly one of the two buttons is active, and both are then checked again.
void NFT::ShowOwned(bool owned) {
  if (ui::Button* buy = _buyButton.get()) buy->gameObject().SetActive(!owned);
  if (ui::Button* sell = _sellButton.get()) sell->gameObject().SetActive(owned);
  CheckCanBuyNFT();
  CheckCanSellNFT();
}

void NFT::UpdateTexts() {
  // Name is a localization key, looked up anew here so that a language change takes effect.
  if (ui::Text* name = _itemName.get()) name->SetText(loc::GetText(Name));
  // Whole coins with two decimals and the currency's own name: "Price: 12.00 BTC".
  if (ui::Text* price = _itemPrice.get())
    price->SetText(loc::GetText("General.Text.Price") + " " + text::Format(Price, "#.00") + " " + CurrencyName(Currency));
}

}  // namespace Items
