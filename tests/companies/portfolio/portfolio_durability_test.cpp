// What the player paid for survives a crash at any point of its saving, and the businesses of a
// kind whose configuration is missing for a while are neither restored nor lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/save/save_data_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "tests/companies/portfolio/portfolio_fixture.h"
#include "tests/support/harness.h"

namespace portfoliotest {
namespace {

// Must cover the salon's price in the game data, as the tests buy it through the real screens with
// this credit.
constexpr double kSalonPrice = 300;
// Far smaller than any payment here, so a little income cannot hide a lost or doubled payment.
constexpr double kRestartIncome = 0.1;
constexpr const char* kSalonTile = "BusinessCatalog/Scroll/Grid/Salon";
constexpr const char* kSimple = "TypeSimpleScreen/Panel/";
constexpr const char* kOpenNewPoint = "StoreFabricSalonScreen/OpenNewPointButton";
constexpr const char* kSfsFile = "StoreFabricaSalonData.json";

testsupport::HarnessOptions InFolder(const std::string& saveDir, const std::string& dataDir = {}) {
  testsupport::HarnessOptions options;
  options.saveDir = saveDir;
  options.dataDir = dataDir;
  return options;
}

struct Game {
  testsupport::GameHarness h;
  // Boots at once, so a Game is ready when constructed. EXPECT is used because GoogleTest's ASSERT
  // macros return from the function and cannot stand in a constructor.
  explicit Game(testsupport::HarnessOptions options) : h(std::move(options)) { EXPECT_TRUE(h.BootToMain()); }

