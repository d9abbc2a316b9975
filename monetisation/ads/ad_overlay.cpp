/*
 * Reads the mediation service's current ad once a frame and mirrors it onto the panel, the
 * countdown and the close button. It holds no ad itself, just the last number written, so the text
 * is set again when the whole second changes rather than on each frame.
 */
#include "monetisation/ads/ad_overlay.h"

#include <cmath>

#include "platform/localization/localization.h"
#include "platform/sdk/ads/ad_mediation.h"

namespace Ads {

namespace {
const sdk::ShowingAd* ShowingAd() {
  const sdk::MediationManager* manager = sdk::AdMediation::Manager();
  return manager ? manager->Showing() : nullptr;
}
}  // namespace

void AdOverlay::Awake() {
  if (_closeButton)
    _closeButton->onClick.AddListener([] {
      if (sdk::MediationManager* manager = sdk::AdMediation::Manager()) manager->CloseAd();
    });
  Refresh();
}

void AdOverlay::Update() { Refresh(); }

void AdOverlay::Refresh() {
  const sdk::ShowingAd* ad = ShowingAd();
  if (_panel && _panel->activeSelf() != (ad != nullptr)) _panel->SetActive(ad != nullptr);
  if (!ad) {
    // No countdown rounds up to -1, so the next ad writes its text even when it starts on the
    // number the last one ended on.
    _shownSeconds = -1;
    return;
  }
  if (_closeButton) _closeButton->SetInteractable(ad->canClose || ad->format == sdk::AdFormat::Rewarded);
  // Whole seconds left, rounded up, so the last second reads 1 rather than 0.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, ad->secondsLeft)));
  if (seconds == _shownSeconds || !_countdownText) return;
  _shownSeconds = seconds;
  const auto& localization = loc::Localization::Current();
  _countdownText->SetText(seconds > 0 ? localization.GetText(CountdownKey, seconds) : localization.GetText(FinishedKey));
}

}  // namespace Ads
