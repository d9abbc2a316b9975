/*
 * Turns a click on the retry button into the RetryRequested event and switches the visual object
 * on or off; either may be left unset.
 */
#include "core/internet/no_internet_popup.h"

void NoInternetPopup::Awake() {
  if (!_tryAgainButton) return;
  _listenedButton = _tryAgainButton;
  _retryListener = _tryAgainButton->onClick.AddListener([this] { OnRetryClicked(); });
}

void NoInternetPopup::OnDestroy() {
  if (ui::Button* button = _listenedButton.get()) button->onClick.RemoveListener(_retryListener);
}

void NoInternetPopup::SetVisible(bool visible) {
  if (_visual) _visual->SetActive(visible);
}

void NoInternetPopup::OnRetryClicked() { _retryRequested.Invoke(); }