  // These look the objects up on each call instead of keeping pointers, so they also work after
  // the harness has restarted the game.
  Companies::MyCompanies& portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }
  const std::vector<MyCompany*>& businesses() { return portfolio().MyBusinessCompanies(); }
  PlayerWallet& wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& save() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // The catalog's salon, named and bought with the buy button.
  void BuySalon(const std::string& name) {
    // Each click needs the screen the previous one opened, so the first failure ends the purchase
    // and reports the harness's error.
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
    ASSERT_TRUE(h.Click(kSalonTile)) << h.LastError();
    ASSERT_TRUE(h.Type(std::string(kSimple) + "NameField", name)) << h.LastError();
    ASSERT_TRUE(h.Click(std::string(kSimple) + "BuyButton")) << h.LastError();
  }
};

// A payment and what it pays for, and how to tell whether that survived.
struct Exchange {
  const char* name;
  // Has to leave its state on disk: a crash before the first save step goes back to exactly this.
  std::function<void(Game&)> prepare;  // what the game holds before, the money included, saved
  std::function<void(Game&)> exchange;
  std::function<bool(Game&)> bought;
  // GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
  friend void PrintTo(const Exchange& e, std::ostream* os) { *os << e.name; }
};

class ExchangeCrash : public ::testing::TestWithParam<Exchange> {};

// The process stops after each save step of the exchange, as a kill would (that write and every
// later one never happen), and the game boots again on what is on disk.
TEST_P(ExchangeCrash, TheNextBootFindsBothThePaymentAndWhatItBoughtOrNeither) {
  const Exchange& e = GetParam();
  // The first run goes through undisturbed to count the save steps and note both balances; the
  // loop then repeats the exchange once per crash point.
  int steps = 0;
  double balanceBefore = 0, balanceAfter = 0;
  {
    testsupport::TempDir dir;
    Game g(InFolder(dir.Path().string()));
    e.prepare(g);
    balanceBefore = g.wallet().BalanceValue();
    // Counts the step and returns true to let it happen. Set after prepare, so its saves are not
    // counted.
    g.save().SetStepHook([&](Services::SaveStep) { return ++steps, true; });
    e.exchange(g);
    // Ends the count, so that later saves, such as those on shutdown, do not add crash points.
    g.save().SetStepHook(nullptr);
    ASSERT_TRUE(e.bought(g));
    balanceAfter = g.wallet().BalanceValue();
    // Without a real payment the two balances would match and the checks below could not tell the
    // outcomes apart.
    ASSERT_LT(balanceAfter, balanceBefore);
  }
  ASSERT_GT(steps, 0);
  bool sawBoth = false, sawNeither = false;
  // With 3 steps this runs from 1 to 4: at 1 nothing is written, at 4 everything is.
  for (int crashAt = 1; crashAt <= steps + 1; ++crashAt) {
    SCOPED_TRACE(crashAt);
    testsupport::TempDir dir;
    Game g(InFolder(dir.Path().string()));
    e.prepare(g);
    int step = 0;
    // Crashing at 2 lets step 1 through and refuses step 2. The counter keeps growing, so all
    // later steps are refused as well.
    g.save().SetStepHook([&](Services::SaveStep) { return ++step < crashAt; });
    e.exchange(g);
    ASSERT_TRUE(g.h.Restart());
    const bool bought = e.bought(g);
    const double balance = g.wallet().BalanceValue();
    // Owned businesses earn a little over the restart.
    if (bought) {
      EXPECT_NEAR(balance, balanceAfter, kRestartIncome) << "what was bought came back without its payment";
    } else {
      EXPECT_NEAR(balance, balanceBefore, kRestartIncome) << "the payment came back without what it bought";
    }
    sawBoth |= bought;
    sawNeither |= !bought;
  }
  // Both outcomes must occur, otherwise the crash points never crossed the moment at which the
  // exchange becomes lasting.
  EXPECT_TRUE(sawBoth);
  EXPECT_TRUE(sawNeither);
}

// Null when no business survived the crash, which the checks below test before reading from it.
MyCompany* Salon(Game& g) { return g.businesses().empty() ? nullptr : g.businesses()[0]; }

INSTANTIATE_TEST_SUITE_P(
    Durable, ExchangeCrash,
    ::testing::Values(Exchange{"BusinessPurchase",
                               [](Game& g) {
                                 PortfolioTest::Credit(kSalonPrice + 50);
                                 // Pausing saves the credited money, and this happens before the
                                 // step hook is set.
                                 g.h.Pause();
                                 g.h.Resume();
                               },
                               [](Game& g) { g.BuySalon("Curl Up"); },
                               [](Game& g) {
                                 return g.businesses().size() == 1 &&
                                        g.businesses()[0]->CompanyName == "Curl Up";
                               }},
                      Exchange{"UpgradeStart",
                               [](Game& g) {
                                 PortfolioTest::Credit(kSalonPrice);
                                 g.BuySalon("Curl Up");
                                 ASSERT_NE(Salon(g), nullptr);
                                 // Credited after the purchase, so the upgrade's own price is
                                 // known; the extra 20 is left over.
                                 PortfolioTest::Credit(Salon(g)->UpgradePrice + 20);
                                 g.h.Pause();
                                 g.h.Resume();
                               },
                               [](Game& g) { ASSERT_TRUE(g.h.Click(kOpenNewPoint)) << g.h.LastError(); },
                               [](Game& g) { return Salon(g) && Salon(g)->IsTimerRunning; }}));

// The salon's configuration is missing, empty or broken for a while, then repaired.
struct DamagedConfiguration {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
  friend void PrintTo(const DamagedConfiguration& d, std::ostream* os) { *os << d.name; }
};

class SalonConfiguration : public ::testing::TestWithParam<DamagedConfiguration> {};

// Three sessions share one save folder: buy, run with the damaged configuration, then run with the
// repaired one.
TEST_P(SalonConfiguration, ItsBusinessesWaitInTheirFileAndComeBackOnceItIsRepaired) {
  testsupport::TempDir saves, data;
  // The damage is done to a copy, so the project's own data stays as it is.
  std::filesystem::copy(std::string(GM_SOURCE_DIR) + "/data", data.Path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path salonConfig = data.Path() / "resources/Businesses/Salon.json";
  // Pairs the name with the id, since the ids must survive the time without configuration too.
  const auto owned = [](Game& g) {
    std::vector<std::pair<std::string, int>> names;
    for (const MyCompany* c : g.businesses()) names.emplace_back(c->CompanyName, c->CompanyID);
    return names;
  };
  // Goes straight to the portfolio, without screens or payment. A kind that is not in the loaded
  // list buys nothing.
  const auto buy = [](Game& g, BusinessType type, const std::string& name) {
    for (const auto& config : g.portfolio()._businessConfigsList)
      if (config->BusinessType == type) g.portfolio().Initialize(config.get(), name, 0);
  };
  {
    Game g(InFolder(saves.Path().string(), data.Path().string()));
    buy(g, BusinessType::Salon, "Curl Up");
    buy(g, BusinessType::Store, "Corner Shop");
    g.h.Quit();
  }
  // Kept before the damage, to be written back for the last session.
  const std::string good = ReadFile(salonConfig);
  GetParam().damage(salonConfig);
  {
    Game g(InFolder(saves.Path().string(), data.Path().string()));
    // The shop keeps id 2 although it is now the only business; id 1 still belongs to the waiting
    // salon.
    EXPECT_EQ(owned(g), (std::vector<std::pair<std::string, int>>{{"Corner Shop", 2}}));
    EXPECT_TRUE(g.h.Logs().Contains(engine::LogLevel::Warning, "Businesses/Salon.json"));
    EXPECT_TRUE(g.h.Logs().Contains(engine::LogLevel::Warning, "'Salon'"));
    EXPECT_TRUE(g.h.Logs().Contains(engine::LogLevel::Warning, "StoreFabricaSalonData"));
    // Saving and buying meanwhile keep the salon's record and its id.
    buy(g, BusinessType::Store, "Second Shop");
    g.h.Pause();
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(g.h.SaveFile(kSfsFile)), nullptr, false);
    // Salons and stores share this file: the salon that was not restored and two shops make three
    // records.
    ASSERT_EQ(saved["StoreFabricSalonData"].size(), 3u);
    g.h.Quit();
  }
  WriteFile(salonConfig, good);
  Game g(InFolder(saves.Path().string(), data.Path().string()));
  auto names = owned(g);
  // Sorted by id, because the order in which businesses are restored is not what is being checked.
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_EQ(names, (std::vector<std::pair<std::string, int>>{
                       {"Curl Up", 1}, {"Corner Shop", 2}, {"Second Shop", 3}}));
}

// No file, a file without content and JSON cut off after a key must all end the same way.
INSTANTIATE_TEST_SUITE_P(
    Durable, SalonConfiguration,
    ::testing::Values(
        DamagedConfiguration{"Missing", [](const auto& path) { std::filesystem::remove(path); }},
        DamagedConfiguration{"Empty", [](const auto& path) { WriteFile(path, ""); }},
        DamagedConfiguration{"Broken", [](const auto& path) { WriteFile(path, "{\"Price\": "); }}));

}  // namespace
}  // namespace portfoliotest
