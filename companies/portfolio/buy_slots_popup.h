#pragma once
// The slot popup: how many slots the player has and what the next purchase brings. The slot is
// bought through the shop; closing the popup reports the offer as closed.
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Companies {
class MyCompanies;
}

class BuySlotsPopUp : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene.
  engine::Ref<ui::Text> _topText;
  engine::Ref<ui::Text> _bottomText;

  // Both services are optional.
  void Construct(di::Container& container) override;

  // The top text shows `count`; the bottom one the localized "Popup.BuySlots.NextQuantity" with count + 1.
  void OpenScreen(int count);
  // Sends "slots_offer_closed" and hides the popup.
  void CloseScreen();

 private:
  engine::Ref<Companies::MyCompanies> _myCompanies;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
};
