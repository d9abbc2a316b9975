// The offline-income popup in the real game: what it shows of a pending grant, the take, close
// and ad-bonus paths, and a capped return that waits for it across restarts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "companies/portfolio/my_companies.h"
#include "core/format/format_utility.h"
#include "core/format/time_span_extensions.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/passive_income/offline_income_popup.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "economy/passive_income/pending_offline_income_save.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using SaveWrappers::PendingOfflineIncomeData;

// Ends with a slash so that a child's name can be appended as it stands. Joining it to a literal
// needs a std::string first, since two char pointers cannot be added.
constexpr const char* kPanel = "OfflineIncomePopupCanvas/OfflineIncomePopup/Visual/Panel/";
// A round sum keeps the bonus easy to check: 30 percent on top makes 1300.
constexpr double kGrant = 1000;

// Expected texts go through the game's own formatter, so these tests check which hours the popup
// shows and not how a duration is spelled.
std::string Duration(double hours) {
  return Extensions::TimeSpanExtensions::ToTimeFormatShort(base::TimeSpan::FromHours(hours));
}

// A rewarded ad lasts 15 seconds here. The test that watches one plays 16 seconds before it
// presses Close, so a longer ad needs a longer wait there.
sdk::AdMediationSettings Ads() {
  sdk::AdMediationSettings s = testsupport::DefaultAdSettings();
  s.rewarded.adSeconds = 15;
  return s;
}

// The order of the first two members matters: the harness is built from the folder's path, and it
// is destroyed before the folder it saves into.
struct PopupGame {
  testsupport::TempDir dir;
  testsupport::GameHarness h;
  explicit PopupGame(const std::string& remote)
      : h(testsupport::HarnessOptions{.saveDir = dir.Path().string(), .adSettings = Ads()}) {
    // The temporary stream closes at the end of this statement, so the configuration is complete
    // on disk before a test calls Boot.
    std::ofstream(dir / "remote_config.json") << remote;
  }
  // Boots to the main scene, then connects, so that the rewarded ad loads and its button shows.
  bool Boot() {
    h.Boot();
    // Waits at most 30 seconds for the scene. The false result has to be asserted by the caller,
    // because the accessors below dereference what they find.
    if (!h.Host().PlayUntilMainScene(30)) return false;
    h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    h.Play(16);  // a connectivity poll and the first load
    return true;
  }
  // The clock moves between the quit and the new start, so the seconds count as time away and not
  // as play. The save folder stays the same, which is what carries a grant over.
  bool Restart(double awaySeconds) {
    h.Quit();
    h.AdvanceClock(awaySeconds);
    return Boot();
  }
  // Looked up on each call, so that no reference to an object of the earlier run is held across
  // Restart.
  OfflineIncomePopup& Popup() { return *h.FindObjectOfType<OfflineIncomePopup>(); }
  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& Files() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // Reads the saved record, not the popup's state. A missing record becomes a default one, so
  // HasPendingIncome reads false both when nothing was saved and when the grant was cleared.
  PendingOfflineIncomeData Pending() { return Services::LoadPendingOfflineIncome(Files()).value_or(PendingOfflineIncomeData{}); }
  std::string Text(const std::string& name) { return h.Component<ui::Text>(kPanel + name)->text(); }
  float Fill() { return h.Component<ui::Image>(std::string(kPanel) + "TimeBar/Fill")->fillAmount(); }
  // The log lies in the save folder, so events from before a Restart are still counted after it.
  std::vector<nlohmann::json> Events(const std::string& name) { return testsupport::LoggedEvents(dir.Path(), name); }

