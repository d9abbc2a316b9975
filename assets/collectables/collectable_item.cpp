/*
 * Runs one collectable's card: Initialize fills it from the catalog and connects its buttons and
 * the language change, after which presses go to the screen and a new language redraws the texts.
 * The flag isPurcahsed decides which button shows and which price is written; UpdatePriceText
 * applies both, so the Mark methods set the flag and then call it.
 */
#include "assets/collectables/collectable_item.h"

#include "assets/collectables/collection_screen.h"
#include "core/format/format_utility.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using GameConfigs::ItemCategory;

namespace {

constexpr const char* kPriceKey = "General.Text.Price";
constexpr const char* kSellPriceKey = "General.Text.SellPrice";

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// The collections whose cards tell their story under the name.
bool ShowsDescription(ItemCategory category) {
  switch (category) {
    case ItemCategory::UniqueItems:
    case ItemCategory::WeaponsAndArmor:
    case ItemCategory::ScientificArtifacts:
    case ItemCategory::Air:
    case ItemCategory::Motorbike: return true;
    default: return false;
  }
}

}  // namespace

void CollectableItem::OnDestroy() {
  // The language event outlives the card, so its listener is removed by handle. 0 means not
  // subscribed, and resetting to it makes a second call do nothing.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void CollectableItem::Initialize(const GameConfigs::CollectableItemsSO& config, Screens::CollectionScreen& screen,
                                 int id, int64_t purchaseTime) {
  // Kept as a pointer, not a copy: UpdateTexts reads the description through it at each language
  // change, so the catalog entry must stay in place while the card lives.
  _config = &config;
  _screen = &screen;
  Id = id;
  Category = config.Category;
  Name = config.Name;
  Icon = config.Image;
  Price = config.Price;
  _originalPrice = config.Price;
  PurchaseTimeUnix = purchaseTime;
  if (ui::Image* image = _image.get()) image->SetSprite(Icon);
  if (ui::Text* text = _descriptionText.get()) text->gameObject().SetActive(ShowsDescription(Category));
  // The listeners capture this reference and test it on each call, as a call may come when the
  // card is gone.
  const engine::Ref<CollectableItem> self(this);
  if (ui::Button* buy = _buyButton.get())
    buy->onClick.AddListener([self] {
      if (self && self->_screen) self->_screen->BuyItem(*self.get());
    });
  if (ui::Button* sell = _sellButton.get())
    sell->onClick.AddListener([self] {
      if (self && self->_screen) self->_screen->SellItem(*self.get());
    });
  if (_languageListener == 0)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([self] {
      if (self) self->UpdateTexts();
    });
  UpdateTexts();
}

void CollectableItem::MarkAsPurchased() {
  isPurcahsed = true;
  UpdatePriceText();
}

void CollectableItem::MarkAsNotPurchased() {
  isPurcahsed = false;
  UpdatePriceText();
}

void CollectableItem::SetOwned(bool owned) {
  if (ui::Button* buy = _buyButton.get()) buy->gameObject().SetActive(!owned);
  if (ui::Button* sell = _sellButton.get()) sell->gameObject().SetActive(owned);
}

void CollectableItem::UpdatePriceText() {
  // Done before the early return, so the right button shows even on a card without a price text or
  // with a price of 0.
  SetOwned(isPurcahsed);
  ui::Text* text = _priceText.get();
  if (!text || Price == 0) return;
  // The sale price is a share of the original price: 200 at a share of 0.5 would show as 100.
  text->SetText(isPurcahsed ? loc::GetText(kSellPriceKey) + " " + Money(_originalPrice * Screens::CollectionScreen::_percentageOfPrice)
                            : loc::GetText(kPriceKey) + " " + Money(Price));
}

void CollectableItem::CheckCanBuy() {
  // Without a screen the button is switched off.
  if (ui::Button* buy = _buyButton.get()) buy->SetInteractable(_screen && _screen->CheckCanBuy(Price));
}

void CollectableItem::UpdateTexts() {
  if (ui::Text* text = _nameText.get()) text->SetText(loc::GetText(Name));
  if (ui::Text* text = _descriptionText.get(); text && _config) text->SetText(loc::GetText(_config->Description));
  UpdatePriceText();
}

}  // namespace Items
