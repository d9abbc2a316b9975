// The daily gift and every possession through the game's own binary, as a player plays it over
// a week of network time: the gift claimed on day 1 and, after the clock moved a day and the game
// started again, day 2's entry; a car with a trim and an engine, an island, a collectable and an
// NFT bought from the Items tab; after another start the save files hold them and the Items tab
// counts and values them; the calendar's gift car arrives with day 7's claim.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/items/possession_lists.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"
#include "tests/support/udp_peer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kPatience = 300;  // a week of launches; the sanitizer build is several times slower
constexpr const char* kPopup = "DailyRewardPopupCanvas/DailyRewardPopup/Visual/Panel/";

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}
void WriteJson(const fs::path& file, const json& value) { std::ofstream(file) << value.dump(2); }

// The day after a "yyyy-MM-dd" date, in the same form.
std::string NextDay(const std::string& date) {
  int y = 0;
  unsigned m = 0, d = 0;
  if (std::sscanf(date.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return "<" + date + ">";
  const std::chrono::year_month_day next{std::chrono::sys_days{std::chrono::year{y} / m / d} + std::chrono::days{1}};
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(next.year()), static_cast<unsigned>(next.month()),
                static_cast<unsigned>(next.day()));
  return out;
}

// The text `dump PATH` printed for a text object: the quoted line under its path.
std::string Dumped(const std::string& output, const std::string& path) {
  const size_t at = output.find(path + " [");
  if (at == std::string::npos) return "<no dump of " + path + ">";
  const size_t open = output.find('"', at);
  const size_t close = open == std::string::npos ? open : output.find('"', open + 1);
  return close == std::string::npos ? "<no text>" : output.substr(open + 1, close - open - 1);
}

// The game on a save folder of its own with a balance to spend, its data asking a time server on
// 127.0.0.1 whose clock agrees with the device's: a day moved on the device is a day of network
// time too, as when the phone lies unused for a day.
struct Game {
  testsupport::UdpPeer peer{[](std::span<const uint8_t> request) -> std::optional<std::vector<uint8_t>> {
    if (request.size() < 48) return std::nullopt;
    const uint32_t seconds = (uint32_t{request[40]} << 24) | (uint32_t{request[41]} << 16) |
                             (uint32_t{request[42]} << 8) | uint32_t{request[43]};
    return testsupport::SntpAnswer(request, seconds, 0);
  }};
  testsupport::TempDir data;
  testsupport::TempDir saves;

  Game() {
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", data.Path(), fs::copy_options::recursive);
    WriteJson(data.Path() / "resources/Configs/TimeServiceConfig.json",
              {{"Server", "127.0.0.1"}, {"Port", peer.Port()}, {"RealTimeRecieveTimeOutSeconds", 5},
               {"GetRealTimeTimeoutSeconds", 1}});
    WriteJson(saves.Path() / "PlayerBalance.json", {{"Balance", 50'000'000},
                                                    {"MaxBalance", 0},
                                                    {"Tickets", 0},
                                                    {"LastOfflineIncomeTransactionId", ""},
                                                    {"LastQuestRewardTransactionId", ""}});
    // No rate-us prompt over the screens after the large purchases.
    WriteJson(saves.Path() / "RateUsData.json", {{"Money", 1'000'000}, {"CanBeEnabled", false}});
  }

  // Plays the script headless and fast; the exit status, with the output in `output`.
  std::optional<int> Play(const std::string& script, std::string& output) const {
    const std::string path = (saves.Path() / "script.txt").string();
    std::ofstream(path) << script;
    testsupport::ChildProcess child(GM_GAME_BINARY,
                                    {"--headless", "--fast", "--offline", "--save-dir", saves.Path().string(),
                                     "--data-dir", data.Path().string(), "--seed", "7", "--script", path,
                                     "--log-level", "none"},
                                    {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
    const std::optional<int> status = child.Wait(kPatience);
    output = child.Output();
    return status;
  }
  json Read(const std::string& key) const { return ReadJson(saves.Path() / (key + ".json")); }
};

// The device's network comes up (the runs are --offline: nothing else reaches out) and the
// trusted time arrives; then the gift is claimed from the HUD's button.
std::string ClaimToday() {
  return std::string("network on\nwait 3\nclick HudCanvas/DailyRewardButton\nwait 0.5\nclick ") + kPopup +
         "TakeButtons/TakeButton\nwait 0.5\nclick " + kPopup + "ExitButton\n";
}
// A day later, in a new launch.
std::string NextDayLaunch() { return "advance-clock 86400\nrestart\n"; }

TEST(GameProcessPossessions, AWeekOfGiftsAndEveryPossessionBoughtSurviveTheRestarts) {
  Game game;
  std::string output;
  ASSERT_EQ(game.Play(ClaimToday() + "quit\n", output), 0) << output;
  const json day1 = game.Read("DailyRewardsData");
  ASSERT_EQ(day1["LastClaimedDay"], 1) << day1.dump() << output;
  const std::string firstDate = day1["LastClaimDate"];

  // Ten SOL held, for the token of five.
  json coins = game.Read("CryptocurrencyData");
  ASSERT_TRUE(coins.is_object()) << output;
  for (json& coin : coins["Coins"])
    if (coin["Name"] == "Solana") coin["Amount"] = coin["Amount"].get<int64_t>() - 10;
  WriteJson(game.saves.Path() / "CryptocurrencyData.json", coins);

  const std::string buy =
      "click TabBar/Dock/Panel/ItemsTab\n"
      "click ItemsCanvas/Cars/CarShowroomButton\n"
      "click VehicleShop/Screen/Showroom/List/Content/Vehicle2\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/Trim/Trim2\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/Engine/Engine1\n"
      "click VehicleShop/Screen/PurchaseDialog/Visual/Panel/BuyButton\n"
      "click VehicleShop/Screen/BackButton\n"
      "click ItemsCanvas/Islands/IslandsButton\n"
      "click Islands/Screen/Offers/List/Content/Island1\n"
      "click Islands/Screen/PurchaseDialog/Visual/Panel/ActionButton\n"
      "click Islands/Screen/BackButton\n"
      "click ItemsCanvas/CoinMarketButton\n"
      "click CollectionScreen/Panel/Market/Content/CollectableItem0/BuyButton\n"
      "click CollectionScreen/Panel/BackButton\n"
      "click ItemsCanvas/NFTButton\n"
      "click NFTs/Screen/Store/List/Content/NFT2/BuyButton\n"
      "click NFTs/Screen/BackButton\n";
  const std::string tab = "network on\nwait 1\nclick TabBar/Dock/Panel/ItemsTab\n";
  const char* texts[] = {"ItemsCanvas/Cars/CountText",          "ItemsCanvas/VehiclesValueText",
                         "ItemsCanvas/Islands/CountText",       "ItemsCanvas/Islands/IslandsValueText",
                         "ItemsCanvas/CoinMarketButton/CountText", "ItemsCanvas/NFTButton/CountText"};
  std::string dumps;
  for (const char* path : texts) dumps += std::string("dump ") + path + "\n";
  ASSERT_EQ(game.Play(NextDayLaunch() + ClaimToday() + buy + "restart\n" + tab + dumps + "quit\n", output), 0)
      << output;

  // Day 2's entry: the two tickets, on the next day.
  const json day2 = game.Read("DailyRewardsData");
  EXPECT_EQ(day2["LastClaimedDay"], 2) << output;
  EXPECT_EQ(day2["LastClaimDate"], NextDay(firstDate));
  EXPECT_EQ(game.Read("PlayerBalance")["Tickets"], 2);

  const json vehicles = game.Read("VehicleData")["VehicleData"];
  ASSERT_EQ(vehicles.size(), 1u) << vehicles.dump();
  EXPECT_EQ(vehicles[0]["Id"], 2);
  EXPECT_EQ(vehicles[0]["VehicleConfiguration"], "Maximum");
  EXPECT_EQ(vehicles[0]["EngineConfiguration"], "Premium");
  const json islands = game.Read("IslandData");
  EXPECT_EQ(islands["IslandsId"], json({1}));
  EXPECT_EQ(game.Read("CollectionData")["ItemsId"], json({0}));
  EXPECT_EQ(game.Read("NFTData")["NFTID"], json({2}));
  const json coinsAfter = game.Read("CryptocurrencyData");
  for (const json& coin : coinsAfter["Coins"])
    if (coin["Name"] == "Solana") {
      EXPECT_EQ(coin["Amount"], 400'000 - 5);  // five of the ten paid
    }

  // The Items tab after the restart: one of each, valued as restored (a vehicle at what its sale
  // pays, as before the restart; the island at its price).
  const float saleValue = vehicles[0]["SellingPrice"].get<float>();
  const float islandPrice = ReadJson(fs::path(GM_SOURCE_DIR) / "data/resources/Items/IslandsCatalog.json")
                                ["_islandConfigs"][1]["Price"]
                                    .get<float>();
  EXPECT_EQ(Dumped(output, texts[0]), "1 owned");
  EXPECT_EQ(Dumped(output, texts[1]), "Value: " + Items::PossessionMoney(saleValue));
  EXPECT_EQ(Dumped(output, texts[2]), "1 owned");
  EXPECT_EQ(Dumped(output, texts[3]), "Value: " + Items::PossessionMoney(islandPrice));
  EXPECT_EQ(Dumped(output, texts[4]), "1/4");
  EXPECT_EQ(Dumped(output, texts[5]), "1 owned");

  // Days 3 to 6 bring no car; day 7's entry is the gift car (id 100), at no price.
  std::string days;
  for (int day = 3; day <= 6; ++day) days += NextDayLaunch() + ClaimToday();
  ASSERT_EQ(game.Play(days + "quit\n", output), 0) << output;
  EXPECT_EQ(game.Read("DailyRewardsData")["LastClaimedDay"], 6);
  EXPECT_EQ(game.Read("VehicleData")["VehicleData"].size(), 1u);
  ASSERT_EQ(game.Play(NextDayLaunch() + ClaimToday() + "quit\n", output), 0) << output;
  EXPECT_EQ(game.Read("DailyRewardsData")["LastClaimedDay"], 7);
  const json withGift = game.Read("VehicleData")["VehicleData"];
  ASSERT_EQ(withGift.size(), 2u) << withGift.dump();
  bool gift = false;
  for (const json& vehicle : withGift)
    if (vehicle["Id"] == 100) gift = vehicle["IsRewardVehicle"] == true;
  EXPECT_TRUE(gift) << withGift.dump();
}

}  // namespace
