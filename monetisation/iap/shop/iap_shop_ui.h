#pragma once
// The in-app shop: one full screen of product sections, opened from the HUD and by the screens
// that lead to it (scrolled to a section, or at one specialist).
#include "core/signals/specialist_type.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace IAP::UI {

class IAPShopUI : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;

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

  // Set by the scene.
  engine::Ref<engine::RectTransform> _noAdsContainer;
  engine::Ref<engine::RectTransform> _rewardSkipsContainer;
};

}  // namespace IAP::UI
