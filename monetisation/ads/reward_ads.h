#pragma once
// The one registry of rewarded-ad buttons: each button is registered with the placement it
// reports and the reward it pays; a click asks the ad controller for the ad (or its ticket
// offer) and the reward runs at most once, when the ad completes or a ticket replaces it.
// Screens only show and hide their buttons. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

namespace Ads {

class AdsController;

struct RewardAdEntry {
  using Completion = std::function<void(bool isComplete)>;
  // Returns the completion to wait for, or none when there is nothing to ask an ad for.
  using Prepare = std::function<Completion()>;

  RewardAdEntry() = default;
  RewardAdEntry(std::function<void()> reward, std::string placement)
      : Reward(std::move(reward)), Placement(std::move(placement)) {}
  RewardAdEntry(Prepare prepareReward, std::string placement, bool allowTickets)
      : Placement(std::move(placement)), PrepareReward(std::move(prepareReward)), AllowTickets(allowTickets) {}

  std::function<void()> Reward;  // run when the ad completes; none for prepared entries
  std::string Placement;
  Prepare PrepareReward;
  bool AllowTickets = true;  // a ticket may replace the ad
};

// Makes its button interactable whenever it is enabled.
class RewardButton : public engine::Behaviour {
 public:
  std::string _rewardType;  // read by nothing
  void OnEnable() override;
  void OnRewardedLoaded(bool isLoaded);
};

class RewardAds : public engine::Behaviour {
 public:
  using Callback = RewardAdEntry::Completion;

  AdsController* _adsController = nullptr;  // set by the scene

  // Stores the entry under the button (replacing an earlier one, so a reused button pays its
  // latest reward) and makes the button's clicks ask for the ad.
  void Register(ui::Button& button, RewardAdEntry entry);
  const RewardAdEntry* EntryOf(const ui::Button& button) const;

  // The click of a registered button.
  void ShowRewardedAd(ui::Button& button);
  // Completes the pending callback, if any; later calls do nothing until the next click.
  void GiveReward(bool isComplete);
  bool HasPending() const { return static_cast<bool>(_currentAdReward); }
  // Whether the pending reward's offer still stands: its button is still shown (a skip button
  // goes when the timer it skips ends). False with nothing pending.
  bool IsOfferShown() const;

  void OnApplicationFocus(bool focused) override { _hasFocus = focused; }
  void OnDestroy() override;

 private:
  struct Registered {
    RewardAdEntry entry;
    engine::Ref<ui::Button> button;
    int listener = 0;
  };
  std::map<ui::Button*, Registered> _adRewardDictionary;
  Callback _currentAdReward;
  engine::Ref<ui::Button> _pendingButton;  // the button whose click made the pending reward
  bool _hasFocus = true;
};

}  // namespace Ads
