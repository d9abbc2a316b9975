/*
 * Builds the loading scene in code: an event system, a canvas with the title and loading text, a
 * hidden disk-space popup, and the start-up modules. Each module is a component on its own object,
 * and AppStartManager receives them as an ordered list. References between components are wired
 * here by assigning their fields, so each component is created before the one that points to it is
 * filled in.
 */
#include "core/analytics/attribution_config.h"
#include "core/localization/localization_initializer.h"
#include "core/remote_config/analytics_sdk_initializer.h"
#include "core/remote_config/remote_config_initializer.h"
#include "core/startup/app_start_manager.h"
#include "core/startup/loading_screen.h"
#include "monetisation/ads/ad_mediation_initializer.h"
#include "platform/engine/resources.h"
#include "platform/sdk/ads/ad_mediation.h"
#include "platform/ui/event_system.h"
#include "scenes/build/ui_builder.h"
#include "scenes/scenes.h"

namespace scenes {

using namespace build;

void BuildBootScene(engine::Scene& scene) {
  scene.CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
  scene.CreateGameObject("FPSTarget").AddComponent<FPSTarget>();

  ui::Canvas& canvas = MakeCanvas(scene, "LoadingCanvas", 0);
  engine::GameObject& root = canvas.gameObject();
  MakeFill(root, "Background").AddComponent<ui::Image>().SetColor(palette::Background);
  MakeText(root, "Title", {{0.5f, 0.62f}, {0, 0}, {900, 200}}, "Gildmoor", 120, palette::Gold);
  MakeText(root, "Subtitle", {{0.5f, 0.62f}, {0, -150}, {900, 80}}, "Build your business empire", 44,
           palette::TextDim);
  MakeText(root, "LoadingLabel", {{0.5f, 0.2f}, {-60, 0}, {300, 80}}, "Loading", 52, palette::TextLight,
           ui::TextAnchor::MiddleRight);
  // The dots are a separate left-aligned text, so adding dots does not shift the word. With
  // centred pivots the label ends at -60 + 150 = 90 and the dots begin at 150 - 60 = 90.
  ui::Text& dots = MakeText(root, "Dots", {{0.5f, 0.2f}, {150, 0}, {120, 80}}, "", 52, palette::TextLight,
                            ui::TextAnchor::MiddleLeft);
  LoadingScreen& loading = root.AddComponent<LoadingScreen>();
  loading._dotsText = &dots;

  // Not shown by anything yet; kept ready as the editor has it.
  engine::GameObject& popup = MakeFill(root, "NotEnoughDiskSpace");
  // The popup is the last child of the canvas root, so its dark fill draws over the loading texts.
  popup.AddComponent<ui::Image>().SetColor({0, 0, 0, 0.85f});
  MakeText(popup, "Message", {{0.5f, 0.55f}, {0, 0}, {900, 300}}, "Not enough free storage to run the game.", 48);
  NotEnoughDiskSpace& disk = popup.AddComponent<NotEnoughDiskSpace>();
  disk.exitButton = &MakeButton(popup, "ExitButton", {{0.5f, 0.4f}, {0, 0}, {420, 140}}, "Exit");
  loading.notEnoughDiskSpace = &disk;
  // Hidden only after its message and button are built; LoadingScreen already holds the reference.
  popup.SetActive(false);

  // The start-up modules, each on its own object, awake before the boot manager starts them.
  auto& localization = scene.CreateGameObject("LocalizationInitializer").AddComponent<Game::Localization::LocalizationInitializer>();
  auto& analytics = scene.CreateGameObject("AnalyticsSdkInitializer").AddComponent<AnalyticsSdkInitializer>();
  analytics._isAnalyticsEnabled = true;
  analytics._isCrashReportingEnabled = true;
  auto& remoteConfig = scene.CreateGameObject("RemoteConfigInitializer").AddComponent<RemoteConfigInitializer>();

  engine::GameObject& mediation = scene.CreateGameObject("AdMediationInitializer");
  auto& ads = mediation.AddComponent<Ads::AdMediationInitializer>();
  // The manager component sits on the same object as the ad initializer that refers to it.
  ads._managerAdObject = &mediation.AddComponent<sdk::MediationManagerObject>();
  // If the config asset does not load, the key keeps its default value and the boot scene is still
  // built.
  if (auto attribution = engine::Resources::Load<ServiceConfigs::AttributionConfig>(
          ServiceConfigs::AttributionConfig::ResourcePath))
    ads._attributionAndroidKey = attribution->AndroidSdkKey;

  // Created after the modules, since its list needs their addresses. Ads come last in that list,
  // after remote configuration.
  auto& manager = scene.CreateGameObject("AppStartManager").AddComponent<AppStartManager>();
  // In the order they run; the analytics module must come before remote configuration, which
  // otherwise waits for it.
  manager._initializerObjects = {&localization, &analytics, &remoteConfig, &ads};
}

}  // namespace scenes
