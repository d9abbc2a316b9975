// The floating balance labels in the real game: which spawn point a label takes, its text, colour
// and flight, the pool that grows for a burst, and the changes that show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/format/format_utility.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/balance_popups/balance_popup.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui.h"
#include "tests/support/harness.h"

namespace {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// Starts the whole game for each test, on the businesses tab with no label in flight, so the
// labels a test counts are its own.
struct BalancePopupsTest : ::testing::Test {
  testsupport::GameHarness h;

  void SetUp() override {
    // A failed assertion here ends SetUp, and the test body is then skipped.
    ASSERT_TRUE(h.BootToMain());
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
    h.Play(3);  // the labels of the boot's own changes land
  }
  BalancePopupController& Controller() { return *h.FindObjectOfType<BalancePopupController>(); }
  BalancePopupPool& Pool() { return *h.FindObjectOfType<BalancePopupPool>(); }
  // Fires only the signal that a balance has changed, by a signed amount: positive for a credit,
  // negative for a debit. The labels react to it before the next frame, so tests can look at them
  // right away.
  static void Change(double amount) {
    SignalBus<SignalArgs<double>>::Fire(SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE_PLAIN, SignalArgs<double>(amount));
  }
  // The labels in flight, in the order they were taken from the pool.
  std::vector<BalancePopup*> Flying() {
    // Labels are children of the pool object and are told apart by their active state: active ones
    // fly, inactive ones wait to be used again.
    std::vector<BalancePopup*> out;
    for (const auto& child : Pool().gameObject().children())
      if (child->activeSelf()) out.push_back(child->GetComponent<BalancePopup>());
    return out;
  }
  engine::Vector3 Point(const std::string& name) { return h.Find("BalancePopupsCanvas/" + name)->transform().position(); }
};

TEST_F(BalancePopupsTest, FourCreditsUseTheThreeSpawnPointsThenTheFirstAgain) {
  // No frame runs between the four changes, so no spawn point becomes free. The fourth finds all
  // three busy and starts again at the first.
  for (int i = 0; i < 4; ++i) Change(100);
  const std::vector<BalancePopup*> labels = Flying();
  ASSERT_EQ(labels.size(), 4u);
  const char* expected[] = {"SpawnPoint0", "SpawnPoint1", "SpawnPoint2", "SpawnPoint0"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(labels[i]->transform().position(), Point(expected[i])) << i;
  EXPECT_TRUE(Controller().IsSpawnPointBusy(0) && Controller().IsSpawnPointBusy(1) && Controller().IsSpawnPointBusy(2));
  h.Play(3);
  EXPECT_TRUE(Flying().empty());
  EXPECT_FALSE(Controller().IsSpawnPointBusy(0) || Controller().IsSpawnPointBusy(1) || Controller().IsSpawnPointBusy(2));
}

TEST_F(BalancePopupsTest, ACreditRisesIntoTheBalanceAndADebitFliesOutOfIt) {
  const auto config = engine::Resources::Load<ScriptableBalancePopup>("UI/BalancePopup");
  ASSERT_TRUE(config);
  // `from` and `to` name the points of the flight. A credit holds at its spawn point before it
  // moves, so its arrival adds the hold time; a debit leaves at once.
  struct Case {
    double amount;
    std::string text;
    engine::Color color;
    const char* from;
    const char* to;
    float arrives;  // seconds after the change
  };
  // The plus sign of a credit is put in front of the formatted amount, while a debit shows the
  // formatter's own text for a negative number.
  const std::string metric = Extensions::FormatUtility::FormatWithMetricSuffix(1500.0, "N2", "$");
  const Case cases[] = {{1500, "+" + metric, config->PositiveColor.ToColor(), "SpawnPoint0", "BalancePoint",
                         config->IncomeHoldTimeDuration + config->IncomeMoveDuration},
                        {-1500, Extensions::FormatUtility::FormatWithMetricSuffix(-1500.0, "N2", "$"),
                         config->NegativeColor.ToColor(), "BalancePoint", "SpawnPoint0", config->OutcomeMoveDuration}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Change(c.amount);
    ASSERT_EQ(Flying().size(), 1u);
    BalancePopup& label = *Flying()[0];
    const ui::Text& text = *label.gameObject().GetComponentInChildren<ui::Text>();
    EXPECT_EQ(text.text(), c.text);
    EXPECT_EQ(text.color(), c.color);
    EXPECT_EQ(label.transform().position(), Point(c.from));
    // Just before it lands (a credit returns to the pool as it lands), it is almost there.
    h.Play(c.arrives - 0.05f);
    const engine::Vector3 at = label.transform().position(), from = Point(c.from), to = Point(c.to);
    // Measured in the plane of the screen, without z. With 0.05 s left, less than a tenth of the
    // way may remain.
    const auto distance = [](engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude(); };
    EXPECT_LT(distance(to, at), 0.1f * distance(to, from));
    // Lets the label finish and its spawn point become free; the next case expects a single label
    // and uses SpawnPoint0 again.
    h.Play(2);
    EXPECT_TRUE(Flying().empty());
  }
}

TEST_F(BalancePopupsTest, TheTwentySixthLabelIsCreatedAndAllComeBackToThePool) {
  EXPECT_EQ(Pool().CreatedCount(), 25u);
  // All 26 are needed at the same moment, one more than the 25 the pool already holds, so it must
  // create one.
  for (int i = 0; i < 26; ++i) Change(10);
  EXPECT_EQ(Flying().size(), 26u);
  EXPECT_EQ(Pool().CreatedCount(), 26u);
  h.Play(3);
  // The extra label is kept too: the pool stays at 26 after the burst instead of shrinking to 25.
  EXPECT_EQ(Pool().IdleCount(), 26u);
}

TEST_F(BalancePopupsTest, AChangeOfZeroOrOnTheTapScreenShowsNothing) {
  Change(0);
  EXPECT_TRUE(Flying().empty());
  // The same kind of credit that shows a label on the businesses tab must show none here.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/IncomeTab")) << h.LastError();
  Change(100);
  EXPECT_TRUE(Flying().empty());
}

}  // namespace
