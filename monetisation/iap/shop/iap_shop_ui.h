#pragma once
// The in-app shop: one full screen of product sections, opened from the HUD and by the screens
// that lead to it (scrolled to a section, or at one specialist). It keeps the last buy time of
// each special offer in "ShopData", loaded when the shop is first created.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/signals/signal_bus.h"
#include "core/signals/specialist_type.h"
#include "core/ui/screen_events.h"
#include "core/ui/widgets.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

class PlayerWallet;
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
}  // namespace Services

namespace IAP {
class IAPController;
}

namespace IAP::UI {

namespace ShopButtons {
class IAPButtonBase;
class IAPButtonSpecialist;
}  // namespace ShopButtons

using SwipeDirection = ScreenEvents::SwipeDirection;

class IAPShopUI : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Raised each time the shop closes.
  base::Event<> Closed;

  // Scroll targets for the screens that open the shop.
  engine::RectTransform* NoAdsContainer() const { return _noAdsContainer.get(); }
  engine::RectTransform* RewardSkipsContainer() const { return _rewardSkipsContainer.get(); }

  // Opens the shop and, a frame later, centres `target` in the view.
  void OpenAndScrollTo(engine::RectTransform* target);
  // Opens the shop at the specialists section with that specialist's card selected.
  void OpenSpecialist(Configs::SpecialistType specialist);
  // Back to the top.
  void ResetScrollRect();
  // A swipe over the shop: to the left closes it.
  void ScreenSwipeListener_Swipped(SwipeDirection direction);

  // The special offers' buy times (Unix seconds), in offer order, as loaded and bought.
  const std::vector<int64_t>& BuyTimes() const { return _buytimes; }

  // Set by the scene.
  engine::Ref<ui::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _viewport;
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::RectTransform> _permanentBoostContainer;
  engine::Ref<engine::RectTransform> _specialOffersContainer;
  engine::Ref<engine::RectTransform> _acceleratingItemsContainer;
  engine::Ref<engine::RectTransform> _starterPackContainer;
  engine::Ref<engine::RectTransform> _specialistsContainer;
  engine::Ref<engine::RectTransform> _noAdsContainer;
  engine::Ref<engine::RectTransform> _rewardSkipsContainer;
  // The position in this list is the offer's index in the saved buy times.
  std::vector<engine::Ref<ShopButtons::IAPButtonBase>> _specialOffers;
  std::vector<engine::Ref<ShopButtons::IAPButtonSpecialist>> _specialistButtons;
  // Without a carousel, opening at a specialist only scrolls to the section.
  engine::Ref<Game::UI::Components::ScrollSnap> _specialistsScrollSnap;
  engine::Ref<ui::Text> _ticketsText;
  // Shortcuts to the sections, each shown while its section is.
  std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Ref<engine::GameObject>>> _sectionTabs;

 private:
  void UpdateLocalization();
  void SetSectionsVisibility();
  void LoadBuyTimes();
  void SaveBuyTimes();
  void SpecialOffer_PurchaseCompleted(ShopButtons::IAPButtonBase& sender, base::DateTime buyTime);
  engine::Routine ScrollTo(engine::Ref<engine::RectTransform> target, int specialistIndex);

  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  IAPController* _iAPController = nullptr;
  PlayerWallet* _playerWallet = nullptr;
  std::vector<int64_t> _buytimes;
  SignalBusLogic::SignalSubscription _ticketsChanged;
  base::Event<>::Id _languageChangedId = 0;
  std::vector<std::pair<engine::Ref<ShopButtons::IAPButtonBase>, base::Event<ShopButtons::IAPButtonBase&, base::DateTime>::Id>>
      _offerSubscriptions;
};

}  // namespace IAP::UI
