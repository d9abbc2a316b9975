#pragma once
// The rollback journal. Until the network time arrives the game's clock is the device clock,
// which the player can move forward to collect offline income or finish paid upgrades early. So
// while it is missing, features journal every income credited for a period and every paid
// upgrade completed, and once the trusted time is known every record that reaches past it is
// reversed and the journal is emptied.
//
// A component of the main scene, made by the scene container on a new object of its own when a
// component first asks for it. It loads "PiggyBankData" at creation (Awake), before any feature
// can add to it. The check runs at its Start when the network time is already known, else when
// TimeService::CurrentTimeLoaded is raised, and at most once per run. Start comes after every
// creation callback of the scene, so the wallet, the businesses and the holdings have loaded their
// state and subscribed to "ChangeCurrencyValue" by then, which the reversal relies on.
//
// It saves at pause (not at resume) and at quit, and right after the check, so that a stop before
// the next pause cannot reverse the same records again at the next start; the holders that the
// reversal changed are saved together with it.
#include <memory>

#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_rollback.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace Services {
class SaveDataService;
class TimeService;
}  // namespace Services

namespace Services::PiggyBank {

class PiggyBankService : public engine::Behaviour, public di::IInjectable {
 public:
  // Needs SaveDataService and TimeService; the reversal (IPiggyBankRollback) is optional.
  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // A feature journals a change only while this is true: the network time is still missing.
  bool IsNeedToAddRecords() const;
  // Puts the record at the head of the journal (newest first). A null record is ignored.
  void AddCompanyChange(std::shared_ptr<PiggyBankRecord> piggyBankRecord);
  void Save();
  // Hands every record that starts or ends after the trusted now to the reversal, newest first,
  // then empties the journal; the reversal's holders and the journal are saved together, durably. An
  // error stops the walk; the journal is emptied all the same. Only the first call of a run does
  // anything.
  void CheckRecords();
  void TimeService_CurrentTimeLoaded();

  const PiggyBankRecordList& Records() const { return piggyBankRecords; }

 private:
  void SaveDurably();
  void StopWaitingForTime();

  SaveDataService* saveDataService = nullptr;
  TimeService* timeService = nullptr;
  IPiggyBankRollback* rollback = nullptr;
  PiggyBankRecordList piggyBankRecords;
  bool isChecked = false;
  base::Event<>::Id timeLoadedListener = 0;
};

}  // namespace Services::PiggyBank
