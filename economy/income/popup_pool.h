#pragma once
// The floating money labels of the Income tab: every tap shows its value as a label that appears
// at the tap point and flies to a target while growing and fading. Labels are pooled: the pool
// makes _poolSize of them when it starts, grows when a burst of taps needs more, and never
// destroys one.
#include <deque>
#include <memory>
#include <string>

#include "economy/income/income_config.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/tween/tween.h"

namespace ui {
class Animator;
class CanvasGroup;
class Text;
}  // namespace ui

class Income;
class PopupPool;

// One label. The template sets _popupText, _configs and animator; the pool gives it its target
// and itself.
class Popup : public engine::Behaviour {
 public:
  static constexpr const char* CLICK = "Click";

  engine::Ref<ui::Text> _popupText;
  std::shared_ptr<const ScriptablePopup> _configs;
  engine::Ref<ui::Animator> animator;

  void Awake() override;

  void Init(engine::RectTransform* target, PopupPool* pool);
  // Shows the text at the world point and starts the flight; the label returns to its pool when
  // the flight ends.
  void Play(engine::Vector3 worldPoint, std::string text);

 private:
  void Return();

  engine::Ref<engine::RectTransform> _target;
  engine::Ref<PopupPool> _pool;
  engine::Ref<ui::CanvasGroup> _canvasGroup;
  tween::Sequence _flight;
};

class PopupPool : public engine::Behaviour {
 public:
  engine::Prefab _popupPrefab;                        // the label template
  engine::Ref<Income> _income;                        // the tap screen whose value the labels show
  engine::Ref<engine::RectTransform> _rectTransform;  // where every label flies
  int _poolSize = 25;

  void Start() override;

  // Shows the tap screen's current tap value at the world point; null without a usable template.
  Popup* SpawnPopupFromPool(float x, float y);
  // Puts an idle label back in the queue.
  void ReturnToPool(Popup& popup);

  size_t IdleCount() const { return Popups.size(); }
  size_t CreatedCount() const { return _created; }

 private:
  Popup* Create();

  std::deque<engine::Ref<Popup>> Popups;
  size_t _created = 0;
};
