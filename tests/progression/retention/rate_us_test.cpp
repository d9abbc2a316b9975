// The rate-us prompt through the real main scene: a single change at the threshold opens it, a
// lower star multiplies the threshold, the highest opens the store page and ends it for good.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/engine/application.h"
#include "progression/rate_us/rate_us_popup.h"
#include "tests/support/harness.h"

namespace {

using namespace SignalBusLogic;

// The tests read the popup straight after this call with no frame run between, so they count on
// the listeners having done their work by the time Fire returns.
void Move(double amount) {
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
}

// A harness whose fresh save folder lets the prompt open.
testsupport::HarnessOptions Prompting() { return {.rateUsPrompt = true}; }

nlohmann::json Saved(const testsupport::GameHarness& h) {
  std::ifstream in(h.SaveFile("RateUsData.json"));
  // The last argument turns parse exceptions off: a missing or malformed file gives a discarded
  // value here instead of throwing.
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(RateUs, ASingleChangeAtTheThresholdOpensIt) {
  // The size of one movement counts, not its sign or the running sum: minus 1'000'000 opens the
  // prompt, while two halves of 500'000 do not, though they add up to the same million. Each case
  // gets a game of its own, so no earlier change carries over.
  struct Case {
    std::vector<double> changes;
    bool opens;
  } cases[] = {{{1'000'000}, true}, {{-1'000'000}, true}, {{500'000, 500'000}, false}, {{999'999.99}, false}};
  for (const Case& c : cases) {
    testsupport::GameHarness h(Prompting());
    ASSERT_TRUE(h.BootToMain());
    auto* popup = h.FindObjectOfType<Popups::RateUsPopup>();
    ASSERT_FALSE(popup->IsOpen());
    for (double change : c.changes) Move(change);
    EXPECT_EQ(popup->IsOpen(), c.opens) << c.changes.front();
  }
}

TEST(RateUs, ALowerStarMultipliesTheThreshold) {
  testsupport::GameHarness h(Prompting());
  ASSERT_TRUE(h.BootToMain());
  auto* popup = h.FindObjectOfType<Popups::RateUsPopup>();
  Move(1'000'000);
  ASSERT_TRUE(h.Click("RateUsCanvas/RateUsPopup/Panel/Stars/Star4")) << h.LastError();
  EXPECT_EQ(h.Component<ui::Text>("RateUsCanvas/RateUsPopup/Panel/Header")->text(), "Thank you!");
  ASSERT_TRUE(h.Click("RateUsCanvas/RateUsPopup/Panel/RateButton")) << h.LastError();
  EXPECT_FALSE(popup->IsOpen());
  // The factor for four stars is five: 1'000'000 becomes 5'000'000 on disk. The moves below check
  // that the running popup goes by it too, shut at the old threshold and open at exactly the new
  // one.
  EXPECT_DOUBLE_EQ(Saved(h)["Money"].get<double>(), 5'000'000);
  Move(1'000'000);
  EXPECT_FALSE(popup->IsOpen());
  Move(5'000'000);
  EXPECT_TRUE(popup->IsOpen());
}

TEST(RateUs, TheHighestStarOpensTheStorePageAndEndsItForGood) {
  testsupport::GameHarness h(Prompting());
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  ASSERT_TRUE(h.BootToMain());
  Move(2'000'000);
  ASSERT_TRUE(h.Click("RateUsCanvas/RateUsPopup/Panel/Stars/Star5")) << h.LastError();
  EXPECT_EQ(h.Component<ui::Text>("RateUsCanvas/RateUsPopup/Panel/Header")->text(), "Wonderful!");
  ASSERT_TRUE(h.Click("RateUsCanvas/RateUsPopup/Panel/RateButton")) << h.LastError();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.gildmoor.game");
  EXPECT_EQ(Saved(h)["CanBeEnabled"], false);
  ASSERT_TRUE(h.Restart());
  // Far above a threshold raised fivefold, so a prompt that stays shut here is held by the saved
  // CanBeEnabled and not by the amount.
  Move(1e12);
  EXPECT_FALSE(h.FindObjectOfType<Popups::RateUsPopup>()->IsOpen());
  engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
