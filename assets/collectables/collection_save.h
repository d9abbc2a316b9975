#pragma once
// The typed save and load pair of the collectables: "CollectionData".
#include "assets/collectables/collection_records.h"

namespace Services {

class SaveDataService;

inline constexpr const char* kCollectionDataKey = "CollectionData";

bool SaveCollectionData(SaveDataService& service, const SaveWrappers::CollectionData& data);
// The saved record; an empty one when neither the file nor its backup yields it. A record with
// ids but no purchase times at all gets the device clock's time for each id, written back at once.
SaveWrappers::CollectionData LoadCollectionData(SaveDataService& service);

}  // namespace Services
