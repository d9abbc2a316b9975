// The game's own binary as a player or the system runs it: stopped by signals, refused a window
// with no display, continuing --fast runs on one save folder, speaking the device language.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "companies/clothing_holding/clothing_holding_config.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

using testsupport::ChildProcess;
using testsupport::EnvChange;

// Generous: the sanitizer build boots several times slower. No test waits this long when it passes.
constexpr double kPatience = 120;
// Logged once the main scene has started playing.
constexpr const char* kMainSceneLine = "[Income] Applied income config variant";

// The game on a save folder of the test's own, with none of the locale or display of the
// machine running the tests unless a test gives them.
struct Game {
  testsupport::TempDir saves;

  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> args{"--offline", "--save-dir", saves.Path().string(), "--data-dir",
                                  std::string(GM_SOURCE_DIR) + "/data"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  static std::vector<EnvChange> Env(std::vector<EnvChange> more) {
    std::vector<EnvChange> env{{"LC_ALL", std::nullopt},
                               {"LC_MESSAGES", std::nullopt},
                               {"LANG", std::nullopt},
                               {"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"SDL_VIDEODRIVER", std::nullopt},
                               {"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}};
    for (EnvChange& change : more) {
      std::erase_if(env, [&](const EnvChange& e) { return e.first == change.first; });
      env.push_back(std::move(change));
    }
    return env;
  }
  std::unique_ptr<ChildProcess> Start(std::vector<std::string> args, std::vector<EnvChange> env = {}) const {
    return std::make_unique<ChildProcess>(GM_GAME_BINARY, Args(std::move(args)), Env(std::move(env)));
  }
  // Runs to the end; the exit status, with the output kept in `output`.
  std::optional<int> Run(std::vector<std::string> args, std::vector<EnvChange> env = {},
                         std::string* output = nullptr) const {
    auto child = Start(std::move(args), std::move(env));
    const std::optional<int> status = child->Wait(kPatience);
    if (output) *output = child->Output();
    return status;
  }
  std::optional<int> RunScript(const std::string& name, const std::string& script, std::vector<std::string> args,
                               std::vector<EnvChange> env, std::string& output) const {
    const std::string path = (saves.Path() / name).string();
    std::ofstream(path) << script;
    args.insert(args.end(), {"--script", path, "--log-level", "none"});
    return Run(std::move(args), std::move(env), &output);
  }
  bool Saved(const std::string& key) const { return std::filesystem::exists(saves.Path() / (key + ".json")); }
  nlohmann::json Read(const std::string& key) const {
    std::ifstream in(saves.Path() / (key + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
  }
};

// A window on `x`, drawn by SDL's own software renderer: Xvfb has no GPU to accelerate with.
std::vector<EnvChange> WindowEnv(const testsupport::Xvfb& x) {
  return {{"DISPLAY", x.Display()},
          {"SDL_VIDEODRIVER", "x11"},
          {"SDL_RENDER_DRIVER", "software"},
          {"SDL_FRAMEBUFFER_ACCELERATION", "0"}};
}

// ---- Stop signals ---------------------------------------------------------------------------

struct StopCase {
  const char* name;
  bool window;
  int signal;
  std::vector<std::string> args;
  const char* script = nullptr;  // played with --script when set
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopSignalTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopSignalTest, SavesAndExitsCleanly) {
  const StopCase& c = GetParam();
  Game game;
  std::optional<testsupport::Xvfb> x;
  std::vector<EnvChange> env;
  if (c.window) {
    x.emplace();
    if (x->Display().empty()) GTEST_SKIP() << "Xvfb could not be started";
    env = WindowEnv(*x);
  }
  std::vector<std::string> args = c.args;
  if (c.script) {
    const std::string path = (game.saves.Path() / "script.txt").string();
    std::ofstream(path) << c.script;
    args.insert(args.end(), {"--script", path});
  }
  auto child = game.Start(args, env);
  ASSERT_TRUE(child->WaitForOutput(kMainSceneLine, kPatience)) << child->Output();
  child->Signal(c.signal);
  EXPECT_EQ(child->Wait(kPatience), 0) << child->Output();
  EXPECT_NE(child->Output().find(c.signal == SIGINT ? "Stopped by SIGINT" : "Stopped by SIGTERM"), std::string::npos);
  // The exit time and the balance are saved when the game quits.
  EXPECT_TRUE(game.Saved("TimeData"));
  EXPECT_TRUE(game.Saved("PlayerBalance"));
}

INSTANTIATE_TEST_SUITE_P(
    GameProcess, StopSignalTest,
    testing::Values(StopCase{"HeadlessTerm", false, SIGTERM, {"--headless"}},
                    StopCase{"HeadlessInterrupt", false, SIGINT, {"--headless"}},
                    // Hours of play, frame by frame: the signal comes in the middle of the wait.
                    StopCase{"FastScriptTerm", false, SIGTERM, {"--fast"}, "wait 36000\n"},
                    StopCase{"WindowTerm", true, SIGTERM, {}},
                    StopCase{"WindowInterrupt", true, SIGINT, {}}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// ---- No display -----------------------------------------------------------------------------

TEST(GameProcess, AWindowWithNoDisplayStopsWithOneLine) {
  Game game;
  std::string output;
  EXPECT_EQ(game.Run({}, {}, &output), 1);
  EXPECT_EQ(output, "gildmoor: no display: set DISPLAY, or run with --headless\n");
  EXPECT_FALSE(game.Saved("LocalizationData")) << "the game must not have started";
}

TEST(GameProcess, AScreenshotIsDrawnOffscreenWithNoDisplay) {
  Game game;
  const std::string png = (game.saves.Path() / "shot.png").string();
  std::string output;
  EXPECT_EQ(game.Run({"--screenshot", png, "--log-level", "warning"}, {}, &output), 0) << output;
  std::ifstream file(png, std::ios::binary);
  char magic[4] = {};
  file.read(magic, 4);
  EXPECT_EQ(std::string(magic, 4), "\x89PNG") << output;
  EXPECT_TRUE(game.Saved("LocalizationData")) << "the game played before it drew";
}

TEST(GameProcess, APathOfTheWrongKindStopsWithOneLineAndStatus2) {
  Game game;
  const std::filesystem::path folder = game.saves.Path() / "scripts";
  const std::filesystem::path file = game.saves.Path() / "saves.txt";
  std::filesystem::create_directory(folder);
  std::ofstream(file) << "not a folder";
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"--script", folder.string()}, "gildmoor: --script needs a script file, and '" + folder.string() + "' is not one\n"},
      {{"--headless", "--save-dir", file.string()},
       "gildmoor: --save-dir needs a folder, and '" + file.string() + "' is not one\n"},
  };
  for (const auto& c : cases) {
    std::string output;
    EXPECT_EQ(game.Run(c.args, {}, &output), 2) << c.line;
    EXPECT_EQ(output, c.line);
  }
  EXPECT_FALSE(game.Saved("LocalizationData")) << "the game must not have started";
}

// ---- No session bus -------------------------------------------------------------------------

// Neither SDL's libdbus nor GLib starts a session bus of its own for the window, and reminders
// go to the in-game toast.
TEST(GameProcess, AWindowWithNoSessionBusStartsNone) {
  Game game;
  testsupport::Xvfb x;
  if (x.Display().empty()) GTEST_SKIP() << "Xvfb could not be started";
  const testsupport::TellTaleProgram launcher("dbus-launch");
  testsupport::TempDir runtime;
  std::vector<EnvChange> env = WindowEnv(x);
  env.insert(env.end(), {{"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                         {"XDG_RUNTIME_DIR", runtime.Path().string()},
                         {"PATH", launcher.SearchPath()}});
  std::string output;
  EXPECT_EQ(game.Run({"--run-seconds", "1"}, env, &output), 0) << output;
  EXPECT_FALSE(launcher.Ran());
  EXPECT_NE(output.find("No session bus: reminders show in the game"), std::string::npos) << output;
}

// ---- --fast runs continue their clock -------------------------------------------------------

// The seconds a timer text "HH:MM:SS" in a dump of `path` shows.
std::optional<int> TimerSeconds(const std::string& dump, const std::string& path) {
  const std::string marker = path + " [active] Text(\"";
  const size_t at = dump.find(marker);
  if (at == std::string::npos) return std::nullopt;
  int h = 0, m = 0, s = 0;
  if (std::sscanf(dump.c_str() + at + marker.size(), "%d:%d:%d", &h, &m, &s) != 3) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

TEST(GameProcess, ASecondFastRunGoesOnFromTheFirstOnesTime) {
  constexpr const char* kTimer = "StoreFabricSalonScreen/TimerGroup/TimeText";
  Game game;
  std::string first, second;
  // Earns the salon's price and its first upgrade's by tapping, buys the salon, starts the
  // upgrade and plays part of it.
  ASSERT_EQ(game.RunScript("first.txt",
                           "tap IncomeCanvas/EarnArea 460\n"
                           "click TabBar/Dock/Panel/BusinessesTab\n"
                           "click BusinessesCanvas/StartBusinessButton\n"
                           "click BusinessCatalog/Scroll/Grid/Salon\n"
                           "type TypeSimpleScreen/Panel/NameField Corner\n"
                           "click TypeSimpleScreen/Panel/BuyButton\n"
                           "click StoreFabricSalonScreen/OpenNewPointButton\n"
                           "wait 20\n"
                           "dump " + std::string(kTimer) + "\n",
                           {"--fast"}, {}, first),
            0)
      << first;
  const std::optional<int> left = TimerSeconds(first, kTimer);
  ASSERT_TRUE(left) << first;
  const int64_t firstExit = game.Read("TimeData").value("TimeToExit", int64_t{0});

  ASSERT_EQ(game.RunScript("second.txt",
                           "click TabBar/Dock/Panel/BusinessesTab\n"
                           "click BusinessesCanvas/BusinessList/Content/StoreFabricSalonRow\n"
                           "dump " + std::string(kTimer) + "\n",
                           {"--fast"}, {}, second),
            0)
      << second;
  const std::optional<int> stillLeft = TimerSeconds(second, kTimer);
  ASSERT_TRUE(stillLeft) << second;
  // Only the second run's own boot has passed since: the upgrade did not start over.
  EXPECT_LE(*stillLeft, *left);
  EXPECT_GE(*stillLeft, *left - 5);
  EXPECT_GE(game.Read("TimeData").value("TimeToExit", int64_t{0}), firstExit);
}

// ---- The device language --------------------------------------------------------------------

struct LanguageCase {
  const char* name;
  std::vector<EnvChange> locale;
  const char* picked;  // the picker's short name of the language the game speaks
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class DeviceLanguageTest : public testing::TestWithParam<LanguageCase> {};

constexpr const char* kPickedLabel = "ProfileCanvas/Language/LanguageButton/Label";

TEST_P(DeviceLanguageTest, AFreshSaveFolderSpeaksIt) {
  const LanguageCase& c = GetParam();
  Game game;
  std::string output;
  ASSERT_EQ(game.RunScript("dump.txt", "dump " + std::string(kPickedLabel) + "\n", {}, c.locale, output), 0)
      << output;
  EXPECT_NE(output.find("\"" + std::string(c.picked) + "\""), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    GameProcess, DeviceLanguageTest,
    testing::Values(LanguageCase{"German", {{"LANG", "de_DE.UTF-8"}}, "DE"},
                    LanguageCase{"BrazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, "PT"},
                    LanguageCase{"UnknownIsEnglish", {{"LANG", "uk_UA.UTF-8"}}, "EN"},
                    LanguageCase{"NoLocaleIsEnglish", {}, "EN"},
                    LanguageCase{"AllOutranksMessagesAndLang",
                                 {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}},
                                 "RU"},
                    LanguageCase{"MessagesOutranksLang", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "FR"},
                    LanguageCase{"TheCLocaleNamesNone", {{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "JA"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(GameProcess, ASavedLanguageChoiceOutranksTheDevice) {
  Game game;
  std::string output;
  // The player picks Russian on an English device.
  ASSERT_EQ(game.RunScript("pick.txt",
                           "click TabBar/Dock/Panel/ProfileTab\n"
                           "click ProfileCanvas/Language/LanguageButton\n"
                           "click ProfileCanvas/Language/Menu/Language1\n",
                           {}, {{"LANG", "en_US.UTF-8"}}, output),
            0)
      << output;
  ASSERT_EQ(game.RunScript("dump.txt", "dump " + std::string(kPickedLabel) + "\n", {}, {{"LANG", "de_DE.UTF-8"}},
                           output),
            0)
      << output;
  EXPECT_NE(output.find("\"RU\""), std::string::npos) << output;
}

// ---- Ads ------------------------------------------------------------------------------------

// Timed interstitials with a reward, from the remote configuration in the save folder: the
// reward popup follows only an interstitial that was on screen, and its take pays once.
TEST(GameProcessAds, ATimedInterstitialThatShowedOffersItsRewardOnce) {
  struct Case {
    const char* mediation;
    const char* script;
    int exit;
    double balance;
  } cases[] = {
      {"{}",
       "wait 40\nwait 2\nclick AdOverlayCanvas/Close\n"
       "click InterstitialPopupsCanvas/RewardPopup/Card/TakeButton\nquit\n",
       0, 3000},
      {R"({"interstitial": {"show": "fail_to_show"}})",
       "wait 42\nclick InterstitialPopupsCanvas/RewardPopup/Card/TakeButton\n", 1, 0},
  };
  for (const Case& c : cases) {
    Game game;
    std::ofstream(game.saves.Path() / "ad_mediation.json") << c.mediation;
    std::ofstream(game.saves.Path() / "remote_config.json")
        << R"({"ads_interstitial_mode": 2, "ads_first_timed_interstitial_interval": 30})";
    std::string output;
    EXPECT_EQ(game.RunScript("ads.txt", c.script, {"--headless", "--fast"}, {}, output), c.exit) << output;
    EXPECT_DOUBLE_EQ(game.Read("PlayerBalance").value("Balance", -1.0), c.balance) << c.mediation;
  }
}

// ---- A staged business and the mergers ----------------------------------------------------

// A save folder with a clothing brand at level 1 and the money for its first stage: invested in,
// completed after its minutes, saved with its payment; the mergers screen opens with none possible.
TEST(GameProcessStaged, AClothingBrandInvestsAndTheMergersScreenOpens) {
  Game game;
  float price = 0;
  {
    testsupport::GameHarness seed(testsupport::HarnessOptions{.saveDir = game.saves.Path().string()});
    ASSERT_TRUE(seed.BootToMain());
    const auto config = engine::Resources::Load<Companies::ClothingHoldingConfig>("Businesses/ClothingBrand");
    ASSERT_NE(config, nullptr);
    price = config->UpgradeBusinessInfo.at(0).UpgradePrice;
    seed.FindObjectOfType<Companies::MyCompanies>()->Initialize(config.get(), "Seeded Threads", 0);
    SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(price + 1000, Services::MoneyMovementCatalog::TypeReward, "seed"));
    seed.Quit();
  }
  std::filesystem::remove(game.saves.Path() / "analytics.jsonl");
  const auto events = [&](const std::string& name) {
    std::vector<nlohmann::json> found;
    std::ifstream in(game.saves.Path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_discarded() && event.value("name", "") == name) found.push_back(event["params"]);
    }
    return found;
  };
  std::string output;
  ASSERT_EQ(game.RunScript("invest.txt",
                           "click TabBar/Dock/Panel/BusinessesTab\nwait 0.5\n"
                           "click BusinessesCanvas/BusinessList/Content/ClothingHoldingRow\n"
                           "click ClothingHoldingScreen/InvestButton\nadvance-clock 2401\nwait 1\nquit\n",
                           {"--headless", "--fast"}, {}, output),
            0)
      << output;
  const nlohmann::json saved = game.Read("ClothingHoldingData");
  ASSERT_EQ(saved["ClothingHoldingData"].size(), 1u) << saved.dump();
  EXPECT_EQ(saved["ClothingHoldingData"][0]["BusinessData"]["CompanyLevel"], 2);
  std::vector<nlohmann::json> upgrades;
  for (const nlohmann::json& movement : events("money_movement"))
    if (movement.value("type", "") == "upgrade") upgrades.push_back(movement);
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_DOUBLE_EQ(upgrades[0].value("amount", 0.0), -price);

  // No merger is possible: the mergers screen says so and no card's button takes a tap.
  ASSERT_EQ(game.RunScript("mergers.txt",
                           "click TabBar/Dock/Panel/BusinessesTab\nwait 0.5\n"
                           "click BusinessesCanvas/BusinessMergersButtonSmall\nwait 0.5\nquit\n",
                           {"--headless", "--fast"}, {}, output),
            0)
      << output;
  const auto opened = events("mergers_screen_opened");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["mergers_available"], 0);
  EXPECT_EQ(opened[0]["businesses_count"], 1);
  for (int card = 1; card <= 4; ++card) {
    EXPECT_EQ(game.RunScript("card.txt",
                             "click TabBar/Dock/Panel/BusinessesTab\nwait 0.5\n"
                             "click BusinessesCanvas/BusinessMergersButtonSmall\n"
                             "click MergersScreen/Cards/Card" + std::to_string(card) + "/BusinessMergersButton\n",
                             {"--headless", "--fast"}, {}, output),
              1)
        << card << output;
  }
}

// ---- The stock market -----------------------------------------------------------------------

// Shares placed in the saved market, then one scripted run that opens the Investments tab, quits,
// moves the clock two hours and starts again: the market moved by exactly 120 steps, the shares
// are kept and the dividends of the time away were earned.
TEST(GameProcessStocks, SharesInTheFileSurviveTwoHoursAwayAndEarnTheirDividends) {
  Game game;
  std::string output;
  ASSERT_EQ(game.RunScript("seed.txt", "wait 0.5\nquit\n", {"--headless", "--fast"}, {}, output), 0) << output;
  nlohmann::json market = game.Read("StocksData");
  ASSERT_TRUE(market.is_object()) << output;
  nlohmann::json& held = market["Stocks"][0];
  held["Amount"] = held["Amount"].get<int64_t>() - 500;
  held["OwnedAmount"] = 500;
  std::ofstream(game.saves.Path() / "StocksData.json") << market.dump();
  const std::vector<float> before = held["PricesForTwoHour"].get<std::vector<float>>();

  ASSERT_EQ(game.RunScript("away.txt",
                           "click TabBar/Dock/Panel/InvestmentsTab\nwait 0.5\nquit\nadvance-clock 7200\nrestart\n"
                           "wait 0.5\nquit\n",
                           {"--headless", "--fast"}, {}, output),
            0)
      << output;
  const nlohmann::json after = game.Read("StocksData");
  const nlohmann::json& stock = after["Stocks"][0];
  EXPECT_EQ(stock["OwnedAmount"], 500);
  const std::vector<float> history = stock["PricesForTwoHour"].get<std::vector<float>>();
  ASSERT_EQ(history.size(), 121u);
  // 120 steps: the newest price before is now the oldest.
  EXPECT_EQ(history.front(), before.back());
  const double perHour = stock["Price"].get<double>() * 500 * stock["Divestments"].get<double>() / 100;
  EXPECT_NEAR(game.Read("MyDividendData").value("TotalEarning", 0.0), 2 * perHour, 0.01 * perHour);
}

}  // namespace
