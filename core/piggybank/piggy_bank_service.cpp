#include "core/piggybank/piggy_bank_service.h"

#include <exception>
#include <string>
#include <utility>

#include "core/piggybank/piggy_bank_save.h"
#include "core/save/save_data_service.h"
#include "core/time/time_service.h"
#include "platform/base/type_name.h"
#include "platform/engine/log.h"

namespace Services::PiggyBank {

void PiggyBankService::Construct(di::Container& container) {
  saveDataService = &container.Resolve<SaveDataService>();
  timeService = &container.Resolve<TimeService>();
  rollback = container.TryResolve<IPiggyBankRollback>();
}

void PiggyBankService::Awake() {
  piggyBankRecords = std::move(Services::LoadPiggyBank(*saveDataService).PiggyBankRecords);
  std::erase(piggyBankRecords, nullptr);  // a null element in the file journals nothing
}

void PiggyBankService::Start() {
  if (timeService->IsCurrentTimeLoaded()) {
    CheckRecords();
  } else {
    timeLoadedListener = timeService->CurrentTimeLoaded().Add([this] { TimeService_CurrentTimeLoaded(); });
  }
}

void PiggyBankService::OnDestroy() { StopWaitingForTime(); }

void PiggyBankService::OnApplicationPause(bool paused) {
  if (paused) SaveDurably();
}

void PiggyBankService::OnApplicationQuit() { SaveDurably(); }

bool PiggyBankService::IsNeedToAddRecords() const { return !timeService->IsCurrentTimeLoaded(); }

void PiggyBankService::AddCompanyChange(std::shared_ptr<PiggyBankRecord> piggyBankRecord) {
  if (piggyBankRecord) piggyBankRecords.insert(piggyBankRecords.begin(), std::move(piggyBankRecord));
}

void PiggyBankService::Save() { Services::SavePiggyBank(*saveDataService, piggyBankRecords); }

void PiggyBankService::CheckRecords() {
  if (isChecked) return;
  isChecked = true;
  StopWaitingForTime();
  // Taken out first, so that the walk holds whatever the reversal does meanwhile.
  const PiggyBankRecordList examined = std::exchange(piggyBankRecords, {});
  bool reversed = false;
  try {
    const base::DateTime now = timeService->CurrentTime();
    for (const std::shared_ptr<PiggyBankRecord>& record : examined) {
      if (record->StartTime <= now && record->EndTime <= now) continue;
      if (rollback) {
        reversed = true;
        rollback->RollbackChanges(*record);
      } else {
        engine::Log::Warning("[PiggyBankService] Nothing reverses " + base::TypeNameOf(*record) + " " +
                             record->StartTime.ToIso8601() + " - " + record->EndTime.ToIso8601() +
                             "; it is dropped.");
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[PiggyBankService] Rollback failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("[PiggyBankService] Rollback failed: unknown error");
  }
  if (examined.empty()) return;
  // Written at once, durably: records left on disk would be reversed again by the next run. What
  // the reversals changed reaches its files together with the emptied journal, so that a stop
  // cannot keep money that was taken back only in memory, nor reverse it twice.
  SaveDataService::DurableScope durable(*saveDataService);
  SaveDataService::TogetherScope together(*saveDataService);
  if (reversed) rollback->SaveRolledBack();
  Save();
}

void PiggyBankService::TimeService_CurrentTimeLoaded() { CheckRecords(); }

void PiggyBankService::SaveDurably() {
  SaveDataService::DurableScope durable(*saveDataService);
  Save();
}

void PiggyBankService::StopWaitingForTime() {
  if (timeLoadedListener == 0) return;
  timeService->CurrentTimeLoaded().Remove(timeLoadedListener);
  timeLoadedListener = 0;
}

}  // namespace Services::PiggyBank
