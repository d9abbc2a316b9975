// The profile: its net worth summed in double from the seven parts, the ring that draws a part
// worth nothing as a sliver, the counts and earnings, the links and the restore button; first on
// a profile of the test's own whose figures the test sets, then through the real main scene.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/items_main_screen.h"
#include "assets/vehicles/vehicle_config.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/startup/game_links_config.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/application.h"
#include "progression/profile/profile.h"
#include "tests/support/harness.h"

namespace {

using namespace SignalBusLogic;
using GameConfigs::VehicleCategory;
using Items::ProfileFigures;

class FakeFigures : public Items::IProfileFigures {
 public:
  ProfileFigures figures;
  // Hands out a copy, so figures changed afterwards reach the profile only at its next read.
  ProfileFigures Read() override { return figures; }
};

class FakeRestorer : public Store::IPurchaseRestorer {
 public:
  // Callbacks are kept and not answered, so a restore stays under way until the test calls one
  // with its result. Answered ones are not removed, which makes the size the number of restores
  // ever started.
  std::vector<std::function<void(bool)>> pending;
  void RestoreAllPurchases(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
};

class FakePopup : public Store::IRestorePurchasesPopup {
 public:
  // One list for all the calls, so their order can be checked as well as their number. Init
  // ignores the callback it is given, so a retry has to be made by calling the profile's handler.
  std::vector<std::string> shown;
  void Init(std::function<void()>) override {}
  void Open() override { shown.push_back("open"); }
  void ShowAttempting() override { shown.push_back("attempting"); }
  void ShowSuccess() override { shown.push_back("success"); }
  void ShowFail() override { shown.push_back("fail"); }
};

// A profile with every text, its chart and its buttons, on an object of the test's own in the
// booted main scene, given the test's figures, links, restorer and popup.
struct OwnProfile {
  // Declared first and so destroyed last: the profile and its chart live in this harness's scene.
  testsupport::GameHarness h;
  std::shared_ptr<FakeFigures> figures = std::make_shared<FakeFigures>();
  std::shared_ptr<FakeRestorer> restorer = std::make_shared<FakeRestorer>();
  std::shared_ptr<FakePopup> popup = std::make_shared<FakePopup>();
  std::shared_ptr<GameConfigs::GameLinksConfig> links = std::make_shared<GameConfigs::GameLinksConfig>();
  di::Container container;
  Items::Profile* profile = nullptr;
  Charts::ProfilePieChart* chart = nullptr;

