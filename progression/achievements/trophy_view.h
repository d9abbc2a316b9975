#pragma once
// The toast of a newly reached achievement: it slides in, stays, slides out; achievements reached
// together wait in a queue and show one after another, in the order reached.
#include <cstdint>
#include <deque>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

class Trophy;

class TrophyView : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Text> _titleText;
  engine::Vector3 _endPoint{}, _outPoint{};  // local positions on and off the screen
  float _showDuration = 0.4f, _pauseDuration = 2.5f, _returnDuration = 0.4f;

  void Start() override;
  void OnDestroy() override;
  void ShowTrophy(Trophy& card);
  bool IsShowing() const { return _sequence.IsActive(); }
  size_t QueuedCount() const { return _trophyQueue.size(); }

 private:
  void ShowNext();

  std::deque<engine::Ref<Trophy>> _trophyQueue;
  tween::Tween _sequence;
  // The card on show, whose title follows a change of language while it shows.
  engine::Ref<Trophy> _shown;
  uint64_t _languageListener = 0;
};

}  // namespace Items
