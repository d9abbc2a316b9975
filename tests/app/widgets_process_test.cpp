// The popups and the debug window through the game's own binary and its scripts, as a tester
// plays them: the capped offline income taken from its popup, a bought ticket spent on the tap
// booster, and the cheat window, which only a data folder with its setting on has; then the
// profile's net worth and the league view after a few purchases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

// Ends in a slash, so that an object's name can be added directly.
constexpr const char* kPopup = "OfflineIncomePopupCanvas/OfflineIncomePopup/Visual/Panel/";

// One player's save folder and the data folder the game reads. Each Play starts a new process, so
// one run hands its state to the next only through the files in the save folder, and a test can
// read or replace those files between runs.
struct Player {
  testsupport::TempDir dir;
  std::string data = std::string(GM_SOURCE_DIR) + "/data";
  Player() { testsupport::TurnTutorialOff(dir.Path()); }

  // The temporary stream closes at the end of the statement, so the file is complete before a game
  // started afterwards reads it.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  nlohmann::json Read(const std::string& key) const {
    std::ifstream in(dir.Path() / (key + ".json"));
    // With exceptions off, a missing or broken file gives a discarded value here; the failure
    // shows up where the caller uses it.
    return nlohmann::json::parse(in, nullptr, false);
  }
  double Balance() const { return Read("PlayerBalance")["Balance"].get<double>(); }
  void WriteBalance(double balance) const {
    // Replaces the whole file, so tickets and transaction ids are reset along with the balance.
    // Call it before a run, not between two runs whose state should carry over.
    Write("PlayerBalance.json", nlohmann::json{{"Balance", balance}, {"MaxBalance", 0}, {"Tickets", 0},
                                               {"LastOfflineIncomeTransactionId", ""},
                                               {"LastQuestRewardTransactionId", ""}}
                                    .dump());
  }
  // Plays the script headless on the save folder; the exit status, with the output in `output`.
  std::optional<int> Play(const std::string& script, std::string& output) const {
    // The script lies in the save folder itself, and each run overwrites the last one's.
    Write("play.script", script);
    testsupport::ChildProcess game(GM_GAME_BINARY,
                                   {"--headless", "--fast", "--offline", "--save-dir", dir.Path().string(), "--data-dir",
                                    data, "--seed", "3", "--script", dir / "play.script", "--log-level", "none"},
                                   {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
    const std::optional<int> status = game.Wait(120);
    // Read after the wait, so that it includes what the game printed last.
    output = game.Output();
    return status;
  }
};

// The quit comes before the clock moves, so that the 36000 seconds, ten hours, pass while the game
// is away. The script ends with the game running again, and the caller adds what to do next.
constexpr const char* kBuySalonAndStayAway =
    "click TabBar/Dock/Panel/BusinessesTab\n"
    "wait 0.5\n"
    "click BusinessesCanvas/StartBusinessButton\n"
    "click BusinessCatalog/Scroll/Grid/Salon\n"
    "type TypeSimpleScreen/Panel/NameField Curl Up\n"
    "click TypeSimpleScreen/Panel/BuyButton\n"
    "quit\n"
    "advance-clock 36000\n"
    "restart\n";

TEST(WidgetsProcess, TheCappedIncomeOfTenHoursIsPaidOnceFromItsPopup) {
  struct Case {
    const char* name;
    const char* take;  // the actions that take the grant
    // How much of the grant reaches the balance: 1 for the plain button, 1.3 after the ad.
    double multiplier;
  };
  // Runs start with --offline, so the ad row first brings the network up. It then lets the ad play
  // before closing it.
  const Case cases[] = {
      {"take", "click OfflineIncomePopupCanvas/OfflineIncomePopup/Visual/Panel/TakeButton\n", 1},
      {"ad watched to the end",
       "network on\nwait 16\nclick OfflineIncomePopupCanvas/OfflineIncomePopup/Visual/Panel/AdButton\nwait 16\n"
       "click AdOverlayCanvas/Close\n",
       1.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player player;
    // Turns the cap on: ten hours away count as eight, which the popup has to say.
    player.Write("remote_config.json", R"({"offline_income_limit_enabled": true})");
    player.Write("ad_mediation.json", R"({"initialization_seconds": 0})");
    player.WriteBalance(1000);
    std::string output;
    // This run quits with the popup unanswered, so the grant has to wait in the save files for the
    // next start.
    ASSERT_EQ(player.Play(std::string(kBuySalonAndStayAway) + "dump " + kPopup + "TimeText\nquit\n", output), 0) << output;
    EXPECT_NE(output.find("Limit reached: 8 h."), std::string::npos) << output;
    const nlohmann::json pending = player.Read("PendingOfflineIncomeData");
    ASSERT_TRUE(pending["HasPendingIncome"].get<bool>());
    // The expected payment comes from the saved grant, not from a figure worked out here, so the
    // test holds when the salon's income changes.
    const double grant = pending["Income"].get<double>();
    ASSERT_GT(grant, 0);
    const double balance = player.Balance();

    // The next start shows the waiting grant again; its button pays it.
    ASSERT_EQ(player.Play(std::string(c.take) + "quit\n", output), 0) << output;
    EXPECT_NEAR(player.Balance() - balance, c.multiplier * grant, 1);  // a few seconds' income aside
    EXPECT_FALSE(player.Read("PendingOfflineIncomeData")["HasPendingIncome"].get<bool>());
    // A third start without taking anything: the gain since the first run must still be a single
    // grant, so nothing is paid twice.
    ASSERT_EQ(player.Play("dump OfflineIncomePopupCanvas/OfflineIncomePopup/Visual\nquit\n", output), 0) << output;
    EXPECT_NEAR(player.Balance() - balance, c.multiplier * grant, 1);
  }
}

TEST(WidgetsProcess, ABoughtTicketReplacesTheTapBoostersAd) {
  Player player;
  player.Write("ad_mediation.json", R"({"initialization_seconds": 0})");
  std::string output;
  // The network comes up first because the run is --offline. The pack is bought through the
  // store's prompt, and only then is the booster opened, so that its ticket screen has tickets to
  // offer.
  ASSERT_EQ(player.Play("network on\nwait 16\n"
                        "click HudCanvas/ShopButton\nwait 0.5\n"
                        "click ShopCanvas/Header/Sections/RewardSkipsTab\nwait 0.5\n"
                        "click ShopCanvas/View/Content/RewardSkips/Tickets_5/BuyButton\nwait 0.2\n"
                        "click StorePromptCanvas/Prompt/Sheet/ConfirmButton\nwait 1\n"
                        "click ShopCanvas/Header/CloseButton\n"
                        "click TabBar/Dock/Panel/IncomeTab\nwait 0.5\n"
                        "click IncomeCanvas/ClickBooster/BoosterOff\n"
                        "dump TicketsCanvas/TicketsScreen/Panel/TicketText\n"
                        "click TicketsCanvas/TicketsScreen/Panel/SpendTicketButton\n"
                        "dump IncomeCanvas/ClickBooster/BoosterOn\n"
                        "quit\n",
                        output),
            0)
      << output;
  EXPECT_NE(output.find("You have: 5"), std::string::npos) << output;
  EXPECT_NE(output.find("IncomeCanvas/ClickBooster/BoosterOn [active]"), std::string::npos) << output;  // boosted
  // Five bought and one spent.
  EXPECT_EQ(player.Read("PlayerBalance")["Tickets"], 4);
  // The booster could also come on through an ad; an event log without ad_shown leaves the ticket
  // as the cause.
  EXPECT_TRUE(testsupport::LoggedEvents(player.dir.Path(), "ad_shown").empty());
}

TEST(WidgetsProcess, TheCheatWindowOpensOnlyWhereItsSettingIsOn) {
  // Both players run the same script: the secret buttons in the order 0, 2, 1, then the code, then
  // the money button. The typed code has to match the AccessCode written for the tester below.
  const std::string unlock =
      "click CheatCanvas/SecretButton0\nclick CheatCanvas/SecretButton2\nclick CheatCanvas/SecretButton1\n"
      "type CheatCanvas/CheatWindow/Panel/CodeField 6293\n"
      "click CheatCanvas/CheatWindow/Panel/ConfirmButton\n"
      "click CheatCanvas/CheatWindow/Panel/CheatButtons/MoneyButton\n"
      "quit\n";
  Player shipped;
  std::string output;
  // Any status but 0 passes here, even none at all, so the message checked next is what shows that
  // the script stopped at its first click.
  EXPECT_NE(shipped.Play(unlock, output), 0);
  EXPECT_NE(output.find("no object at 'CheatCanvas/SecretButton0'"), std::string::npos) << output;

  Player tester;
  // A copy of the data, because the setting is written into it and the source tree's must stay as
  // it is.
  tester.data = tester.dir / "data";
  std::filesystem::copy(GM_SOURCE_DIR "/data", tester.data, std::filesystem::copy_options::recursive);
  std::ofstream(tester.data + "/resources/Configs/CheatSettings.json")
      << R"({"CheatsEnabled": true, "AccessCode": "6293", "MaxCodeAttempts": 5})";
  tester.WriteBalance(250.5);
  ASSERT_EQ(tester.Play(unlock, output), 0) << output;
  // The button adds 100,000,000 to the starting 250.50; the tolerance leaves room for small income
  // during the run.
  EXPECT_NEAR(tester.Balance(), 250.5 + 100000000, 1);
}

// The figure a dumped text shows: "$891,000.00" is 891000.
double DumpedMoney(const std::string& output, const std::string& path) {
  std::smatch m;
  // The path goes into the pattern unescaped, so it must hold no regex characters; the callers'
  // letters, digits and slashes are fine. The closing quote must follow the digits directly, so a
  // shortened amount with a letter after it doesn't match, and neither does an inactive object.
  const std::regex line(path + R"re( \[active\] Text\("\$([0-9,.]+)"\))re");
  // The pattern takes no minus sign, so -1 can't be a figure that was shown.
  if (!std::regex_search(output, m, line)) return -1;
  // std::stod stops at a comma: "891,000.00" would read as 891.
  return std::stod(std::regex_replace(m[1].str(), std::regex(","), ""));
}

TEST(WidgetsProcess, AfterABusinessSharesAndACarTheNetWorthIsTheSumOfItsPartsAndTheLeaguePlacesTheBalance) {
  Player player;
  player.WriteBalance(900'000);  // below a million, so that every money text shows its cents
  const std::string kRows = "ProfileCanvas/Profile/View/Content/";
  // These names are the row objects on the profile and go straight into the dump paths, so a row
  // the net worth gains has to be added here for the sum to hold.
  const char* parts[] = {"Balance", "Businesses", "Shares", "RealEstate", "Vehicles", "Collections", "Cryptocurrencies"};
  // One run buys a salon, 25 shares and a car, then opens the profile. The rows are dumped there
  // one after another with no wait between them, so that the parts and the total describe the same
  // moment.
  std::string script =
      "click TabBar/Dock/Panel/BusinessesTab\nwait 0.5\nclick BusinessesCanvas/StartBusinessButton\n"
      "click BusinessCatalog/Scroll/Grid/Salon\ntype TypeSimpleScreen/Panel/NameField Curl Up\n"
      "click TypeSimpleScreen/Panel/BuyButton\nclick StoreFabricSalonScreen/BackButton\n"
      "click TabBar/Dock/Panel/InvestmentsTab\nwait 1\nclick InvestmentsCanvas/Content/Stocks/Market/Content/Stock\n"
      "wait 0.5\nclick InvestmentsCanvas/Content/Stocks/StockProperties/BuyButton\n"
      "type InvestmentsCanvas/Content/Stocks/StockBuyScreen/QuantityField 25\n"
      "click InvestmentsCanvas/Content/Stocks/StockBuyScreen/ActionButton\n"
      "click TabBar/Dock/Panel/ItemsTab\nwait 0.5\nclick ItemsCanvas/Cars/CarShowroomButton\nwait 0.5\n"
      "click VehicleShop/Screen/Showroom/List/Content/Vehicle0\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/Trim/Trim0\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/Engine/Engine0\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/BuyButton\nclick VehicleShop/Screen/BackButton\n"
      "click TabBar/Dock/Panel/ProfileTab\nwait 0.5\n"
      "dump " + kRows + "NetWorth/TotalValue\n";
  for (const char* part : parts) script += "dump " + kRows + part + "/Value\n";
  script += "click ProfileCanvas/LeaguesButton\nwait 0.5\ndump LeaguesCanvas/Screen/View/Content/League1/PlaceBadge/Place\n"
            "quit\n";
  std::string output;
  ASSERT_EQ(player.Play(script, output), 0) << output;

  double sum = 0;
  for (const char* part : parts) {
    const double value = DumpedMoney(output, kRows + part + "/Value");
    // Catches the -1 of a row that wasn't found, which would otherwise slip into the sum.
    ASSERT_GE(value, 0) << part << "\n" << output;
    sum += value;
  }
  for (const char* bought : {"Businesses", "Shares", "Vehicles"})
    EXPECT_GT(DumpedMoney(output, kRows + bought + "/Value"), 0) << bought;
  // Each part's text is rounded to the cent on its own.
  EXPECT_NEAR(DumpedMoney(output, kRows + "NetWorth/TotalValue"), sum, 0.035) << output;
  // The balance as saved at the quit, which the profile's text may miss by no more than half a
  // cent of rounding.
  const double balance = player.Balance();
  EXPECT_NEAR(DumpedMoney(output, kRows + "Balance/Value"), balance, 0.005);

  // The local league (a hundred thousand to a million) places the player by the balance now, one
  // place below every member at least as wealthy; the tracker keeps the highest balance seen.
  std::ifstream in(GM_SOURCE_DIR "/data/resources/Leagues/WealthRankingConfig.json");
  // Index 1 is the league whose badge the script dumped as League1; the name check stops the test
  // if the configuration's order changes.
  const nlohmann::json league = nlohmann::json::parse(in, nullptr, false)["WealthRankRecords"][1];
  ASSERT_EQ(league["Name"], "Leagues.Name.Local");
  int place = 1;
  // With a balance of 870,000 and members at 950,000, 870,000 and 700,000, the place is 1 + 1 + 1
  // = 3: a member with equal wealth ranks ahead of the player.
  for (const auto& member : league["Members"]) place += member["Wealth"].get<double>() >= balance ? 1 : 0;
  EXPECT_NE(output.find("LeaguesCanvas/Screen/View/Content/League1/PlaceBadge/Place [active] Text(\"" +
                        std::to_string(place) + "\")"),
            std::string::npos)
      << output;
  // At least, not equal: the player started with 900,000 and then spent some of it.
  EXPECT_GE(player.Read("WealthRankingData")["MaxBalance"].get<double>(), balance);
}

}  // namespace
