#pragma once
// The hidden debug tools: a fixed tap sequence on hidden buttons opens a window that asks for an
// access code; the right code reveals the cheat controls (reset the balance, add money, add
// tickets). The whole set exists only when the build's settings (CheatSettings) enable it, so the
// shipped game has none of it; the code is a setting too, and five wrong codes shut the window
// for the rest of the run. Every cheat acts through the signals all features use
// ("ChangeCurrencyValue" with a plain amount, "ChangeTicketsCount"), so the wallet applies them
// like any other change. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/signals/signal_bus.h"
#include "economy/exchange/exchange.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/json/record.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;

namespace GameDebug {

// data/resources/Configs/CheatSettings.json; a missing asset counts as switched off.
struct CheatSettings {
  bool CheatsEnabled = false;
  std::string AccessCode = "6293";  // four decimal digits
  int MaxCodeAttempts = 5;          // wrong codes before the window shuts for the run
};
SERIAL_RECORD(CheatSettings, CheatsEnabled, AccessCode, MaxCodeAttempts)

class CheatWindowController;

class CheatButtonsSequenceController : public engine::Behaviour {
 public:
  // Set in the scene.
  std::vector<engine::Ref<ui::Button>> _secretButtons;
  std::vector<int> _unlockSequence{0, 2, 1};
  float _sequenceTimeout = 4;  // seconds between two taps; 0 or less: none
  engine::Ref<CheatWindowController> _cheatWindowController;

  void Awake() override;
  void Update() override;
  void OnDisable() override { ResetSequence(); }
  void OnDestroy() override;

  // A tap on secret button `index`.
  void OnSecretButtonClicked(int index);
  int CurrentSequencePosition() const { return _currentSequencePosition; }

 private:
  // The configuration's first fault as logged, or empty when it is valid.
  std::string ValidationError() const;
  void ResetSequence();
  static double Now();

  std::vector<int> _buttonActions;
  int _currentSequencePosition = 0;
  double _lastClickTime = 0;
};

class CheatWindowController : public engine::Behaviour, public di::IInjectable {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> _windowRoot;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<ui::InputField> _codeInputField;
  engine::Ref<ui::Button> _confirmCodeButton;
  engine::Ref<ui::Button> _clearFieldButton;
  engine::Ref<engine::GameObject> _cheatButtonsRoot;
  engine::Ref<ui::Button> _resetBalanceButton;
  engine::Ref<ui::Text> _balanceText;
  engine::Ref<ui::Text> _ticketsText;
  std::string _correctCode = "6293";
  int _maxCodeAttempts = 5;
  bool _showExactBalance = true;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void TryUnlockCheats();
  void ResetBalance();
  void ClearCodeInput();

  bool IsOpen() const;
  bool IsUnlocked() const;
  // Shut after too many wrong codes: it neither opens nor takes a code again this run.
  bool IsLockedOut() const { return _wrongCodeAttempts >= _maxCodeAttempts; }

 private:
  void RefreshBalance(double balance);
  void RefreshTickets();
  void FocusCodeField();

  PlayerWallet* _playerWallet = nullptr;
  Exchanges::ExchangeRunner _exchanges;
  int _displayedTickets = 0;
  int _wrongCodeAttempts = 0;
  std::vector<std::pair<engine::Ref<ui::Button>, int>> _buttonListeners;
  int _submitListener = 0;
  SignalBusLogic::SignalSubscription _balanceSubscription, _ticketsSubscription;
};

// The money cheat.
class Cheats : public engine::Behaviour, public di::IInjectable {
 public:
  int _cheatMoney = 100000000;
  engine::Ref<ui::Button> _cheatButton;  // set in the scene

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;
  void Midasidjas();

 private:
  Exchanges::ExchangeRunner _exchanges;
  int _listener = 0;
};

// The ticket cheat.
class TicketsCheat : public engine::Behaviour, public di::IInjectable {
 public:
  engine::Ref<ui::Button> _button;  // unset: the button on its own object
  int _ticketsAmount = 5;

  void Construct(di::Container& container) override;
  void Awake() override;
  void OnDestroy() override;
  void AddTickets();

 private:
  Exchanges::ExchangeRunner _exchanges;
  int _listener = 0;
};

}  // namespace GameDebug
