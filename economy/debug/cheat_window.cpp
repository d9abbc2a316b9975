#include "economy/debug/cheat_window.h"

#include <vector>

#include "core/format/format_utility.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/base/strformat.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/event_system.h"

namespace GameDebug {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

// The crash-step scenarios: the money cheat and the ticket cheat, pressed.
template <class Cheat>
bool RegisterCheat(const char* kind, void (Cheat::*press)(), bool (*paid)(const PlayerWallet&, const Cheat&)) {
  return Exchanges::ExchangeKinds::Register(
      {kind, [](Exchanges::ExchangeBed&) {},
       [press](Exchanges::ExchangeBed& bed) { (bed.Scene.FindObjectOfType<Cheat>(true)->*press)(); },
       [paid](Exchanges::ExchangeBed& bed) {
         return std::vector<bool>{
             paid(bed.Container.Resolve<PlayerWallet>(), *bed.Scene.FindObjectOfType<Cheat>(true))};
       }});
}

[[maybe_unused]] const bool kRegistered =
    RegisterCheat<Cheats>(
        "cheat_money", &Cheats::Midasidjas,
        [](const PlayerWallet& wallet, const Cheats& cheat) { return wallet.BalanceValue() >= cheat._cheatMoney; }) &&
    RegisterCheat<TicketsCheat>(
        "cheat_tickets", &TicketsCheat::AddTickets,
        [](const PlayerWallet& wallet, const TicketsCheat& cheat) { return wallet.Tickets() >= cheat._ticketsAmount; });

std::string Trimmed(const std::string& s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  size_t from = 0, to = s.size();
  while (from < to && blank(s[from])) ++from;
  while (to > from && blank(s[to - 1])) --to;
  return s.substr(from, to - from);
}

}  // namespace

// ---- tap sequence

double CheatButtonsSequenceController::Now() { return engine::Engine::Current().unscaledTime(); }

std::string CheatButtonsSequenceController::ValidationError() const {
  const std::string prefix = "CheatButtonsSequenceController: ";
  if (!_cheatWindowController) return prefix + "не назначен контроллер чит-окна.";
  if (_secretButtons.empty()) return prefix + "не назначены секретные кнопки.";
  for (size_t i = 0; i < _secretButtons.size(); ++i)
    if (!_secretButtons[i]) return prefix + base::StrFormat("кнопка с индексом {0} не назначена.", i);
  if (_unlockSequence.empty()) return prefix + "последовательность не заполнена.";
  for (size_t position = 0; position < _unlockSequence.size(); ++position) {
    const int entry = _unlockSequence[position];
    if (entry < 0 || entry >= static_cast<int>(_secretButtons.size()))
      return prefix + base::StrFormat("индекс {0} в позиции {1} ", entry, position) + "выходит за границы массива кнопок.";
  }
  return {};
}

void CheatButtonsSequenceController::Awake() {
  if (const std::string error = ValidationError(); !error.empty()) {
    engine::Log::Error(error);
    SetEnabled(false);
    return;
  }
  for (size_t i = 0; i < _secretButtons.size(); ++i)
    _buttonActions.push_back(
        _secretButtons[i]->onClick.AddListener([this, i] { OnSecretButtonClicked(static_cast<int>(i)); }));
}

void CheatButtonsSequenceController::OnDestroy() {
  for (size_t i = 0; i < _buttonActions.size() && i < _secretButtons.size(); ++i)
    if (ui::Button* button = _secretButtons[i].get()) button->onClick.RemoveListener(_buttonActions[i]);
  _buttonActions.clear();
}

void CheatButtonsSequenceController::ResetSequence() {
  _currentSequencePosition = 0;
  _lastClickTime = 0;
}

void CheatButtonsSequenceController::OnSecretButtonClicked(int index) {
  if (!enabled()) return;
  const double now = Now();
  if (_sequenceTimeout > 0 && _currentSequencePosition > 0 && now - _lastClickTime > _sequenceTimeout) ResetSequence();
  _lastClickTime = now;
  if (index == _unlockSequence[static_cast<size_t>(_currentSequencePosition)]) {
    if (++_currentSequencePosition == static_cast<int>(_unlockSequence.size())) {
      ResetSequence();
      if (CheatWindowController* window = _cheatWindowController.get()) window->Open();
    }
  } else if (index == _unlockSequence.front()) {
    _currentSequencePosition = 1;
  } else {
    ResetSequence();
  }
}

void CheatButtonsSequenceController::Update() {
  if (_currentSequencePosition > 0 && _sequenceTimeout > 0 && Now() - _lastClickTime > _sequenceTimeout)
    ResetSequence();
}

// ---- window

void CheatWindowController::Construct(di::Container& c) {
  _playerWallet = c.TryResolve<PlayerWallet>();
  _exchanges = Exchanges::ExchangeRunner::From(c);
}

