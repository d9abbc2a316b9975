// The ad controller, the rewarded-ad registry, the tap booster and the timed interstitials
// through the real main scene, with the ad service scripted and the clock simulated.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_click_booster.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/interstitials.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/reward_placements.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/sdk/ads/ad_mediation.h"
#include "platform/ui/selectable.h"
#include "progression/tutorial/tutorial_controller.h"
#include "tests/support/harness.h"

namespace {

using sdk::AdFormat;
using sdk::AdMediationSettings;

// Only the rewarded format changes; the other formats keep the harness's defaults. The 15 second
// length sets the waits in the tests below: playing 16 seconds watches a rewarded ad to its end,
// and playing 2 closes it early. A fill rate of 0 leaves no ad to show, while `rewardedFails` has
// one that loads but does not come up.
AdMediationSettings Scripted(double rewardedFill = 1, bool rewardedFails = false) {
  AdMediationSettings s = testsupport::DefaultAdSettings();
  s.rewarded.fillRate = rewardedFill;
  s.rewarded.failsToShow = rewardedFails;
  s.rewarded.adSeconds = 15;
  return s;
}

// One game on a save folder of its own. `dir` must stay declared before `h`: members are built in
// that order, so the folder exists when the harness takes its path, and it is removed only after
// the harness is gone. A test constructs this, writes any save files, then calls Boot, and only
// then uses the accessors.
struct AdsGame {
  testsupport::TempDir dir;
  testsupport::GameHarness h;
  // `remoteConfig`: the members of "remote_config.json", none when empty.
  explicit AdsGame(AdMediationSettings settings, const std::string& remoteConfig = {})
      : h(testsupport::HarnessOptions{.saveDir = dir.Path().string(), .adSettings = settings}) {
    // The braces are added here, so callers pass bare members and can join several with commas.
    // The file is written before Boot starts the game, as the saves that tests write themselves
    // must be.
    if (!remoteConfig.empty()) Write("remote_config.json", "{" + remoteConfig + "}");
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before the next line runs.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  // `fromStart`: the device's reachability already as the game starts; else reachable once in
  // the main scene.
  bool Boot(std::optional<engine::NetworkReachability> fromStart = {}) {
    h.Boot();
    // Set between the engine's boot and the first played frame of the way to the main scene, so an
    // offline case is offline for the start-up loads too. Without `fromStart` nothing is
    // overridden until the main scene is reached.
    if (fromStart) h.Engine().SetReachabilityOverride(*fromStart);
    if (!h.Host().PlayUntilMainScene(30)) return false;
    h.Engine().SetReachabilityOverride(fromStart.value_or(engine::NetworkReachability::ReachableViaLocalAreaNetwork));
    h.Play(2);  // the self-loading formats report their first load
    return true;
  }
  // This and Registry() dereference the lookup without a check, so they are for use after Boot has
  // returned true.
  Ads::AdsController& Controller() { return *h.FindObjectOfType<Ads::AdsController>(); }
  Ads::RewardAds& Registry() { return *h.FindObjectOfType<Ads::RewardAds>(); }
  sdk::MediationManager* Manager() { return sdk::AdMediation::Manager(); }
  // Null both when there is no manager and when no ad is on screen, so a test can ask without
  // checking Manager() first.
  const sdk::ShowingAd* Showing() { return Manager() ? Manager()->Showing() : nullptr; }
  // Watches the ad on screen to its end and closes it through the overlay.
  bool WatchAndClose() {
    // One second more than the 15 second ad that Scripted sets, so the reward is earned before the
    // close.
    h.Play(16);
    return h.Click("AdOverlayCanvas/Close");
  }
  // Takes the tap booster's offer and watches its ad to the end: the boost runs, the ad is still on screen.
  bool StartBoost() {
    h.Play(16);  // a connectivity poll shows the offer
    // False when the offer is not there to be clicked; the callers then print the harness's last
    // error.
    if (!h.Click("IncomeCanvas/ClickBooster/BoosterOff")) return false;
    h.Frames(2);
    // Exactly the ad's length, counted after the two frames that bring it up. The overlay is left
    // open on purpose, so the caller has to click its close button before it can use the screen
    // below.
    h.Play(15);
    return true;
  }
  // A rewarded button of the test's own that counts its rewards.
  ui::Button& CountingButton(int& paid, const std::string& placement = "test_placement") {
    // The button goes into the active scene, so the game must have booted. The reward holds a
    // reference to `paid`, which therefore has to live as long as the button can still pay.
    engine::GameObject& go = h.Engine().Scenes().GetActiveScene()->CreateGameObject("TestRewardButton");
    ui::Button& button = go.AddComponent<ui::Button>();
    Registry().Register(button, Ads::RewardAdEntry([&paid] { ++paid; }, placement));
    return button;
  }
};

// The set drops duplicates, so a size of 40 shows that the names are distinct as well as how many
// there are: two equal names among forty would give 39.
TEST(AdsPlacements, FortyNamesByteForByte) {
  std::set<std::string_view> names(Ads::Placements::All.begin(), Ads::Placements::All.end());
  EXPECT_EQ(names.size(), 40u);
  // The bytes outside ASCII are written as escapes, so the comparison does not depend on the
  // encoding of this source. The last escape ends where it does because the letter after it is not
  // a hexadecimal digit; a letter from a to f there would be read as part of the escape.
  EXPECT_EQ(Ads::Placements::AutoRepairSkipSpecialization,
            std::string_view("autorepair_skip_\xEF\xBF\xBDhanging_specialization_timer"));
  EXPECT_EQ(Ads::Placements::GasAndOilSkipContract, "gas_and_oil_skip_contract");
}

// How a rewarded ad ends, and what the registry pays for it.
struct RewardedCase {
  // Becomes the last part of the test's name through the generator below, so it must be unique
  // within the table and hold only letters, digits and underscores.
  const char* name;
  double fill;
  bool failsToShow;
  double watchSeconds;  // before the close; < 0: never closed
  int paid;
};

class RewardedOutcome : public ::testing::TestWithParam<RewardedCase> {};

// Two of the four rows get an ad on screen: 16 seconds of a 15 second ad pays 1, and 2 seconds
// pays 0. The rows that fail to show or have no fill skip the block with the close and go straight
// to the checks at the end.
TEST_P(RewardedOutcome, PaysOnlyAWatchedAd) {
  const RewardedCase& c = GetParam();
  AdsGame game(Scripted(c.fill, c.failsToShow));
  ASSERT_TRUE(game.Boot());
  int paid = 0;
  ui::Button& button = game.CountingButton(paid);
  game.Registry().ShowRewardedAd(button);
  game.h.Frames(2);
  if (game.Showing()) {
    game.h.Play(c.watchSeconds);
    ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
    game.h.Frames(1);
  }
  EXPECT_EQ(paid, c.paid);
  // Whatever the outcome, nothing may stay pending or in flight. A placement left waiting would
  // make the registry ignore the next click, as the test after this one shows.
  EXPECT_FALSE(game.Registry().HasPending());
  EXPECT_FALSE(game.Controller().IsRewardedAdInFlight());
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedOutcome,
                         ::testing::Values(RewardedCase{"Watched", 1, false, 16, 1},
                                           RewardedCase{"ClosedEarly", 1, false, 2, 0},
                                           RewardedCase{"FailedToShow", 1, true, 0, 0},
                                           RewardedCase{"NotReady", 0, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two separate moments are covered: the second request comes in the same frame, before any ad is
// up, and the third while the first ad is on screen. Neither may replace the first placement or be
// kept for later, so only the first counter moves.
TEST(Ads, AClickWhileAnAdShowsOrAPlacementWaitsIsIgnored) {
  AdsGame game(Scripted());
  ASSERT_TRUE(game.Boot());
  int first = 0, second = 0;
  ui::Button& a = game.CountingButton(first, "first");
  ui::Button& b = game.CountingButton(second, "second");
  game.Registry().ShowRewardedAd(a);
  game.Registry().ShowRewardedAd(b);  // the first placement still waits for its ad
  game.h.Frames(2);
  ASSERT_NE(game.Showing(), nullptr);
  EXPECT_EQ(game.Showing()->placement, "first");
  game.Registry().ShowRewardedAd(b);  // the ad is on screen
  ASSERT_TRUE(game.WatchAndClose()) << game.h.LastError();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// Registering a button again must replace its entry, not add to it. The click goes through the
// button's own event, so a listener left over from the first registration would show up as `old`
// being paid or `latest` being paid twice.
TEST(Ads, AReusedButtonPaysItsLatestReward) {
  AdsGame game(Scripted());
  ASSERT_TRUE(game.Boot());
  int old = 0, latest = 0;
  ui::Button& button = game.CountingButton(old, std::string(Ads::Placements::ConstructionProject));
  game.Registry().Register(button, Ads::RewardAdEntry([&latest] { ++latest; },
                                                      std::string(Ads::Placements::ConstructionProject)));
  button.onClick.Invoke();
  game.h.Frames(2);
  ASSERT_TRUE(game.WatchAndClose()) << game.h.LastError();
  EXPECT_EQ(old, 0);
  EXPECT_EQ(latest, 1);
}

TEST(Ads, PopUpDataRestoresBothTimes) {
  AdsGame game(Scripted());
  // The file has to be there before Boot. The first entry is the time of the No Ads popup and the
  // second that of the ticket popup; different values show that the two are not swapped.
  game.Write("PopUpData.json", R"({"ShowTimes":[5,7]})");
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(game.Controller().LastNoAdsPopUpTime(), 5);
  EXPECT_EQ(game.Controller().LastTicketPopUpTime(), 7);
}

// Quitting does not pause: the popups' times are saved at the quit too.
TEST(Ads, PopUpDataIsSavedAtAQuit) {
  AdsGame game(Scripted());
  ASSERT_TRUE(game.Boot());
  int paid = 0;
  game.Registry().ShowRewardedAd(game.CountingButton(paid));
  game.h.Frames(2);
  ASSERT_TRUE(game.WatchAndClose()) << game.h.LastError();  // a watched ad with no ticket offers tickets
  // Taken before the quit, while the controller can still be asked. The check that it is above
  // zero keeps the comparison at the end from passing on a popup that was not shown.
  const int64_t shown = game.Controller().LastTicketPopUpTime();
  ASSERT_GT(shown, 0);
  // No Pause() comes first, so a save made only on pausing would leave the file missing.
  game.h.Quit();
  std::ifstream in(game.dir.Path() / "PopUpData.json");
  // With exceptions off, a missing or broken file parses to a discarded value, which is not an
  // object, and the test fails on the next line instead of throwing.
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(saved.is_object()) << "not saved";
  EXPECT_EQ(saved["ShowTimes"][1], shown);
}

struct TutorialCase {
  const char* name;
  bool tutorialOn;
  // The text is spliced unquoted into the JSON below, so it has to be a JSON literal such as true
  // or false.
  const char* tutorialRecord;  // "TutorialDataKey"'s IsTutorialFinished, no record when empty
  bool balanceSaved;
  bool ended;
};

class TutorialEnd : public ::testing::TestWithParam<TutorialCase> {};

// The cases fix which source decides. The remote switch being off ends the tutorial by itself.
// With it on, a tutorial record wins: the unfinished one keeps the tutorial running although a
// balance is saved. Only without a record does a saved balance mark a player from before, and with
// neither the tutorial runs.
TEST_P(TutorialEnd, EndsAtOnceWhenOffFinishedOrForAPlayerFromBefore) {
  const TutorialCase& c = GetParam();
  AdsGame game(Scripted(), c.tutorialOn ? R"("is_tutorial_enabled": true)" : R"("is_tutorial_enabled": false)");
  if (*c.tutorialRecord)
    game.Write("TutorialDataKey.json",
               std::string(R"({"TutorialStep":3,"IsTutorialFinished":)") + c.tutorialRecord +
                   R"(,"IsInvestmentsTutorialFinished":false,"IsAccountTutorialFinished":false,)"
                   R"("IsItemsTutorialFinished":false,"CurrentStepDuration":0.0,"TotalDuration":0.0})");
  if (c.balanceSaved)
    game.Write("PlayerBalance.json",
               R"({"Balance":5.0,"MaxBalance":0.0,"Tickets":0,"LastOfflineIncomeTransactionId":"",)"
               R"("LastQuestRewardTransactionId":"","RecentOfflineIncomeTransactionIds":[],)"
               R"("RecentQuestRewardTransactionIds":[]})");
  ASSERT_TRUE(game.Boot());
  // The ads controller keeps its own view of the tutorial, so both are asked: they have to agree
  // once the main scene is up.
  EXPECT_EQ(game.h.FindObjectOfType<Tutorial::TutorialController>()->IsEnded(), c.ended);
  EXPECT_EQ(game.Controller().IsTutorialFinished(), c.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, TutorialEnd,
    ::testing::Values(TutorialCase{"Off", false, "", false, true},
                      TutorialCase{"Finished", true, "true", false, true},
                      TutorialCase{"Unfinished", true, "false", true, false},
                      TutorialCase{"PlayerFromBefore", true, "", true, true},
                      TutorialCase{"NewPlayer", true, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ads, BannerAndInterstitialsWaitForTheEndOfTheTutorial) {
  // A new player with the tutorial on: it has not ended.
  AdsGame game(Scripted(), R"("is_tutorial_enabled": true, "is_banner_enabled": true,
                                            "ads_first_timed_interstitial_interval": 30)");
  ASSERT_TRUE(game.Boot());
  Ads::AdsController& ads = game.Controller();
  ASSERT_FALSE(ads.IsTutorialFinished());
  game.h.Play(31);  // the first interval after start-up
  // Both readiness checks hold while the tutorial still runs, so the missing ad below can only be
  // put down to the tutorial, not to the interval or to an ad that has not loaded.
  ASSERT_TRUE(ads.IsInterstitialReady() && ads.IsInterstitialSdkReady());
  ads.TryShowButtonInterstitial("test_button");
  game.h.Frames(2);
  EXPECT_EQ(game.Showing(), nullptr);
  EXPECT_EQ(ads.Banner(), nullptr);

  // The banner is expected directly after this call, with no frame played in between, so it has to
  // be created inside it. The interstitial request that was dropped before is then repeated
  // unchanged and gets its ad.
  ads.SetTutorialEnded();
  EXPECT_NE(ads.Banner(), nullptr);
  ads.TryShowButtonInterstitial("test_button");
  game.h.Frames(2);
  ASSERT_NE(game.Showing(), nullptr);
  EXPECT_EQ(game.Showing()->format, AdFormat::Interstitial);
}

TEST(Ads, NoAdsBoughtUnderABannerDisposesItAndKeepsRewardedAds) {
  AdsGame game(Scripted(), R"("is_banner_enabled": true)");
  ASSERT_TRUE(game.Boot());
  game.h.Play(16);  // the connectivity poll finds the internet: the banner shows
  Ads::AdsController& ads = game.Controller();
  // The shared pointer keeps the view alive after the controller lets go of it, so its disposal
  // can still be checked below.
  std::shared_ptr<sdk::BannerView> banner = ads.Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->IsVisible());

  // Taken from the scene's container, so the test marks the same state object that the game
  // resolves there. The checks after the purchase run without a frame in between, so the
  // controller has to react within the call.
  auto* noAds = game.h.Component<di::SceneContext>("SceneContext")->Container()->TryResolve<IAP::IAPNoAdsState>();
  ASSERT_NE(noAds, nullptr);
  noAds->MarkAsPurchased();
  EXPECT_TRUE(banner->IsDisposed());
  EXPECT_EQ(ads.Banner(), nullptr);
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsAppOpenAdsEnabled());
  EXPECT_TRUE(ads.IsRewardReady());
  ads.SetTutorialEnded();  // the banner does not come back
  EXPECT_EQ(ads.Banner(), nullptr);
}

TEST(Ads, TheBannerResizerClearsTheInsetAndTheBanner) {
  AdsGame game(Scripted());
  ASSERT_TRUE(game.Boot());
  // The screen and its safe area must be set before the resizer is added, as the first check reads
  // the layout with no Resize call before it. The area starts 60 pixels up and ends at 60 + 1860 =
  // 1920, the full height, so only the bottom has an inset.
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetSafeArea({0, 60, 1080, 1860});
  engine::GameObject& canvasObject = game.h.Engine().Scenes().GetActiveScene()->CreateGameObject("ResizerCanvas", true);
  ui::Canvas& canvas = canvasObject.AddComponent<ui::Canvas>();
  canvas.scaleMode = ui::CanvasScaleMode::ConstantPixelSize;
  // Screen pixels are divided by this to give canvas units: the 60 pixel inset becomes 20 and the
  // 150 pixel banner becomes 50.
  canvas.scaleFactor = 3;
  engine::GameObject& content = canvasObject.CreateChild("Content");
  content.rectTransform()->StretchToParent();
  Ads::BannerContentResizer& resizer = content.AddComponent<Ads::BannerContentResizer>();
  // For a rect stretched over its parent, the position minus half the size delta is the offset of
  // the bottom edge, and plus half that of the top. An inset of 20 with the top in place is a
  // position of 10 and a size delta of -20: 10 + 10 = 20 below and 10 - 10 = 0 above.
  const float bottomAtInset = content.rectTransform()->anchoredPosition.y - content.rectTransform()->sizeDelta.y / 2;
  EXPECT_FLOAT_EQ(bottomAtInset, 20);
  resizer.Resize(150);
  const auto* r = content.rectTransform();
  // The banner comes on top of the inset, not in place of it: 60 / 3 + 150 / 3 = 70.
  EXPECT_FLOAT_EQ(r->anchoredPosition.y - r->sizeDelta.y / 2, 70);
  EXPECT_FLOAT_EQ(r->anchoredPosition.y + r->sizeDelta.y / 2, 0);  // the top stays
}

// ---- app-open ads and their app-return fallback

struct ResumeCase {
  const char* name;
  double appOpenFill;
  bool resumeAdsOn;  // "ads_app_resume_mode"
  bool online;
  bool fallbackOn;                // the service's app-return ads while in the foreground
  std::optional<AdFormat> shown;  // what a return from the background shows
};

class ResumeAds : public ::testing::TestWithParam<ResumeCase> {};

// The fallback is on only when return ads are wanted, the device is online and the app-open ad has
// no fill. With a fill rate of 1 it stays off so that the app-open ad has the return to itself,
// and offline or with return ads switched off neither kind appears.
TEST_P(ResumeAds, AReturnShowsTheAppOpenAdOrElseTheFallback) {
  const ResumeCase& c = GetParam();
  AdMediationSettings settings = Scripted();
  settings.appOpen.fillRate = c.appOpenFill;
  AdsGame game(settings, std::string(R"("ads_app_resume_mode": )") + (c.resumeAdsOn ? "true" : "false"));
  ASSERT_TRUE(game.Boot(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                 : engine::NetworkReachability::NotReachable));
  // The second round repeats the first after its ad was closed, so the next ad must have loaded by
  // then and the fallback must be back in the state it had before.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    game.h.Play(3);  // the formats asked for report their loads
    ASSERT_NE(game.Manager(), nullptr);
    EXPECT_EQ(game.Manager()->IsAppReturnAdsEnabled(), c.fallbackOn);
    game.h.Pause();
    game.h.Resume();
    game.h.Frames(2);
    if (!c.shown) {
      EXPECT_EQ(game.Showing(), nullptr);
      continue;
    }
    ASSERT_NE(game.Showing(), nullptr);
    EXPECT_EQ(game.Showing()->format, *c.shown);
    EXPECT_FALSE(game.Manager()->IsAppReturnAdsEnabled());  // never a second ad over the first
    game.h.Play(6);
    ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, ResumeAds,
    ::testing::Values(ResumeCase{"AppOpenReady", 1, true, true, false, AdFormat::AppOpen},
                      ResumeCase{"AppOpenUnfilled", 0, true, true, true, AdFormat::AppReturn},
                      ResumeCase{"Offline", 1, true, false, false, std::nullopt},
                      ResumeCase{"ResumeAdsOff", 1, false, true, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- tap booster

struct BoosterCase {
  const char* name;
  // Spliced unquoted into the JSON, so it reaches the game as a number.
  const char* remote;  // "click_boost_duration"
  // What the booster must report. A remote value of 45 is taken as it is, while 0 and -4 both give
  // 30 seconds, so a boost cannot have an empty or negative length.
  float duration;
};

class Booster : public ::testing::TestWithParam<BoosterCase> {};

TEST_P(Booster, AWatchedAdBoostsTheTapForItsDurationWithADrainingBar) {
  AdsGame game(Scripted(), std::string(R"("click_boost_duration": )") + GetParam().remote);
  ASSERT_TRUE(game.Boot());
  auto& booster = *game.h.FindObjectOfType<Ads::AdsClickBooster>();
  EXPECT_EQ(booster.BoostDuration(), GetParam().duration);
  // The boost already runs while the ad is still on screen. The ad is closed before any time is
  // measured, so the two halves below are counted from the close.
  ASSERT_TRUE(game.StartBoost()) << game.h.LastError();
  ASSERT_TRUE(booster.IsBoostRunning());
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  auto* fill = game.h.Component<ui::Image>("IncomeCanvas/ClickBooster/BoosterOn/Bar/Fill");
  game.h.Play(GetParam().duration / 2);
  // At half time the bar is about half full. The tolerance of 0.05 is 2.25 seconds of a 45 second
  // boost and 1.5 seconds of a 30 second one.
  EXPECT_NEAR(fill->fillAmount(), 0.5, 0.05);
  EXPECT_TRUE(booster.IsBoostRunning());
  // The extra half second carries the clock past the end, so the result does not hang on the last
  // frame.
  game.h.Play(GetParam().duration / 2 + 0.5);
  EXPECT_FALSE(booster.IsBoostRunning());
  EXPECT_EQ(fill->fillAmount(), 0);
  // Only the number and the space after it are compared, which leaves the unit's wording open.
  EXPECT_EQ(game.h.Component<ui::Text>("IncomeCanvas/ClickBooster/BoosterOn/TimerText")->text().substr(0, 2), "0 ");
}

INSTANTIATE_TEST_SUITE_P(Ads, Booster,
                         ::testing::Values(BoosterCase{"Remote45", "45", 45}, BoosterCase{"Zero", "0", 30},
                                           BoosterCase{"Negative", "-4", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ads, TheFirstOfferShowsTheBoostedValueAndTheAdsMarkInsideTheEarnArea) {
  AdsGame game(Scripted());
  ASSERT_TRUE(game.Boot());
  game.h.Play(16);  // a connectivity poll shows the offer
  engine::GameObject* offer = game.h.Find("IncomeCanvas/ClickBooster/BoosterOff");
  // Stops the test here when the offer is missing or hidden, because its rect is read below.
  ASSERT_TRUE(offer && offer->activeInHierarchy());
  // Level 1's boosted tap, before any level-up.
  EXPECT_EQ(game.h.Component<ui::Text>("IncomeCanvas/ClickBooster/BoosterOff/ClickValueText")->text(), "$3.00 per tap");
  EXPECT_TRUE(game.h.Find("IncomeCanvas/ClickBooster/BoosterOff/AdIcon"));
  const engine::Rect area = game.h.Find("IncomeCanvas/EarnArea")->rectTransform()->WorldRect();
  const engine::Rect tile = offer->rectTransform()->WorldRect();
  // World rects are compared, so the different parents of the two objects do not matter. All four
  // edges have to lie inside or on the area's edge.
  EXPECT_TRUE(tile.x >= area.x && tile.xMax() <= area.xMax() && tile.y >= area.y && tile.yMax() <= area.yMax());
}

TEST(Ads, ATapLevelBoughtMidBoostPaysItsOwnBoostedValueUntilTheEnd) {
  AdsGame game(Scripted(), R"("click_boost_duration": 30)");
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.StartBoost()) << game.h.LastError();
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  // The watched ad offers tickets to a player without any; declined.
  ASSERT_TRUE(game.h.Click("TicketsCanvas/BuyTicketsPopUp/Panel/CloseButton")) << game.h.LastError();
  ASSERT_TRUE(game.h.FindObjectOfType<Ads::AdsClickBooster>()->IsBoostRunning());
  PlayerWallet& wallet = *game.h.FindObjectOfType<PlayerWallet>();
  // Compares the balance just before and just after one tap, so neither the grant nor the price of
  // the upgrade enters the result.
  auto tapPays = [&] {
    const double before = wallet.BalanceValue();
    EXPECT_TRUE(game.h.Tap("IncomeCanvas/EarnArea")) << game.h.LastError();
    return wallet.BalanceValue() - before;
  };
  EXPECT_DOUBLE_EQ(tapPays(), 3);  // level 1 boosted
  // Gives the player money for the upgrade through the currency signal, not by setting the wallet
  // directly.
  SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(30, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  ASSERT_TRUE(game.h.Click("IncomeCanvas/UpgradeButton")) << game.h.LastError();
  // The boost triples the value of the level held at the moment of the tap: 3 at level 1 and 3 x 2
  // = 6 at level 2. A value fixed when the boost began would still pay 3 here.
  EXPECT_DOUBLE_EQ(tapPays(), 6);  // level 2 boosted, at once
  game.h.Play(31);
  ASSERT_FALSE(game.h.FindObjectOfType<Ads::AdsClickBooster>()->IsBoostRunning());
  EXPECT_DOUBLE_EQ(tapPays(), 2);  // level 2 plain
}

// ---- timed interstitials

TEST(TimedInterstitial, TheRewardIsAPercentOfTheHourlyIncomePlusABase) {
  // 3 percent of 100000 is 3000, and the base adds another 3000. With no income the base alone is
  // left, which is the 3000 the popup tests below expect from a new player.
  EXPECT_DOUBLE_EQ(Ads::TimedInterstitialController::RewardAmount(100000, 3), 6000);
  EXPECT_DOUBLE_EQ(Ads::TimedInterstitialController::RewardAmount(0, 3), 3000);
}

struct TimedCase {
  const char* name;
  bool failsToShow;
};

class TimedInterstitials : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedInterstitials, OnlyAShownInterstitialOffersItsReward) {
  AdMediationSettings settings = Scripted();
  settings.interstitial.failsToShow = GetParam().failsToShow;
  AdsGame game(settings, R"("ads_interstitial_mode": 2, "ads_first_timed_interstitial_interval": 30,
                            "ads_interstitial_interval": 60, "ads_timed_interstitial_popup_countdown": 3,
                            "ads_timed_interstitial_reward_percent": 3)");
  ASSERT_TRUE(game.Boot());
  auto& timed = *game.h.FindObjectOfType<Ads::TimedInterstitialController>();
  ASSERT_TRUE(timed.IsInitialized());
  game.h.Play(30);  // the first check at or after 30 s starts the countdown
  EXPECT_TRUE(game.h.Find("InterstitialPopupsCanvas/CountdownPopup")->activeSelf());
  // Covers the 3 second countdown and leaves about 5 seconds with the interstitial on screen, or
  // with its failure already reported.
  game.h.Play(8);
  auto* reward = game.h.FindObjectOfType<Ads::InterstitialRewardPopup>();
  if (GetParam().failsToShow) {
    EXPECT_EQ(game.Showing(), nullptr);
    EXPECT_FALSE(reward->IsOpen());
    // The failure comes about 3 seconds into the 8 just played, so of the new 60 second interval
    // some 55 are left. A bound of 50 leaves room for frame timing and still tells a restarted
    // cooldown from one that has run out.
    EXPECT_GT(timed.NextInterstitialTime(), engine::Time::GameTime() + 50);  // the cooldown started over
    return;
  }
  ASSERT_NE(game.Showing(), nullptr);
  EXPECT_EQ(game.Showing()->placement, "timed_intertstitial");
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  game.h.Frames(1);
  ASSERT_TRUE(reward->IsOpen());
  EXPECT_DOUBLE_EQ(reward->RewardAmount(), 3000);
  PlayerWallet& wallet = *game.h.FindObjectOfType<PlayerWallet>();
  const double before = wallet.BalanceValue();
  ASSERT_TRUE(game.h.Click("InterstitialPopupsCanvas/RewardPopup/Card/TakeButton")) << game.h.LastError();
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), before + 3000);
  EXPECT_FALSE(reward->IsOpen());
  // The popup has closed, so its button can no longer be clicked, and the balance checked after it
  // shows that nothing more was paid.
  EXPECT_FALSE(game.h.Click("InterstitialPopupsCanvas/RewardPopup/Card/TakeButton"));
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), before + 3000);
}

INSTANTIATE_TEST_SUITE_P(Ads, TimedInterstitials,
                         ::testing::Values(TimedCase{"Shown", false}, TimedCase{"FailedToShow", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Timed with reward, a countdown of 3 s and a regular interval of 60 s.
std::string TimedRemote(int firstInterval) {
  // The first interval comes last and has no comma after it, so a caller can append further
  // members by starting them with a comma of its own, as the tutorial test below does.
  return R"("ads_interstitial_mode": 2, "ads_interstitial_interval": 60,
            "ads_timed_interstitial_popup_countdown": 3, "ads_timed_interstitial_reward_percent": 3,
            "ads_first_timed_interstitial_interval": )" +
         std::to_string(firstInterval);
}

bool CountdownShown(AdsGame& game) { return game.h.Find("InterstitialPopupsCanvas/CountdownPopup")->activeSelf(); }

struct FirstStartCase {
  int firstInterval;
  // With a check each 5 seconds, an interval of 30 falls on a check and starts there, 31 waits for
  // the one at 35 and 36 for the one at 40.
  double startsAfter;  // seconds after the scheduler's start: the first 5 s check at or after it
};

class TimedFirstStart : public ::testing::TestWithParam<FirstStartCase> {};

TEST_P(TimedFirstStart, ComesAtTheFirstCheckAtOrAfterTheFirstInterval) {
  const FirstStartCase& c = GetParam();
  AdsGame game(Scripted(), TimedRemote(c.firstInterval));
  ASSERT_TRUE(game.Boot());
  auto& timed = *game.h.FindObjectOfType<Ads::TimedInterstitialController>();
  ASSERT_TRUE(timed.IsInitialized());
  // The time the scheduler started is worked back from its first target, so the test does not
  // depend on how long the boot took.
  const double started = timed.NextInterstitialTime() - c.firstInterval;
  // Play takes a duration, so the current time is subtracted from the wanted moment. This stops
  // half a second before the expected check and the next Play ends half a second after it: for an
  // interval of 31, at 34.5 and 35.5 seconds.
  game.h.Play(started + c.startsAfter - 0.5 - engine::Time::GameTime());
  EXPECT_FALSE(CountdownShown(game));
  game.h.Play(1);
  EXPECT_TRUE(CountdownShown(game));
}

INSTANTIATE_TEST_SUITE_P(Ads, TimedFirstStart,
                         ::testing::Values(FirstStartCase{30, 30}, FirstStartCase{31, 35}, FirstStartCase{36, 40}),
                         [](const auto& info) { return "First" + std::to_string(info.param.firstInterval); });

struct RewardedRestartCase {
  const char* name;
  double watchSeconds;
  bool restarts;
};

class TimedAfterRewarded : public ::testing::TestWithParam<RewardedRestartCase> {};

TEST_P(TimedAfterRewarded, OnlyACompletedRewardedAdRestartsTheCooldown) {
  const RewardedRestartCase& c = GetParam();
  AdsGame game(Scripted(), TimedRemote(30));
  ASSERT_TRUE(game.Boot());
  auto& timed = *game.h.FindObjectOfType<Ads::TimedInterstitialController>();
  // Kept before the rewarded ad, as the time that an ad closed early must leave untouched.
  const float first = timed.NextInterstitialTime();
  int paid = 0;
  game.Registry().ShowRewardedAd(game.CountingButton(paid));
  game.h.Frames(2);
  ASSERT_NE(game.Showing(), nullptr);
  game.h.Play(c.watchSeconds);
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  game.h.Frames(1);
  // A completed ad moves the next interstitial to 60 seconds from now, the regular interval, not
  // the 30 of the first one. An ad closed early leaves the old target in place.
  EXPECT_NEAR(timed.NextInterstitialTime(), c.restarts ? engine::Time::GameTime() + 60 : first, 0.1);
  // One second past the old target lies within the 3 second countdown, so it is still on screen if
  // it started. After a completed ad the new target is well ahead and nothing shows.
  game.h.Play(first + 1 - engine::Time::GameTime());  // just past the check at the first interval
  EXPECT_EQ(CountdownShown(game), !c.restarts);
}

INSTANTIATE_TEST_SUITE_P(Ads, TimedAfterRewarded,
                         ::testing::Values(RewardedRestartCase{"Completed", 16, true},
                                           RewardedRestartCase{"ClosedEarly", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimedInterstitial, NoCountdownStartsWhileTheTutorialRuns) {
  AdsGame game(Scripted(), TimedRemote(30) + R"(, "is_tutorial_enabled": true)");
  ASSERT_TRUE(game.Boot());
  ASSERT_FALSE(game.Controller().IsTutorialFinished());
  // Twice the first interval, so several checks pass with the interstitial due and only the
  // tutorial holds it back.
  game.h.Play(60);
  EXPECT_FALSE(CountdownShown(game));
  game.h.FindObjectOfType<Tutorial::TutorialController>()->EnableAds();
  // Half a second more than the 5 second check period, so one check falls within it wherever the
  // scheduler stands.
  game.h.Play(5.5);  // the next check
  EXPECT_TRUE(CountdownShown(game));
}

// The reward popup's shop button pays the reward as its take does, and opens the shop at No Ads.
TEST(TimedInterstitial, TheRewardPopupsShopButtonPaysAndOpensTheShop) {
  AdsGame game(Scripted(), TimedRemote(30));
  ASSERT_TRUE(game.Boot());
  // 30 seconds to the first check that is due, 3 of countdown and 12 for the interstitial, which
  // is then ready to be closed.
  game.h.Play(45);
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  game.h.Frames(1);
  auto& reward = *game.h.FindObjectOfType<Ads::InterstitialRewardPopup>();
  ASSERT_TRUE(reward.IsOpen());
  PlayerWallet& wallet = *game.h.FindObjectOfType<PlayerWallet>();
  const double before = wallet.BalanceValue();
  // This takes the place of the take button: the same 3000 is paid and the popup closes, and the
  // shop is open right after the click.
  ASSERT_TRUE(game.h.Click("InterstitialPopupsCanvas/RewardPopup/Card/GoToShopButton")) << game.h.LastError();
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), before + 3000);
  EXPECT_FALSE(reward.IsOpen());
  EXPECT_TRUE(game.h.Find("ShopCanvas")->activeSelf());
}

TEST(TimedInterstitial, TheRewardIsPaidOnceThoughTheCloseAndTheTakeComeTwice) {
  AdsGame game(Scripted(), TimedRemote(30));
  ASSERT_TRUE(game.Boot());
  game.h.Play(45);  // the countdown, then the interstitial to its end
  ASSERT_NE(game.Showing(), nullptr);
  ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
  game.h.Frames(1);
  auto& reward = *game.h.FindObjectOfType<Ads::InterstitialRewardPopup>();
  Ads::AdsController& ads = game.Controller();
  PlayerWallet& wallet = *game.h.FindObjectOfType<PlayerWallet>();
  const double before = wallet.BalanceValue();
  // A repeated close report while the popup is open must leave it open with the same amount, not
  // add a second reward to it.
  ads.OnTimedInterstitialClosed().Invoke();  // the close reported again
  ASSERT_TRUE(reward.IsOpen());
  EXPECT_DOUBLE_EQ(reward.RewardAmount(), 3000);
  ASSERT_TRUE(game.h.Click("InterstitialPopupsCanvas/RewardPopup/Card/TakeButton")) << game.h.LastError();
  // After the take, the same report must not open the popup again with a new reward.
  ads.OnTimedInterstitialClosed().Invoke();
  // Called directly because the button of a closed popup cannot be clicked. The balance has to
  // show a single payment of 3000 after three close reports and two takes.
  reward.Take();
  EXPECT_FALSE(reward.IsOpen());
  EXPECT_DOUBLE_EQ(wallet.BalanceValue(), before + 3000);
}

}  // namespace
