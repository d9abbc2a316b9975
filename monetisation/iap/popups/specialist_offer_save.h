#pragma once
// "SpecialistOfferData": in which launch a specialist offer was last shown, and each specialist's
// cooldown and show count, written with the plain-record writer.
#include <cstdint>
#include <vector>

#include "core/signals/specialist_type.h"
#include "platform/json/record.h"

struct SpecialistOfferStateData {
  IAP::Configs::SpecialistType Specialist = IAP::Configs::SpecialistType::Mechanic;
  int64_t CooldownUntilUnix = 0;  // Unix seconds; 0 when never refused
  int ShowNumber = 0;             // how often this specialist has been offered
};
SERIAL_RECORD(SpecialistOfferStateData, Specialist, CooldownUntilUnix, ShowNumber)

struct SpecialistOfferSaveData {
  int LastShownSessionNumber = -1;  // the launch in which an offer was last shown
  std::vector<SpecialistOfferStateData> SpecialistStates;
};
SERIAL_RECORD(SpecialistOfferSaveData, LastShownSessionNumber, SpecialistStates)

namespace Services {

class SaveDataService;

void SaveSpecialistOfferData(SaveDataService& service, const SpecialistOfferSaveData& data);
// A new record when the file is missing or unreadable.
SpecialistOfferSaveData LoadSpecialistOfferData(SaveDataService& service);

}  // namespace Services
