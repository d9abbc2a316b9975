#pragma once
// What reverses one journaled change once the trusted time shows that it lies in the future:
// the passive income implements it (money back or out, business totals, upgrades undone) and is
// bound as this interface in the main scene. Without a binding the journal only examines and
// empties itself.
#include "core/piggybank/piggy_bank_records.h"

namespace Services::PiggyBank {

class IPiggyBankRollback {
 public:
  virtual ~IPiggyBankRollback() = default;
  virtual void RollbackChanges(const PiggyBankRecord& piggyBankRecord) = 0;
  // Writes, durably, every holder that the reversals changed; called once after the walk, inside
  // the journal's save of its emptied self, so that all reach their files together.
  virtual void SaveRolledBack() = 0;
};

}  // namespace Services::PiggyBank
