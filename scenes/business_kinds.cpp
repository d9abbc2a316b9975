#include "scenes/business_kinds.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "scenes/main_scene_parts.h"
// ---- the kinds' screen builders ----
#include "scenes/screens/auto_repair_screen.h"
#include "scenes/screens/bank_screen.h"
#include "scenes/screens/clothing_holding_screen.h"
#include "scenes/screens/gas_and_oil_screen.h"
#include "scenes/screens/space_agency_screen.h"
#include "scenes/screens/store_fabric_salon_screen.h"

namespace scenes {

namespace {

// One kind: its screen, then its configurations. A configuration that does not load leaves its
// kind out of the catalog; the family keeps that kind's saved businesses until it loads again.
template <class Family>
void BuildKind(MainSceneParts& parts, std::unique_ptr<Family> (*buildScreen)(MainSceneParts&)) {
  using Config = typename Family::ConfigType;
  std::unique_ptr<Family> family = buildScreen(parts);
  for (const std::string_view id : Family::kConfigIds) {
    const std::string path = "Businesses/" + std::string(id);
    std::shared_ptr<const Config> config = engine::Resources::Load<Config>(path);
    if (!config) {
      engine::Log::WarningFormat(
          "[Businesses] the configuration of the kind '{0}' (resources/{1}.json) is "
          "missing or unreadable; its businesses wait in their save file",
          std::string(id), path);
      continue;
    }
    if (!family || family->InCatalog()) parts.businessScreens.configs.push_back(config);
    parts.installer._businessConfigs.push_back([config, id = std::string(id)](di::Container& c) {
      c.Bind<Config>().FromInstance(std::const_pointer_cast<Config>(config)).WithId(id).AsSingle();
    });
  }
  if (family) parts.businessScreens.families.push_back(std::move(family));
}

}  // namespace

void BuildBusinessKinds(MainSceneParts& parts) {
  // ---- one line a kind ----
  BuildKind(parts, BuildStoreFabricSalonScreen);
  BuildKind(parts, BuildClothingHoldingScreen);
  BuildKind(parts, BuildSpaceAgencyScreen);
  BuildKind(parts, BuildAutoRepairScreen);
  BuildKind(parts, BuildGasAndOilScreen);
  BuildKind(parts, BuildBankScreen);
}

}  // namespace scenes
