#include "assets/nft/nft_save.h"

#include "core/save/save_data_service.h"

namespace Services {

namespace {
constexpr const char* kNFTKey = "NFTData";
}  // namespace

bool SaveNFTData(SaveDataService& service, const SaveWrappers::NFTData& data) { return service.SaveData(data, kNFTKey); }

std::optional<SaveWrappers::NFTData> LoadNFTData(SaveDataService& service) {
  return service.LoadData<SaveWrappers::NFTData>(kNFTKey);
}

void KeepNFTDataAside(SaveDataService& service) { service.KeepDamagedCopy(service.GetFilePath(kNFTKey)); }

}  // namespace Services
