/*
 * Mirrors the store's pending question on screen by polling it every frame, and sends the player's
 * choice back through Answer.
 */
#include "monetisation/iap/store_prompt.h"

#include "platform/localization/localization.h"
#include "platform/sdk/store/store.h"

namespace IAP {

void StorePrompt::Awake() {
  if (_confirmButton) _confirmButton->onClick.AddListener([] { sdk::Store::Answer(true); });
  if (_cancelButton) _cancelButton->onClick.AddListener([] { sdk::Store::Answer(false); });
  Refresh();
}

void StorePrompt::Update() { Refresh(); }

void StorePrompt::Refresh() {
  const sdk::StoreQuestion* question = sdk::Store::Question();
  // SetActive is called just when the visibility has to change, not every frame.
  if (_panel && _panel->activeSelf() != (question != nullptr)) _panel->SetActive(question != nullptr);
  if (!question) {
    // Forgetting the product makes a later question about the same one set its texts again, with
    // its current price.
    _shownProduct.clear();
    return;
  }
  const auto& localization = loc::Localization::Current();
  if (question->productId == _shownProduct && localization.CurrentLanguage() == _shownLanguage) return;
  _shownProduct = question->productId;
  _shownLanguage = localization.CurrentLanguage();
  if (_titleText) _titleText->SetText(localization.GetText(question->titleKey));
  if (_priceText) _priceText->SetText(localization.GetText("Store.Prompt.Price", question->priceText));
}

}  // namespace IAP