  // Buys a salon, the one business a new player can afford with a gift.
  void BuyBusiness() {
    // The gift takes the same signal that moves money in the game, so a wallet must already be in
    // the scene: call this after Boot.
    SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(300, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
    // A failed ASSERT leaves only this helper, and the calling test runs on. The first failure
    // reported is therefore the one to read.
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
    ASSERT_TRUE(h.Click("BusinessCatalog/Scroll/Grid/Salon")) << h.LastError();
    ASSERT_TRUE(h.Type("TypeSimpleScreen/Panel/NameField", "Curl Up")) << h.LastError();
    ASSERT_TRUE(h.Click("TypeSimpleScreen/Panel/BuyButton")) << h.LastError();
    ASSERT_EQ(h.FindObjectOfType<Companies::MyCompanies>()->MyBusinessCompanies().size(), 1u);
  }
};

// A grant of kGrant in one part, as a capped return saves it.
PendingOfflineIncomeData Record(double paidHours, double actualHours, double limitHours) {
  PendingOfflineIncomeData r;
  // WasLimited is set whatever hours are passed in, so it also holds for grants that stay below
  // their cap.
  r.HasPendingIncome = r.RequiresPopup = r.WasLimited = true;
  // The id is the same for each record. That does no harm while each case has its own PopupGame,
  // whose wallet has not yet credited it.
  r.TransactionId = "0123456789abcdef0123456789abcdef";
  r.Income = kGrant;
  r.ActualOfflineHours = actualHours;
  r.PaidOfflineHours = paidHours;
  r.FirstExitUnixTime = 1772400000;
  // Follows the whole absence, not the paid part: 10 actual hours with 8 paid give 1772400000 +
  // 36000 = 1772436000.
  r.ProcessedUntilUnixTime = r.FirstExitUnixTime + static_cast<int64_t>(actualHours * 3600);
  r.OfflineLimitEnabled = true;
  r.OfflineLimitHours = limitHours;
  Services::MoneyMovementPart part;
  part.Source = "business";
  part.SourceDetail1 = "business_1";
  part.SourceDetail2 = "income_offline";
  // The single part carries the full amount, so the parts add up to Income.
  part.SignedAmount = part.BaseAmount = kGrant;
  r.Sources.push_back(part);
  return r;
}

TEST(OfflineIncomePopupTest, ShowsThePaidTimeAgainstTheCapTheGrantWasCutAt) {
  struct Case {
    const char* name;
    const char* remoteCap;
    double paid, actual, recordLimit;
    bool limitReached;
    double capHours;
    float fill;
    double absenceMinutes;
  };
  // Paid and actual hours differ on purpose. In the second case 2.5 paid hours give the text and
  // the fill of 0.3125, while 89.5 actual minutes are logged as 90. The third shows that the
  // record's own limit of 8 beats a remote cap of 4. In the fourth a recorded limit of 0 means
  // none, so 2 hours fill half of the remote 4.
  const Case cases[] = {
      {"8 of 8 hours", "8", 8, 10, 8, true, 8, 1, 600},
      {"2.5 of 8 hours", "8", 2.5, 89.5 / 60, 8, false, 8, 2.5f / 8, 90},
      {"cut at 8 hours, the remote cap fell to 4", "4", 8, 12, 8, true, 8, 1, 720},
      {"a record without its limit: the remote cap", "4", 2, 2, 0, false, 4, 0.5f, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupGame game(std::string(R"({"offline_income_limit_enabled": true, "offline_income_max_hours": )") + c.remoteCap + "}");
    ASSERT_TRUE(game.Boot());
    game.Popup().Show(Record(c.paid, c.actual, c.recordLimit));
    ASSERT_TRUE(game.Popup().IsShown());
    // The text follows paid time against the cap, not WasLimited: the 2.5 hour record has that
    // flag set and still shows its progress.
    EXPECT_EQ(game.Text("TimeText"), c.limitReached ? loc::GetText("Popup.OfflineIncome.LimitReached", Duration(c.capHours))
                                                    : Duration(c.paid) + " / " + Duration(c.capHours));
    EXPECT_FLOAT_EQ(game.Fill(), c.fill);
    EXPECT_EQ(game.Text("IncomeText"), Extensions::FormatUtility::FormatWithMetricSuffix(kGrant, "N2", "$"));
    const auto shown = game.Events("offline_income_popup_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["absence_minutes"], c.absenceMinutes);
    EXPECT_EQ(shown[0]["limit_minutes"], c.capHours * 60);
    EXPECT_EQ(shown[0]["was_limited"], 1);
  }
}

TEST(OfflineIncomePopupTest, TheAdBonusIsCreditedOnceAndNeverBelowZero) {
  struct Case {
    const char* remoteBonus;
    int shownPercent;
    double credited;
  };
  // A bonus of -5 is treated as 0, both on the label and in the payout, so the player still gets
  // the full 1000.
  for (const Case& c : {Case{"30", 30, 1.3 * kGrant}, Case{"-5", 0, kGrant}}) {
    SCOPED_TRACE(c.remoteBonus);
    PopupGame game(std::string(R"({"offline_income_limit_enabled": true, "offline_income_ad_bonus_percent": )") +
                   c.remoteBonus + "}");
    ASSERT_TRUE(game.Boot());
    const PendingOfflineIncomeData record = Record(8, 10, 8);
    // The record is saved as well as shown, because the check further down that it was cleared
    // would prove nothing if it had never been on disk.
    ASSERT_TRUE(Services::SavePendingOfflineIncome(game.Files(), record));
    game.Popup().Show(record);
    EXPECT_EQ(game.Text("AdButton/Label"), loc::GetText("Popup.OfflineIncome.Button.AdBonus", c.shownPercent));
    const double balance = game.Wallet().BalanceValue();
    game.Popup().OnAdComplete();
    game.Popup().OnAdComplete();  // a repeated reward finds nothing to pay
    EXPECT_NEAR(game.Wallet().BalanceValue() - balance, c.credited, 1e-9);
    EXPECT_FALSE(game.Popup().IsShown());
    EXPECT_FALSE(game.Pending().HasPendingIncome);
    const auto actions = game.Events("offline_income_popup_action");
    // Two reward callbacks leave one logged action, so the repeat is not counted in analytics
    // either.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["action"], "ad_rewarded");
    EXPECT_EQ(actions[0]["bonus_percent"], c.shownPercent);
  }
}

// Limit on, a salon bought, ten hours away: the popup opens at the limit, and its take or its ad
// pays the grant once.
TEST(OfflineIncomePopupTest, TenHoursAwayOpenTheLimitReachedPopupWhoseButtonsPayTheGrantOnce) {
  struct Case {
    const char* name;
    bool ad;
    double multiplier;
  };
  // The configuration names no bonus here, so 1.3 rests on the default of 30 percent.
  for (const Case& c : {Case{"take", false, 1}, Case{"ad watched to the end", true, 1.3}}) {
    SCOPED_TRACE(c.name);
    PopupGame game(R"({"offline_income_limit_enabled": true})");
    ASSERT_TRUE(game.Boot());
    game.BuyBusiness();
    ASSERT_TRUE(game.Restart(36000));
    ASSERT_TRUE(game.Popup().IsShown());
    EXPECT_EQ(game.Text("TimeText"), loc::GetText("Popup.OfflineIncome.LimitReached", Duration(8)));
    // Copied before a button is pressed, since taking the grant clears the saved record.
    const PendingOfflineIncomeData pending = game.Pending();
    ASSERT_TRUE(pending.HasPendingIncome);
    ASSERT_GT(pending.Income, 0);
    const double balance = game.Wallet().BalanceValue();
    if (c.ad) {
      ASSERT_TRUE(game.h.Click(std::string(kPanel) + "AdButton")) << game.h.LastError();
      // One second more than the ad lasts, so that Close ends an ad watched in full.
      game.h.Play(16);
      ASSERT_TRUE(game.h.Click("AdOverlayCanvas/Close")) << game.h.LastError();
    } else {
      ASSERT_TRUE(game.h.Click(std::string(kPanel) + "TakeButton")) << game.h.LastError();
    }
    const double paid = game.Wallet().BalanceValue() - balance;
    EXPECT_NEAR(paid, c.multiplier * pending.Income, 1e-6 * pending.Income);
    EXPECT_FALSE(game.Popup().IsShown());
    EXPECT_FALSE(game.Pending().HasPendingIncome);

    // Paid once: a second away adds only its own second of income.
    ASSERT_TRUE(game.Restart(1));
    EXPECT_FALSE(game.Popup().IsShown());
    EXPECT_FALSE(game.Pending().HasPendingIncome);
    EXPECT_NEAR(game.Wallet().BalanceValue() - balance, paid, 1);
  }
}

TEST(OfflineIncomePopupTest, AClosedGrantWaitsAcrossARestartAndMergesTheNextAbsence) {
  PopupGame game(R"({"offline_income_limit_enabled": true})");
  ASSERT_TRUE(game.Boot());
  game.BuyBusiness();
  ASSERT_TRUE(game.Restart(5 * 3600));
  ASSERT_TRUE(game.Popup().IsShown());  // five hours pass the delay of three
  // Five hours are below the cap, so the text is the progress form ending in the cap.
  EXPECT_EQ(game.Text("TimeText").find(" / " + Duration(8)) != std::string::npos, true);
  const double firstIncome = game.Pending().Income;
  const double balance = game.Wallet().BalanceValue();
  ASSERT_TRUE(game.h.Click(std::string(kPanel) + "CloseButton")) << game.h.LastError();
  EXPECT_FALSE(game.Popup().IsShown());
  EXPECT_TRUE(game.Pending().HasPendingIncome);

  ASSERT_TRUE(game.Restart(5 * 3600));
  ASSERT_TRUE(game.Popup().IsShown());
  const PendingOfflineIncomeData merged = game.Pending();
  // The two absences make 10 hours, but the merged grant stops at 8.
  EXPECT_NEAR(merged.PaidOfflineHours, 8, 0.01);
  EXPECT_GT(merged.Income, firstIncome);
  EXPECT_EQ(game.Text("TimeText"), loc::GetText("Popup.OfflineIncome.LimitReached", Duration(8)));
  // Exact equality: neither closing the popup nor the second return may credit anything.
  EXPECT_EQ(game.Wallet().BalanceValue(), balance);
  ASSERT_TRUE(game.h.Click(std::string(kPanel) + "TakeButton")) << game.h.LastError();
  EXPECT_NEAR(game.Wallet().BalanceValue() - balance, merged.Income, 1e-6 * merged.Income);
  const auto actions = game.Events("offline_income_popup_action");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]["action"], "close");
  EXPECT_EQ(actions[1]["action"], "take");
}

}  // namespace
