// The shop through the game's own binary, headless, as a script plays it: a ticket pack bought
// through the store's question and a second one turned down, and a special offer that stays
// sold out across a restart until its cooldown has passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

// Generous: the sanitizer build boots several times slower.
constexpr double kPatience = 120;
constexpr const char* kShop = "ShopCanvas/View/Content/";
constexpr const char* kConfirm = "StorePromptCanvas/Prompt/Sheet/ConfirmButton";
constexpr const char* kCancel = "StorePromptCanvas/Prompt/Sheet/CancelButton";

struct Game {
  testsupport::TempDir saves;
  Game() { testsupport::TurnTutorialOff(saves.Path()); }

  // Plays the script headless and fast on the test's save folder; the exit status, with the output.
  int Play(const std::string& script, std::string& output) const {
    const std::string path = (saves.Path() / "play.script").string();
    std::ofstream(path) << script;
    testsupport::ChildProcess child(
        GM_GAME_BINARY,
        {"--headless", "--fast", "--offline", "--save-dir", saves.Path().string(), "--data-dir",
         std::string(GM_SOURCE_DIR) + "/data", "--script", path, "--log-level", "none"},
        {{"LSAN_OPTIONS", "suppressions=" GM_SOURCE_DIR "/tests/support/lsan_suppressions.txt"}});
    const std::optional<int> status = child.Wait(kPatience);
    output = child.Output();
    return status.value_or(-1);
  }
  nlohmann::json Read(const std::string& key) const {
    std::ifstream in(saves.Path() / (key + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
  }
  int Count(const std::string& event) const {
    return static_cast<int>(testsupport::LoggedEvents(saves.Path(), event).size());
  }
};

TEST(ShopProcess, ATicketPackBoughtThenOneTurnedDown) {
  Game game;
  std::string output;
  const std::string pack = std::string(kShop) + "RewardSkips/Tickets_15/BuyButton";
  ASSERT_EQ(game.Play("wait 1\nclick HudCanvas/ShopButton\nclick ShopCanvas/Header/Sections/RewardSkipsTab\nwait 0.2\n"
                      "click " + pack + "\nwait 0.2\nclick " + kConfirm + "\nwait 1\nquit\n",
                      output),
            0)
      << output;
  const int tickets = game.Read("PlayerBalance")["Tickets"].get<int>();
  EXPECT_EQ(tickets, 15);
  EXPECT_EQ(game.Count("shop_item_viewed"), 1);
  EXPECT_EQ(game.Count("purchase_context"), 1);
  EXPECT_EQ(game.Count("first_purchase"), 1);

  // Turned down: nothing changes, and the shop takes clicks again.
  ASSERT_EQ(game.Play("wait 1\nclick HudCanvas/ShopButton\nclick ShopCanvas/Header/Sections/RewardSkipsTab\n"
                      "wait 0.2\nclick " + pack + "\nwait 0.2\nclick " + kCancel + "\nwait 1\n"
                      "click ShopCanvas/Header/Sections/RewardSkipsTab\nwait 0.2\nclick ShopCanvas/Header/CloseButton\n"
                      "quit\n",
                      output),
            0)
      << output;
  EXPECT_EQ(game.Read("PlayerBalance")["Tickets"].get<int>(), tickets);
  EXPECT_EQ(game.Count("purchase_context"), 1);
  EXPECT_EQ(game.Count("first_purchase"), 1);
}

TEST(ShopProcess, ABoughtSpecialOfferIsSoldOutAfterARestartAndOnSaleAfterItsCooldown) {
  Game game;
  std::string output;
  const std::string offer = std::string(kShop) + "SpecialOffers/Offer_AutoClicker_120/BuyButton";
  const std::string open = "click HudCanvas/ShopButton\nclick ShopCanvas/Header/Sections/SpecialOffersTab\nwait 0.2\n";
  // A click on a sold-out offer is refused (not interactable), which stops the script.
  ASSERT_EQ(game.Play("wait 1\n" + open + "click " + offer + "\nwait 0.2\nclick " + kConfirm +
                          "\nwait 1\nrestart\nwait 1\n" + open + "click " + offer + "\n",
                      output),
            1)
      << output;
  EXPECT_NE(output.find("not interactable"), std::string::npos) << output;
  EXPECT_EQ(game.Read("ShopData")["BuyTimes"].size(), 2u);

  ASSERT_EQ(game.Play("wait 1\nadvance-clock 86460\nwait 1\n" + open + "click " + offer + "\nwait 0.2\nclick " +
                          kConfirm + "\nwait 1\nquit\n",
                      output),
            0)
      << output;
}

}  // namespace
