// What drawing one full screen costs the software renderer offscreen: the businesses tab with
// three businesses (one upgrading), icons, art and text, at the window's default size and at
// the reference size.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/script_runner.h"
#include "frontend/window.h"
#include "tests/support/harness.h"

namespace {

constexpr const char* kScript = R"(
tap IncomeCanvas/EarnArea 4800
click TabBar/Dock/Panel/BusinessesTab
click BusinessesCanvas/StartBusinessButton
click BusinessCatalog/Scroll/Grid/Salon
type TypeSimpleScreen/Panel/NameField Grand Royal Beauty Saloon
click TypeSimpleScreen/Panel/BuyButton
click StoreFabricSalonScreen/BackButton
click BusinessesCanvas/StartBusinessButton
click BusinessCatalog/Scroll/Grid/Store
type TypeThreeVariantsScreen/Panel/NameField Corner Market
click TypeThreeVariantsScreen/Panel/Stars/StarButton1
click TypeThreeVariantsScreen/Panel/BuyButton
click StoreFabricSalonScreen/BackButton
click BusinessesCanvas/StartBusinessButton
click BusinessCatalog/Scroll/Grid/Factory
click TypeTwoVariantsScreen/Panel/RandomNameButton
click TypeTwoVariantsScreen/Panel/Stars/StarButton1
click TypeTwoVariantsScreen/Panel/BuyButton
click StoreFabricSalonScreen/OpenNewPointButton
click StoreFabricSalonScreen/BackButton
wait 1
)";

void BM_DrawBusinessesScreenOffscreen(benchmark::State& state) {
  testsupport::GameHarness game;
  if (!game.BootToMain()) return state.SkipWithError("the game did not start");
  std::vector<app::ScriptAction> actions;
  std::string error;
  std::ostringstream out;
  if (!app::ParseScript(kScript, actions, error) || !app::ScriptRunner(game.Host(), out).Run(actions, error))
    return state.SkipWithError(error.c_str());
  frontend::OffscreenView view;
  if (!view.Start(game.Engine(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), error))
    return state.SkipWithError(error.c_str());
  view.Draw();  // the font texture is made on the first frame
  for (auto _ : state) view.Draw();
}
BENCHMARK(BM_DrawBusinessesScreenOffscreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
