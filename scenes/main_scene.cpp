#include "economy/passive_income/passive_income.h"
#include "platform/di/di.h"
#include "platform/engine/resources.h"
#include "platform/ui/event_system.h"
#include "scenes/build/ui_builder.h"
#include "scenes/business_kinds.h"
#include "scenes/installers/bind_installer.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildMainScene(engine::Scene& scene) {
  auto& context = scene.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
  scene.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();

  MainSceneParts parts;
  parts.scene = &scene;
  // The five main screens, one canvas each, indexed like Screens::MenuScreen.
  const char* canvasNames[] = {"InvestmentsCanvas", "BusinessesCanvas", "IncomeCanvas", "ItemsCanvas", "ProfileCanvas"};
  for (int i = 0; i < 5; ++i) {
    ui::Canvas& canvas = build::MakeCanvas(scene, canvasNames[i], i);
    build::MakeFill(canvas.gameObject(), "Background").AddComponent<ui::Image>().SetColor(build::palette::Background);
    parts.menuCanvases[static_cast<size_t>(i)] = &canvas;
  }
  parts.hud = &build::MakeCanvas(scene, "HudCanvas", kHudSortingOrder);

  DIInstallers::BindInstaller& installer = parts.installer;
  installer._passiveIncome = &scene.CreateGameObject("PassiveIncome").AddComponent<PassiveIncome>();
  installer._gameLinksConfig = engine::Resources::Load<GameConfigs::GameLinksConfig>("Configs/GameLinksConfig");

  // Each feature adds its objects here, one call a line (see main_scene_parts.h).
  // ---- feature builders ----
  BuildAds(parts);
  BuildWallet(parts);
  BuildIncomeScreen(parts);
  BuildBusinessCatalog(parts);         // the info panel, which the business screens open
  BuildBusinessKinds(parts);           // the kinds' screens, configurations and families
  BuildStore(parts);
  BuildBusinessesTab(parts);  // after the business kinds: it hands them to the portfolio
  BuildMergers(parts);        // after the portfolio: its merger cards and buttons
  BuildInvestmentsTab(parts);
  BuildStockMarket(parts);  // the markets after the tab: each adds its section
  BuildCryptoExchange(parts);
  BuildTradeScreens(parts);  // after the markets: over their panels
  BuildRealEstate(parts);
  BuildShop(parts);
  BuildTabShell(parts);
  BuildLanguageMenu(parts);
  BuildUpsellPopups(parts);
  BuildOfflineIncomePopup(parts);
  BuildBalancePopups(parts);
  BuildQuests(parts);
  BuildCheatWindow(parts);
  BuildDailyRewards(parts);
  BuildVehicles(parts);
  BuildIslands(parts);
  BuildCollectables(parts);
  BuildNFTs(parts);
  BuildItemsTab(parts);  // after the possession screens it opens
  BuildLeagues(parts);
  BuildNotifications(parts);
  BuildRateUs(parts);
  BuildRewardedButtons(parts);
  BuildProfile(parts);
  BuildTutorial(parts);  // last: its panels point at controls built above

  context.AddInstaller([installer](di::Container& c) { installer.InstallBindings(c); });
}

}  // namespace scenes
