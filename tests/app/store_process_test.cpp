// The store's ledger outlives the game's saves: what a player bought comes back in the game's own
// binary on a save folder that holds nothing but the ledger, as after a reinstall.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "monetisation/iap/iap_controller.h"
#include "platform/sdk/store/store.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

constexpr double kPatience = 120;

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// Buys No Ads and a ticket pack in a game of its own; the ledger it leaves behind.
std::string LedgerAfterPurchases() {
  testsupport::TempDir dir;
  testsupport::GameHarness h({.saveDir = dir.Path().string(), .storeSettings = sdk::StoreSettings{
                                                                  .purchaseAnswer = sdk::StoreAnswer::Confirm}});
  EXPECT_TRUE(h.BootToMain());
  h.Frames(10);
  auto* controller = h.FindObjectOfType<IAP::IAPController>();
  EXPECT_TRUE(controller && controller->IsInitialized());
  if (!controller) return {};
  for (const char* id : {"com.moxell.gildmoor.no_ads", "com.moxell.gildmoor.tickets_15"}) {
    controller->PurchaseProduct(id);
    h.Frames(4);
  }
  EXPECT_TRUE(controller->IsNoAdsPurchased());
  std::ifstream in(dir.Path() / sdk::Store::LedgerFileName);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ReinstallCase {
  const char* name;
  const char* remoteConfig;  // written beside the ledger
  bool ownsNoAds;
};

class StoreReinstall : public ::testing::TestWithParam<ReinstallCase> {};

TEST_P(StoreReinstall, OwnedProductsComeBackOnceTheTutorialIsOverAndTicketsDoNot) {
  const ReinstallCase& c = GetParam();
  const std::string ledger = LedgerAfterPurchases();
  ASSERT_FALSE(ledger.empty());
  testsupport::TempDir saves, scripts;
  std::ofstream(saves / sdk::Store::LedgerFileName) << ledger;
  // With the tutorial's remote switch off, a fresh save folder counts the tutorial as over from
  // the start.
  std::ofstream(saves / "remote_config.json") << c.remoteConfig;
  const std::string script = scripts / "play.script";
  std::ofstream(script) << "wait 3\n";
  testsupport::ChildProcess game(GM_GAME_BINARY,
                                 {"--headless", "--fast", "--offline", "--save-dir", saves.Path().string(),
                                  "--data-dir", std::string(GM_SOURCE_DIR) + "/data", "--script", script,
                                  "--log-level", "none"},
                                 {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
  ASSERT_EQ(game.Wait(kPatience), 0) << game.Output();
  const nlohmann::json noAds = ReadJson(saves.Path() / "NoAdsData.json");
  EXPECT_EQ(noAds.is_object() && noAds.value("IsPurchased", false), c.ownsNoAds);
  const nlohmann::json balance = ReadJson(saves.Path() / "PlayerBalance.json");
  EXPECT_EQ(balance.is_object() ? balance.value("Tickets", -1) : 0, 0);
  std::ifstream log(saves.Path() / "gildmoor.log");
  const std::string text(std::istreambuf_iterator<char>(log), {});
  EXPECT_EQ(text.find("[IAP] Entitlement check delayed - tutorial not finished") != std::string::npos, !c.ownsNoAds);
}

INSTANTIATE_TEST_SUITE_P(App, StoreReinstall,
                         ::testing::Values(ReinstallCase{"TutorialSwitchOff", R"({"is_tutorial_enabled": false})", true},
                                           ReinstallCase{"TutorialSwitchOn", R"({"is_tutorial_enabled": true})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
