#include "economy/balance_popups/balance_popup.h"

#include <algorithm>

#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// ---- label

void BalancePopup::Awake() {
  _canvasGroup = GetComponent<ui::CanvasGroup>();
  if (!_balancePopupText) _balancePopupText = GetComponentInChildren<ui::Text>();
}

void BalancePopup::SetPopupText(double value) {
  if (ui::Text* text = _balancePopupText.get())
    text->SetText((value > 0 ? "+" : "") + Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"));
}

float BalancePopup::Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 1; }

void BalancePopup::SetAlpha(float alpha) {
  if (ui::CanvasGroup* group = _canvasGroup.get()) group->alpha = alpha;
}

tween::Tween BalancePopup::Fade(float to, float duration) {
  return tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, duration).SetTarget(*this);
}

void BalancePopup::BeginMove() {
  // Once per flight.
  if (std::function<void()> callback = std::exchange(_onBeginMove, nullptr)) callback();
}

void BalancePopup::StartAnim(BalancePopupAnimationType kind, engine::Vector3 target) {
  const ScriptableBalancePopup config = _balancePopupConfig ? *_balancePopupConfig : ScriptableBalancePopup{};
  target.z = 0;
  _sequence.Kill();
  _sequence = tween::NewSequence();
  if (kind == BalancePopupAnimationType::ToBalance) {
    if (ui::Text* text = _balancePopupText.get()) text->SetColor(config.PositiveColor.ToColor());
    SetAlpha(config.AlphaFull);
    _sequence.AppendInterval(config.IncomeHoldTimeDuration);
    _sequence.AppendCallback([this] { BeginMove(); });
    _sequence.Append(tween::Move(transform(), target, config.IncomeMoveDuration));
    _sequence.Join(Fade(config.AlphaNull, config.IncomeMoveDuration));
  } else {
    if (ui::Text* text = _balancePopupText.get()) text->SetColor(config.NegativeColor.ToColor());
    SetAlpha(config.AlphaNull);
    _sequence.Append(tween::Move(transform(), target, config.OutcomeMoveDuration));
    _sequence.Join(Fade(config.AlphaFull, config.OutcomeMoveDuration));
    _sequence.AppendInterval(config.OutcomeHoldTimeDuration);
    _sequence.AppendCallback([this] { BeginMove(); });
    _sequence.Append(Fade(config.AlphaNull, config.OutcomeFadeDuration));
  }
  _sequence.SetTarget(*this);
  _sequence.OnComplete([this] { ReturnToPool(); });
}

void BalancePopup::ReturnToPool() {
  _sequence.Kill();
  BalancePopupPool* pool = _balancePopupPool.get();
  if (pool) transform().SetPosition(pool->transform().position());
  transform().SetLocalScale(engine::Vector3::One());
  SetAlpha(1);
  gameObject().SetActive(false);
  if (pool) pool->ReturnToPool(*this);
}

// ---- pool

void BalancePopupPool::Start() {
  for (int i = 0; i < _poolSize; ++i) {
    BalancePopup* popup = Create();
    if (!popup) return;
    popup->gameObject().SetActive(false);
    BalancePopups.emplace_back(popup);
  }
}

BalancePopup* BalancePopupPool::Create() {
  engine::GameObject& made = engine::Instantiate(_template, &gameObject());
  made.transform().SetPosition(transform().position());
  BalancePopup* popup = made.GetComponent<BalancePopup>();
  if (!popup) {
    engine::Log::Warning("[BalancePopupPool] The label template has no BalancePopup component.");
    engine::Destroy(&made);
    return nullptr;
  }
  ++_created;
  return popup;
}

BalancePopup* BalancePopupPool::SpawnBalancePopupFromPool(double value, engine::Vector2 start, engine::Vector2 target,
                                                          BalancePopupAnimationType kind,
                                                          std::function<void()> onBeginMove) {
  BalancePopup* popup = nullptr;
  while (!popup && !BalancePopups.empty()) {
    popup = BalancePopups.front().get();
    BalancePopups.pop_front();
  }
  if (!popup) popup = Create();
  if (!popup) return nullptr;
  popup->SetPopupText(value);
  popup->gameObject().SetActive(true);
  popup->transform().SetPosition({start.x, start.y, 0});
  popup->SpawnFromPool(*this);
  popup->SetOnBeginMoveCallback(std::move(onBeginMove));
  popup->StartAnim(kind, {target.x, target.y, 0});
  return popup;
}

void BalancePopupPool::ReturnToPool(BalancePopup& popup) { BalancePopups.emplace_back(&popup); }

// ---- controller

void BalancePopupController::Awake() {
  _movementSubscription = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [this](const Services::MoneyMovementArgs& a) { ShowChange(a.Value); });
  _plainSubscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, [this](const SignalArgs<double>& a) { ShowChange(a.Value); });
  for (const auto& point : _spawnPoints) _spawnPointBusy[point.get()] = false;
}

void BalancePopupController::OnDestroy() {
  _movementSubscription = {};
  _plainSubscription = {};
}

bool BalancePopupController::IsSpawnPointBusy(size_t index) const {
  if (index >= _spawnPoints.size()) return false;
  auto it = _spawnPointBusy.find(_spawnPoints[index].get());
  return it != _spawnPointBusy.end() && it->second;
}

void BalancePopupController::ShowChange(double amount) {
  if (!_isLoaded || amount == 0 || _spawnPoints.empty()) return;
  const Screens::MenuScreen active = Screens::CurrentScreenContext::ActiveScreen();
  if (std::find(_allowedCanvases.begin(), _allowedCanvases.end(), active) == _allowedCanvases.end()) return;

  engine::Ref<engine::RectTransform> chosen = _spawnPoints.front();
  for (const auto& point : _spawnPoints)
    if (!_spawnPointBusy[point.get()]) {
      chosen = point;
      break;
    }
  engine::RectTransform* spawn = chosen.get();
  engine::RectTransform* balance = _balancePoint.get();
  BalancePopupPool* pool = _popupPool.get();
  if (!spawn || !balance || !pool) return;
  _spawnPointBusy[spawn] = true;

  const engine::Vector3 spawnAt = spawn->position();
  const engine::Vector3 balanceAt = balance->position();
  const bool credit = amount > 0;
  const engine::Vector3 start = credit ? spawnAt : balanceAt;
  const engine::Vector3 target = credit ? balanceAt : spawnAt;
  pool->SpawnBalancePopupFromPool(amount, {start.x, start.y}, {target.x, target.y},
                                  credit ? BalancePopupAnimationType::ToBalance : BalancePopupAnimationType::FromBalance,
                                  [self = engine::Ref<BalancePopupController>(this), spawn] {
                                    BalancePopupController* controller = self.get();
                                    if (!controller) return;
                                    if (auto it = controller->_spawnPointBusy.find(spawn);
                                        it != controller->_spawnPointBusy.end())
                                      it->second = false;
                                  });
}