void CheatWindowController::Awake() {
  const auto listen = [this](const engine::Ref<ui::Button>& button, void (CheatWindowController::*action)()) {
    if (ui::Button* b = button.get()) _buttonListeners.emplace_back(b, b->onClick.AddListener([this, action] { (this->*action)(); }));
  };
  listen(_closeButton, &CheatWindowController::Close);
  listen(_confirmCodeButton, &CheatWindowController::TryUnlockCheats);
  listen(_resetBalanceButton, &CheatWindowController::ResetBalance);
  listen(_clearFieldButton, &CheatWindowController::ClearCodeInput);
  if (ui::InputField* field = _codeInputField.get())
    _submitListener = field->onSubmit.AddListener([this](const std::string&) { TryUnlockCheats(); });
  _balanceSubscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>& a) { RefreshBalance(a.Value); });
  _ticketsSubscription = SignalBus<SignalArgs<int>>::SubscribeScoped(SignalNames::CHANGE_TICKETS_COUNT,
                                                                     [this](const SignalArgs<int>& a) {
                                                                       _displayedTickets += a.Value;
                                                                       RefreshTickets();
                                                                     });
  Close();
}

void CheatWindowController::OnDestroy() {
  for (auto& [button, id] : _buttonListeners)
    if (ui::Button* b = button.get()) b->onClick.RemoveListener(id);
  _buttonListeners.clear();
  if (ui::InputField* field = _codeInputField.get()) field->onSubmit.RemoveListener(_submitListener);
  _balanceSubscription = {};
  _ticketsSubscription = {};
}

bool CheatWindowController::IsOpen() const {
  engine::GameObject* root = _windowRoot.get();
  return root && root->activeSelf();
}

bool CheatWindowController::IsUnlocked() const {
  engine::GameObject* controls = _cheatButtonsRoot.get();
  return IsOpen() && controls && controls->activeSelf();
}

void CheatWindowController::FocusCodeField() {
  ui::InputField* field = _codeInputField.get();
  if (!field) return;
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(&field->gameObject());
  field->ActivateInputField();
}

void CheatWindowController::Open() {
  if (IsLockedOut()) return;
  if (engine::GameObject* root = _windowRoot.get()) root->SetActive(true);
  if (engine::GameObject* controls = _cheatButtonsRoot.get()) controls->SetActive(false);
  if (ui::InputField* field = _codeInputField.get()) field->SetText("");
  RefreshBalance(_playerWallet ? _playerWallet->BalanceValue() : 0);
  _displayedTickets = _playerWallet ? _playerWallet->Tickets() : 0;
  RefreshTickets();
  FocusCodeField();
}

void CheatWindowController::TryUnlockCheats() {
  ui::InputField* field = _codeInputField.get();
  if (!field || !IsOpen() || IsLockedOut()) return;
  const bool correct = Trimmed(field->text()) == _correctCode;
  field->SetText("");
  if (correct) {
    _wrongCodeAttempts = 0;
    if (engine::GameObject* controls = _cheatButtonsRoot.get()) controls->SetActive(true);
    return;
  }
  // No unlimited guessing: the window shuts for the run after the last allowed wrong code.
  if (++_wrongCodeAttempts >= _maxCodeAttempts) {
    engine::Log::Warning("[Cheats] Too many wrong codes; the cheat window stays shut for this run.");
    Close();
    return;
  }
  FocusCodeField();
}

void CheatWindowController::ClearCodeInput() {
  if (ui::InputField* field = _codeInputField.get()) field->SetText("");
  FocusCodeField();
}

void CheatWindowController::Close() {
  if (ui::InputField* field = _codeInputField.get()) field->SetText("");
  if (engine::GameObject* controls = _cheatButtonsRoot.get()) controls->SetActive(false);
  if (engine::GameObject* root = _windowRoot.get()) root->SetActive(false);
}

void CheatWindowController::ResetBalance() {
  const double balance = _playerWallet ? _playerWallet->BalanceValue() : 0;
  if (balance != 0) _exchanges.Run({.Kind = "cheat_reset_balance", .Plain = -balance});
}

void CheatWindowController::RefreshBalance(double balance) {
  if (ui::Text* text = _balanceText.get())
    text->SetText(_showExactBalance ? Extensions::FormatUtility::FormatWithThousandsSeparator(balance, "$")
                                    : Extensions::FormatUtility::FormatWithMetricSuffix(balance, "N2", "$"));
}

void CheatWindowController::RefreshTickets() {
  if (ui::Text* text = _ticketsText.get()) text->SetText(std::to_string(_displayedTickets));
}

// ---- cheats

void Cheats::Construct(di::Container& c) { _exchanges = Exchanges::ExchangeRunner::From(c); }

void Cheats::Awake() {
  if (ui::Button* b = _cheatButton.get()) _listener = b->onClick.AddListener([this] { Midasidjas(); });
}

void Cheats::OnDestroy() {
  if (ui::Button* b = _cheatButton.get()) b->onClick.RemoveListener(_listener);
}

void Cheats::Midasidjas() {
  _exchanges.Run({.Kind = "cheat_money", .Plain = static_cast<double>(_cheatMoney)});
}

void TicketsCheat::Construct(di::Container& c) { _exchanges = Exchanges::ExchangeRunner::From(c); }

void TicketsCheat::Awake() {
  if (!_button) _button = GetComponent<ui::Button>();
  if (ui::Button* b = _button.get()) _listener = b->onClick.AddListener([this] { AddTickets(); });
}

void TicketsCheat::OnDestroy() {
  if (ui::Button* b = _button.get()) b->onClick.RemoveListener(_listener);
}

void TicketsCheat::AddTickets() {
  _exchanges.Run({.Kind = "cheat_tickets", .Tickets = _ticketsAmount});
}

}  // namespace GameDebug
