#include "monetisation/ads/reward_ads.h"

#include "monetisation/ads/ads_controller.h"

namespace Ads {

void RewardButton::OnEnable() {
  if (auto* button = gameObject().GetComponent<ui::Button>()) button->SetInteractable(true);
}

void RewardButton::OnRewardedLoaded(bool isLoaded) {
  if (auto* button = gameObject().GetComponent<ui::Button>()) button->SetInteractable(isLoaded);
}

void RewardAds::Register(ui::Button& button, RewardAdEntry entry) {
  Registered& slot = _adRewardDictionary[&button];
  slot.entry = std::move(entry);
  slot.button = &button;
  if (slot.listener == 0)
    slot.listener = button.onClick.AddListener([this, target = engine::Ref<ui::Button>(&button)] {
      if (target) ShowRewardedAd(*target);
    });
}

const RewardAdEntry* RewardAds::EntryOf(const ui::Button& button) const {
  auto it = _adRewardDictionary.find(const_cast<ui::Button*>(&button));
  return it == _adRewardDictionary.end() ? nullptr : &it->second.entry;
}

void RewardAds::ShowRewardedAd(ui::Button& button) {
  if (!_hasFocus) return;
  if (_adsController && _adsController->IsRewardedAdInFlight()) return;
  GiveReward(false);  // a leftover offer is dropped
  const RewardAdEntry* entry = EntryOf(button);
  if (!entry) return;
  _pendingButton = &button;
  if (entry->PrepareReward) {
    _currentAdReward = entry->PrepareReward();
    if (!_currentAdReward) return;
  } else {
    _currentAdReward = [reward = entry->Reward](bool isComplete) {
      if (isComplete && reward) reward();
    };
  }
  if (!_adsController) {
    GiveReward(false);
    return;
  }
  // Copied: the controller may complete the callback, and a reward may re-register the button.
  const std::string placement = entry->Placement;
  if (entry->AllowTickets)
    _adsController->ShowTicketsScreen(placement);
  else
    _adsController->ShowRewardedAd(placement);
}

bool RewardAds::IsOfferShown() const {
  const ui::Button* button = _pendingButton.get();
  return _currentAdReward && button && button->gameObject().activeInHierarchy();
}

void RewardAds::GiveReward(bool isComplete) {
  if (!_currentAdReward) return;
  // Taken first: the reward may start the next request.
  Callback callback = std::move(_currentAdReward);
  _currentAdReward = nullptr;
  callback(isComplete);
}

void RewardAds::OnDestroy() {
  for (auto& [button, slot] : _adRewardDictionary)
    if (slot.button) slot.button->onClick.RemoveListener(slot.listener);
  _adRewardDictionary.clear();
}

}  // namespace Ads
