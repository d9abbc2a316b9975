#pragma once
// A special offer's cooldown: sold out from its purchase for a number of whole hours, with two
// labels reading "Special offer" while on sale and the hours (or minutes) left while sold out.
// The cooldown runs on frame time from the moment it is set and is set again from the device
// clock at every load and enable, so it holds across restarts and time away.
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace Services {
class TimeService;
}

namespace IAP {

class SpecialOfferTimer : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<ui::Text> _timerTextTop;
  engine::Ref<ui::Text> _timerTextBot;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void SetBuyTime(base::DateTime buyTime, int cooldownHours);
  // The cooldown runs: the offer cannot be bought.
  bool IsWorking() const { return _isWorking; }
  float SecondsLeft() const { return _timer; }

 private:
  double Remaining() const;
  void RefreshTimerText();
  void ShowOnSale();

  Services::TimeService* _timeService = nullptr;
  int _cooldown = 0;
  base::DateTime _buyTime = base::DateTime::FromUnixSeconds(0);
  bool _buyTimeSet = false;
  float _timer = 0;
  bool _isWorking = false;
  base::Event<>::Id _languageChangedId = 0;
};

}  // namespace IAP
