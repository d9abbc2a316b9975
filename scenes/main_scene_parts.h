#pragma once
// What the main scene's builders share: the scene, the five main canvases and the installer
// whose fields they fill with the components they create. Each feature's builder is declared
// here and defined in its own file under scenes/screens/.
#include <array>

#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/installers/bind_installer.h"

namespace scenes {

struct MainSceneParts {
  engine::Scene* scene = nullptr;
  std::array<ui::Canvas*, 5> menuCanvases{};  // Investments, Businesses, Income, Items, Profile
  DIInstallers::BindInstaller installer;
};

// ---- feature builder declarations ----
void BuildLanguageMenu(MainSceneParts& parts);
void BuildIncomeScreen(MainSceneParts& parts);
void BuildWallet(MainSceneParts& parts);
void BuildTabShell(MainSceneParts& parts);

}  // namespace scenes
