#include "core/internet/no_internet_popup.h"

void NoInternetPopup::Awake() {
  if (!_tryAgainButton) return;
  listenedButton_ = _tryAgainButton;
  retryListener_ = _tryAgainButton->onClick.AddListener([this] { OnRetryClicked(); });
}

void NoInternetPopup::OnDestroy() {
  if (ui::Button* button = listenedButton_.get()) button->onClick.RemoveListener(retryListener_);
}

void NoInternetPopup::SetVisible(bool visible) {
  if (_visual) _visual->SetActive(visible);
}

void NoInternetPopup::OnRetryClicked() { retryRequested_.Invoke(); }
