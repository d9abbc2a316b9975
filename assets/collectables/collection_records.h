#pragma once
// The save record of the collectables ("CollectionData"). Field order is the file format; the
// lists after the ids came later, so older files may lack them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/record.h"

namespace SaveWrappers {

struct CollectionData {
  std::vector<int> ItemsId;                     // the owned items' catalog ids, in the owned list's order
  std::vector<int64_t> PurchaseTimeUnix;        // parallel to ItemsId, Unix seconds (0: not stamped yet)
  std::vector<std::string> CollectionStartTimes;  // collection keys, in the order they were started
  std::vector<int64_t> CollectionStartTimeUnix;   // parallel to CollectionStartTimes
  std::vector<std::string> CompletedCollections;  // in the order they were completed
};
SERIAL_RECORD(CollectionData, ItemsId, SERIAL_OPTIONAL(PurchaseTimeUnix), SERIAL_OPTIONAL(CollectionStartTimes),
              SERIAL_OPTIONAL(CollectionStartTimeUnix), SERIAL_OPTIONAL(CompletedCollections))

}  // namespace SaveWrappers
