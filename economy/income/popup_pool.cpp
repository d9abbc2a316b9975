/*
 * Keeps a queue of hidden labels, plays the front one for a tap and queues it again when its
 * flight ends. A spawn takes a label or makes one, and gives it the tap value read at that moment.
 * The end of the flight runs Return, which undoes what the flight changed before handing the label
 * back, so a queued label is ready for its next use.
 */
#include "economy/income/popup_pool.h"

#include "core/format/string_format.h"
#include "economy/income/income.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

void Popup::Awake() {
  if (_popupText) _canvasGroup = _popupText->GetComponent<ui::CanvasGroup>();
}

void Popup::Init(engine::RectTransform* target, PopupPool* pool) {
  _target = target;
  _pool = pool;
}

void Popup::Play(engine::Vector3 worldPoint, std::string text) {
  gameObject().SetActive(true);
  transform().SetPosition(worldPoint);
  if (!_popupText) return;
  _popupText->SetText(std::move(text));
  engine::Transform& label = _popupText->transform();
  label.SetPosition(worldPoint);

  const ScriptablePopup configs = _configs ? *_configs : ScriptablePopup{};
  // Without a target the label stays at the tap point and only grows and fades.
  const engine::Vector3 destination = _target ? _target->position() : worldPoint;
  // The earlier flight is stopped before its handle is replaced, so that two flights never drive
  // one label.
  _flight.Kill();
  _flight = tween::NewSequence();
  // The label dips back before it shoots off, and pops as it grows.
  _flight.Append(tween::Move(label, destination, configs.Time).SetEase(tween::Ease::InBack));
  // The end scale is relative to the current one, which is why Return sets it back to one: with a
  // factor of 1.5 a reused label would otherwise grow from 1.5 to 2.25.
  _flight.Join(
      tween::Scale(label, label.localScale() * configs.Scale, configs.Time).SetEase(tween::Ease::OutBack));
  if (ui::CanvasGroup* group = _canvasGroup.get()) {
    _flight.Join(tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                           configs.Alpha, configs.Time)
                     .SetEase(tween::Ease::Linear)
                     .SetTarget(*group));
  }
  _flight.SetTarget(*this);
  _flight.OnComplete([this] { Return(); });
  if (animator) animator->SetTrigger(CLICK);
}

void Popup::Return() {
  if (_pool) transform().SetPosition(_pool->transform().position());
  if (_popupText) _popupText->transform().SetLocalScale(engine::Vector3::One());
  if (_canvasGroup) _canvasGroup->alpha = 1;
  gameObject().SetActive(false);
  if (_pool) _pool->ReturnToPool(*this);
}

void PopupPool::Start() {
  for (int i = 0; i < _poolSize; ++i) {
    Popup* popup = Create();
    // One failed copy ends the filling, since the others would come from the same template.
    if (!popup) return;
    popup->gameObject().SetActive(false);
    Popups.emplace_back(popup);
  }
}

Popup* PopupPool::Create() {
  engine::GameObject& made = engine::Instantiate(_popupPrefab, &gameObject());
  made.transform().SetPosition(transform().position());
  Popup* popup = made.GetComponent<Popup>();
  if (!popup) {
    engine::Log::Warning("[PopupPool] The popup template has no Popup component.");
    engine::Destroy(&made);
    return nullptr;
  }
  popup->Init(_rectTransform.get(), this);
  ++_created;
  return popup;
}

Popup* PopupPool::SpawnPopupFromPool(float x, float y) {
  Popup* popup = nullptr;
  // References that yield no label are dropped until a live one turns up or the queue is empty;
  // then a new label is made.
  while (!popup && !Popups.empty()) {
    popup = Popups.front().get();
    Popups.pop_front();
  }
  if (!popup) popup = Create();
  if (!popup) return nullptr;
  const float value = _income ? _income->ClickValue() : 0.0f;
  popup->Play({x, y, 0}, Extensions::StringFormat("${0:N2}", value));
  return popup;
}

void PopupPool::ReturnToPool(Popup& popup) { Popups.emplace_back(&popup); }