  explicit OwnProfile(bool withLinks = true) {
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(h.BootToMain());
    // The container gets the interface pointer while the test keeps the concrete one to the same
    // object, so what the test sets on the fake is what the profile reads.
    container.Bind<Items::IProfileFigures>().FromInstance(std::static_pointer_cast<Items::IProfileFigures>(figures));
    container.Bind<Store::IPurchaseRestorer>().FromInstance(std::static_pointer_cast<Store::IPurchaseRestorer>(restorer));
    container.Bind<Store::IRestorePurchasesPopup>().FromInstance(
        std::static_pointer_cast<Store::IRestorePurchasesPopup>(popup));
    // Without this binding the profile has to be constructed with no links at all, a different
    // case from a link that is empty.
    if (withLinks) container.Bind<GameConfigs::GameLinksConfig>().FromInstance(links);
    engine::GameObject& root = h.Engine().Scenes().GetActiveScene()->CreateGameObject("TestProfile");
    // Kept inactive until every reference is set and Construct has run. Activated earlier, the
    // components could start work with empty texts and no figures.
    root.SetActive(false);
    profile = &root.AddComponent<Items::Profile>();
    // Texts() gives the addresses of the profile's own references, so this assignment fills them
    // in place. It needs profile to be set first.
    for (engine::Ref<ui::Text>* text : Texts()) *text = &root.CreateChild("Text").AddComponent<ui::Text>();
    for (engine::Ref<ui::Button>* button : {&profile->_supportEmailButton, &profile->_discordButton,
                                            &profile->_privacyPolicyButton, &profile->_restorePurchasesButton})
      *button = &root.CreateChild("Button").AddComponent<ui::Button>();
    engine::GameObject& chartObject = root.CreateChild("Chart");
    chart = &chartObject.AddComponent<Charts::ProfilePieChart>();
    chart->chart = &chartObject.AddComponent<charts::ChartView>();
    chart->_profile = profile;
    profile->_profilePieChart = chart;
    profile->Construct(container);
    root.SetActive(true);
  }
  // A text added to the profile has to be added here as well, otherwise its reference stays empty
  // in these tests.
  std::vector<engine::Ref<ui::Text>*> Texts() const {
    Items::Profile& p = *profile;
    return {&p._balanceValue, &p._businessValue, &p._shareValue, &p._realEstateValue, &p._vehicleValue,
            &p._collectionsValue, &p._cryptocurrenciesValue, &p._totalValue, &p._numberOfBusinessValue,
            &p._boughtRealEstateValue, &p._boughtOutCompaniesValue, &p._carsValue, &p._aircraftsValue,
            &p._yachtsValue, &p._collectionsItemsValue, &p._islandsValue, &p._earnedInClickerValue,
            &p._earnedInBusinessValue, &p._earnedRentValue, &p._earnedFromDividendsValue, &p._earnedOnTradingValue,
            &p._earnedOnCryptoTradingValue};
  }
  // Replaces the whole set, so a field the caller leaves out falls back to its default and keeps
  // nothing from the refresh before. The profile is updated before the chart, which draws from the
  // profile's values.
  void Refresh(const ProfileFigures& f) {
    figures->figures = f;
    profile->UpdateProfileScreen();
    chart->Draw();
  }
};

TEST(Profile, TheNetWorthSumsTheSevenPartsInDoubleAndEveryMoneyTextHasItsSuffix) {
  OwnProfile own;
  struct Case {
    const char* name;
    ProfileFigures figures;
    double total;
    const char* balanceText;
    const char* totalText;
  };
  const Case cases[] = {
      {"a new player, only a balance", {.Balance = 2'500'000}, 2'500'000, "$2.50M", "$2.50M"},
      {"every part", {.Balance = 0.5, .Businesses = 1, .Shares = 2, .RealEstate = 3, .Vehicles = 4, .Collections = 5,
                      .Cryptocurrencies = 6}, 21.5, "$0.50", "$21.50"},
      // In float the 1s would be lost beside 2^24; the sum in double keeps them.
      {"parts past float's precision", {.Balance = 1, .Businesses = 16'777'216, .Shares = 1, .Vehicles = 1},
       16'777'219, "$1.00", "$16.77M"},
      {"billions", {.Balance = 3.25e9, .RealEstate = 7.5e8f}, 3.25e9 + static_cast<double>(7.5e8f), "$3.25B", "$4.00B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    own.Refresh(c.figures);
    // In the third case 16,777,216 and three ones make 16,777,219. Floats of that size are two
    // apart, so adding the ones singly in float would leave the sum where it began.
    EXPECT_DOUBLE_EQ(own.profile->TotalValue, c.total);
    EXPECT_EQ(own.profile->_balanceValue->text(), c.balanceText);
    // The suffix form cuts off digits and does not round: 16,777,219 is expected as $16.77M, not
    // $16.78M.
    EXPECT_EQ(own.profile->_totalValue->text(), c.totalText);
  }
}

TEST(Profile, APartWorthNothingIsDrawnAsASliver) {
  OwnProfile own;
  EXPECT_EQ(own.chart->SectorValues(), (std::array<float, 7>{1, 1, 1, 1, 1, 1, 1}));  // until the first draw
  own.Refresh({.Balance = 1000, .Shares = 250, .Cryptocurrencies = 0});
  constexpr float e = Charts::ProfilePieChart::kEmptySector;
  EXPECT_EQ(e, 0.00001f);
  // Sectors stand in the order of the sum's parts, so the balance is at 0 and the shares at 2. The
  // five parts worth nothing each get the sliver.
  EXPECT_EQ(own.chart->SectorValues(), (std::array<float, 7>{1000, e, 250, e, e, e, e}));
  // The slivers count towards the total as well, which makes it 1250.00005.
  EXPECT_FLOAT_EQ(own.chart->Total(), 1250 + 5 * e);
  const charts::RingChart* ring = own.chart->chart->As<charts::RingChart>();
  ASSERT_NE(ring, nullptr);
  ASSERT_EQ(ring->Segments().size(), 7u);
  EXPECT_EQ(ring->Arcs().size(), 7u);  // every sector exists
  // A segment holds its share of the total and not the money: 1000 out of 1250.00005 is about 0.8.
  EXPECT_NEAR(ring->Segments()[0].value, 1000 / own.chart->Total(), 1e-6);
  EXPECT_NEAR(ring->InnerRadiusRatio(), 0.18 / 0.28, 1e-6);

  // The seven slivers add up to 0.00007, so each share is still one seventh, where plain zeros
  // would mean dividing 0 by 0.
  own.Refresh({});  // nothing at all: seven equal slivers, never a total of 0
  EXPECT_FLOAT_EQ(own.chart->Total(), 7 * e);
  EXPECT_NEAR(own.chart->chart->As<charts::RingChart>()->Segments()[3].value, 1.0 / 7, 1e-6);
}

TEST(Profile, CountsAreWholeNumbersAndEarningsMoney) {
  OwnProfile own;
  own.Refresh({.NumberOfBusinesses = 3, .BoughtRealEstate = 2, .Aircrafts = 0, .Islands = 12,
               .EarnedInClicker = 1'234'567, .EarnedOnCryptoTrading = 12.345f});
  EXPECT_EQ(own.profile->_numberOfBusinessValue->text(), "3");
  EXPECT_EQ(own.profile->_boughtRealEstateValue->text(), "2");
  EXPECT_EQ(own.profile->_aircraftsValue->text(), "0");
  EXPECT_EQ(own.profile->_islandsValue->text(), "12");
  EXPECT_EQ(own.profile->_earnedInClickerValue->text(), "$1.23M");
  // Below a million the amount has two decimals and is rounded, so 12.345 becomes 12.35.
  EXPECT_EQ(own.profile->_earnedOnCryptoTradingValue->text(), "$12.35");
  // The rent was not among the figures given, and an earning of nothing still reads as money, not
  // as a bare 0.
  EXPECT_EQ(own.profile->_earnedRentValue->text(), "$0.00");
}

TEST(Profile, EachLinkButtonOpensItsLinkAndAnEmptyOrMissingLinkNothing) {
  std::vector<std::string> opened;
  // The opener is shared by the whole program and writes into this test's local list. It is taken
  // out again at the end, or a later test could call it after the list is gone.
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  {
    OwnProfile own;
    *own.links = {.SupportEmail = "mailto:help@example.com", .DiscordLink = "https://chat.example/g",
                  .PrivacyPolicyAndroidLink = "", .PrivacyPolicyIOSLink = "https://ios.example/p"};
    // The links were filled in after the profile was constructed; the click finds them because
    // both sides hold the same object.
    own.profile->_supportEmailButton->onClick.Invoke();
    own.profile->_discordButton->onClick.Invoke();
    // The Android link is empty and the iOS one is not. Nothing may open, so the other platform's
    // link must not step in for the missing one.
    own.profile->_privacyPolicyButton->onClick.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@example.com", "https://chat.example/g"}));
  }
  opened.clear();
  {
    OwnProfile own(/*withLinks=*/false);
    own.profile->_supportEmailButton->onClick.Invoke();
    own.profile->_privacyPolicyButton->onClick.Invoke();
    EXPECT_TRUE(opened.empty());
  }
  engine::Application::SetUrlOpener(nullptr);
}

TEST(Profile, ARestoreCannotRunTwiceAtOnce) {
  OwnProfile own;
  ui::Button& button = *own.profile->_restorePurchasesButton;
  button.onClick.Invoke();
  EXPECT_FALSE(button.interactable());
  // Called directly, past the disabled button, so the refusal has to come from the handler itself.
  own.profile->RestorePurchasesButton_Clicked();  // the popup's retry while the first runs
  ASSERT_EQ(own.restorer->pending.size(), 1u);
  EXPECT_TRUE(own.profile->IsRestoring());
  own.restorer->pending.front()(false);
  // A failed restore gives the button back as well, so the player can try again.
  EXPECT_TRUE(button.interactable());
  EXPECT_FALSE(own.profile->IsRestoring());
  button.onClick.Invoke();
  ASSERT_EQ(own.restorer->pending.size(), 2u);
  own.restorer->pending.back()(true);
  // Two complete runs and nothing more: the refused retry in the middle of the first one left no
  // call on the popup.
  EXPECT_EQ(own.popup->shown,
            (std::vector<std::string>{"open", "attempting", "fail", "open", "attempting", "success"}));
}

// ---- through the real main scene

std::string Text(testsupport::GameHarness& h, const std::string& row) {
  auto* text = h.Component<ui::Text>("ProfileCanvas/Profile/View/Content/" + row + "/Value");
  // A row that is not found gives a text naming it, so the comparison fails with the row's name
  // and no null pointer is followed.
  return text ? text->text() : "<missing " + row + ">";
}

void Credit(double amount) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
}

TEST(ProfileScene, ShowsTheSceneHoldingsWhenItsTabOpensAndFollowsThemWhileInFront) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* profile = h.FindObjectOfType<Items::Profile>();
  auto* hub = h.FindObjectOfType<Screens::ItemsMainScreen>();
  ASSERT_TRUE(profile && hub);
  // The possessions as their screens report them: no aircraft entry at all.
  using VehicleArgs = SignalArgs<SignalNames::VehicleCounts, float>;
  // The map has two cars and one yacht but no aircraft key, which the profile has to show as "0"
  // and not as a blank.
  SignalBus<VehicleArgs>::Fire(SignalNames::UPDATE_VEHICLE_COUNTS,
                               VehicleArgs({{VehicleCategory::Car, 2}, {VehicleCategory::Yacht, 1}}, 1'500'000));
  SignalBus<SignalArgs<int, float>>::Fire(SignalNames::UPDATE_ISLAND_COUNTS, SignalArgs<int, float>(1, 250'000));
  using ItemArgs = SignalArgs<SignalNames::ItemCounts, float>;
  // Sends the hub's own counts back to it, so only the value of the collectables changes, to
  // 7,000.
  SignalBus<ItemArgs>::Fire(SignalNames::UPDATE_ITEM_COUNTS, ItemArgs(hub->_itemCounts, 7'000));
  Credit(100'000);

  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/ProfileTab")) << h.LastError();
  EXPECT_EQ(Text(h, "Cars"), "2");
  EXPECT_EQ(Text(h, "Aircrafts"), "0");
  EXPECT_EQ(Text(h, "Yachts"), "1");
  EXPECT_EQ(Text(h, "Islands"), "1");
  // The possessions' part is the islands' and the collectables' values together.
  EXPECT_FLOAT_EQ(profile->Collections, 257'000);
  // 250,000 from the island and 7,000 from the collectables. Under a million the amount is written
  // out in full, with no suffix.
  EXPECT_EQ(Text(h, "Collections"), "$257,000.00");
  EXPECT_EQ(Text(h, "Vehicles"), "$1.50M");
  // Read again after the next credit, so the chart check further down needs this to follow the
  // live figures and not a copy taken here.
  const ProfileFigures& f = profile->Figures();
  EXPECT_DOUBLE_EQ(f.Balance, h.FindObjectOfType<PlayerWallet>()->BalanceValue());
  // The sum starts from the balance, which is a double, and takes in the float parts one by one,
  // the precision in which the profile's own total is kept.
  double sum = f.Balance;
  for (const float part : {f.Businesses, f.Shares, f.RealEstate, f.Vehicles, f.Collections, f.Cryptocurrencies})
    sum += part;
  EXPECT_DOUBLE_EQ(profile->TotalValue, sum);
  auto* chart = h.FindObjectOfType<Charts::ProfilePieChart>();
  // Sector 5 is the collections and sector 4 the vehicles, matching their places in the list of
  // parts above.
  EXPECT_FLOAT_EQ(chart->SectorValues()[5], 257'000);
  EXPECT_FLOAT_EQ(chart->SectorValues()[4], 1'500'000);

  // In front, a change shows in the next frame, texts and chart alike.
  const double before = profile->TotalValue;
  Credit(1'000);
  // A single frame has to be enough; the profile is not asked to update by the test.
  h.Frames(1);
  EXPECT_DOUBLE_EQ(profile->TotalValue, before + 1'000);
  // The sectors are floats, so the balance is narrowed before it is compared.
  EXPECT_FLOAT_EQ(chart->SectorValues()[0], static_cast<float>(f.Balance));
  // Behind another tab nothing is refreshed until it comes back.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/IncomeTab")) << h.LastError();
  Credit(2'000);
  h.Frames(2);
  // Two frames have passed and the total still has only the first 1,000, although the wallet
  // already has the 2,000 more.
  EXPECT_DOUBLE_EQ(profile->TotalValue, before + 1'000);
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/ProfileTab")) << h.LastError();
  // Coming back catches up with everything missed, 1,000 and 2,000 together, with no further frame
  // asked for after the click.
  EXPECT_DOUBLE_EQ(profile->TotalValue, before + 3'000);
}

}  // namespace
