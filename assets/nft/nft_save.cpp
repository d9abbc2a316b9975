/*
 * Writes and reads the owned token ids through the save service, both under the one key.
 */
#include "assets/nft/nft_save.h"

#include "core/save/save_data_service.h"

namespace Services {

bool SaveNFTData(SaveDataService& service, const SaveWrappers::NFTData& data) { return service.SaveData(data, kNFTDataKey); }

std::optional<SaveWrappers::NFTData> LoadNFTData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::NFTData>(kNFTDataKey);
}

}  // namespace Services
