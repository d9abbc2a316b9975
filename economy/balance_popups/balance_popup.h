#pragma once
// Floating balance labels: every money change shows its amount as a label that rises from a spawn
// point into the balance display (a credit) or flies out of it to a spawn point (a debit),
// coloured and faded as the configuration asset says. Labels come from a pool of 25 that grows
// when a burst needs more. Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/shell/menu_screen.h"
#include "core/signals/signal_bus.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/json/record.h"
#include "platform/tween/tween.h"

namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

// A colour of the configuration asset, components 0..1.
struct BalancePopupColor {
  float r = 1, g = 1, b = 1, a = 1;
  engine::Color ToColor() const { return {r, g, b, a}; }
};
SERIAL_RECORD(BalancePopupColor, r, g, b, a)

// The labels' look (data/resources/UI/BalancePopup.json).
struct ScriptableBalancePopup {
  BalancePopupColor PositiveColor;
  BalancePopupColor NegativeColor;
  float AlphaFull = 1;
  float AlphaNull = 0;
  float IncomeHoldTimeDuration = 0.3f;
  float IncomeMoveDuration = 0.6f;
  float OutcomeHoldTimeDuration = 0.3f;
  float OutcomeMoveDuration = 0.6f;
  float OutcomeFadeDuration = 0.3f;
};
SERIAL_RECORD(ScriptableBalancePopup, PositiveColor, NegativeColor, AlphaFull, AlphaNull, IncomeHoldTimeDuration,
              IncomeMoveDuration, OutcomeHoldTimeDuration, OutcomeMoveDuration, OutcomeFadeDuration)

enum class BalancePopupAnimationType : int { ToBalance = 0, FromBalance = 1 };

class BalancePopupPool;

// One label; the template sets its configuration and text.
class BalancePopup : public engine::Behaviour {
 public:
  std::shared_ptr<const ScriptableBalancePopup> _balancePopupConfig;
  engine::Ref<ui::Text> _balancePopupText;

  void Awake() override;

  // "+" and the metric text for a credit, the metric text (with its minus) otherwise.
  void SetPopupText(double value);
  void StartAnim(BalancePopupAnimationType kind, engine::Vector3 target);
  void ReturnToPool();
  void SpawnFromPool(BalancePopupPool& pool) { _balancePopupPool = &pool; }
  // Runs once per flight, when the label leaves its hold (a credit) or has landed and held (a debit).
  void SetOnBeginMoveCallback(std::function<void()> callback) { _onBeginMove = std::move(callback); }

  float Alpha() const;

 private:
  void SetAlpha(float alpha);
  tween::Tween Fade(float to, float duration);
  void BeginMove();

  engine::Ref<BalancePopupPool> _balancePopupPool;
  engine::Ref<ui::CanvasGroup> _canvasGroup;
  std::function<void()> _onBeginMove;
  tween::Sequence _sequence;
};

class BalancePopupPool : public engine::Behaviour {
 public:
  engine::Prefab _template;  // the label template, set in the scene

  explicit BalancePopupPool(int poolSize = 25) : _poolSize(poolSize) {}
  void Start() override;

  BalancePopup* SpawnBalancePopupFromPool(double value, engine::Vector2 start, engine::Vector2 target,
                                          BalancePopupAnimationType kind, std::function<void()> onBeginMove);
  void ReturnToPool(BalancePopup& popup);

  size_t IdleCount() const { return BalancePopups.size(); }
  size_t CreatedCount() const { return _created; }

 private:
  BalancePopup* Create();

  const int _poolSize;
  std::deque<engine::Ref<BalancePopup>> BalancePopups;
  size_t _created = 0;
};

class BalancePopupController : public engine::Behaviour {
 public:
  // Set in the scene: at least one spawn point.
  engine::Ref<BalancePopupPool> _popupPool;
  std::vector<engine::Ref<engine::RectTransform>> _spawnPoints;
  engine::Ref<engine::RectTransform> _balancePoint;
  std::vector<Screens::MenuScreen> _allowedCanvases;

  void Awake() override;
  void Start() override { _isLoaded = true; }
  void OnDestroy() override;

  // Shows one label for a change of `amount` (nothing for 0, before the start, or off the
  // allowed screens).
  void ShowChange(double amount);
  bool IsSpawnPointBusy(size_t index) const;

 private:
  bool _isLoaded = false;
  std::map<const engine::RectTransform*, bool> _spawnPointBusy;
  SignalBusLogic::SignalSubscription _movementSubscription, _plainSubscription;
};
