/*
 * Switches one popup between its attempting, success and fail looks by storing a text key and
 * choosing which button shows; the key is kept so the text can be fetched again when the language
 * changes.
 */
#include "monetisation/iap/restore_purchases_popup.h"

#include "platform/localization/localization.h"

namespace IAP {

void RestorePurchasesPopup::Awake() {
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { RefreshText(); });
}

void RestorePurchasesPopup::OnDestroy() { loc::Localization::Current().LanguageChanged().Remove(_languageListener); }

// Clearing the listeners first lets Init run again without one click firing several handlers.
void RestorePurchasesPopup::Init(std::function<void()> retry) {
  if (_okButton) {
    _okButton->onClick.RemoveAllListeners();
    _okButton->onClick.AddListener([this] { OkButton_Clicked(); });
  }
  if (_retryButton) {
    _retryButton->onClick.RemoveAllListeners();
    _retryButton->onClick.AddListener([this, retry = std::move(retry)] {
      // Hides before calling retry, so a popup that retry opens again isn't hidden afterwards.
      gameObject().SetActive(false);
      if (retry) retry();
    });
  }
}

void RestorePurchasesPopup::Open() { gameObject().SetActive(true); }

// Shows neither button, so the player can't dismiss the popup by them mid-restore.
void RestorePurchasesPopup::ShowAttempting() {
  if (_popupPanel) _popupPanel->SetActive(true);
  Show(AttemptingKey, false, false);
}
void RestorePurchasesPopup::ShowSuccess() { Show(SuccessKey, true, false); }
void RestorePurchasesPopup::ShowFail() { Show(FailKey, false, true); }

void RestorePurchasesPopup::OkButton_Clicked() { gameObject().SetActive(false); }

void RestorePurchasesPopup::Show(const char* key, bool ok, bool retry) {
  _currentTextKey = key;
  if (_okButton) _okButton->gameObject().SetActive(ok);
  if (_retryButton) _retryButton->gameObject().SetActive(retry);
  RefreshText();
}

void RestorePurchasesPopup::RefreshText() {
  // The key is empty until the first Show, so an earlier language change does nothing.
  if (_popupText && !_currentTextKey.empty())
    _popupText->SetText(loc::Localization::Current().GetText(_currentTextKey));
}

}  // namespace IAP
