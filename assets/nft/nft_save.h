#pragma once
// The NFT collection's save file "NFTData": the owned tokens' catalog ids, in collection order.
#include <optional>
#include <vector>

#include "platform/json/record.h"

namespace Services {
class SaveDataService;
}

namespace SaveWrappers {

struct NFTData {
  std::vector<int> NFTID;
};
SERIAL_RECORD(NFTData, NFTID)

}  // namespace SaveWrappers

namespace Services {

inline constexpr const char* kNFTDataKey = "NFTData";

bool SaveNFTData(SaveDataService& service, const SaveWrappers::NFTData& data);
// The saved record, from the main file or its backup; none when neither reads (a copy that fails
// is kept aside by the save service).
std::optional<SaveWrappers::NFTData> LoadNFTData(SaveDataService& service);

}  // namespace Services
