// The NFT store and collection.
#include "scenes/main_scene_parts.h"

namespace scenes {

void BuildNFTs(MainSceneParts&) {}

}  // namespace scenes
