// The debug cheat window: absent with the shipped data; with its setting on, the tap sequence and
// the access code open its controls, whose cheats act through the wallet's signals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/debug/cheat_window.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui.h"
#include "tests/support/harness.h"

namespace {

using GameDebug::CheatWindowController;
constexpr const char* kPanel = "CheatCanvas/CheatWindow/Panel/";

// A copy of the game's data with the cheats switched on.
struct CheatData {
  testsupport::TempDir dir;
  // Built from dir, so it has to be declared after it: members are initialised in declaration
  // order.
  std::string path = dir / "data";
  CheatData() {
    std::filesystem::copy(GM_SOURCE_DIR "/data", path, std::filesystem::copy_options::recursive);
    // Opening for output truncates the copied settings file, and the temporary stream closes at
    // the end of the statement, so the text is on disk before a harness boots on this folder.
    std::ofstream(path + "/resources/Configs/CheatSettings.json")
        << R"({"CheatsEnabled": true, "AccessCode": "6293", "MaxCodeAttempts": 5})";
  }
};

// data stands before h because h's options read data.path while the fixture is being constructed.
// Destruction runs in reverse, so the harness goes first and the folder outlives it.
struct CheatGame : ::testing::Test {
  CheatData data;
  testsupport::GameHarness h{testsupport::HarnessOptions{.dataDir = data.path}};

  void SetUp() override { ASSERT_TRUE(h.BootToMain()); }
  // Looked up afresh on each call and dereferenced unchecked, so it needs a booted scene with the
  // cheats on. With the shipped settings the same lookup gives null.
  CheatWindowController& Window() { return *h.FindObjectOfType<CheatWindowController>(); }
  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  // A failed ASSERT returns from this helper alone. The test is marked as failed but carries on
  // with its next statement.
  void Tap(int button) { ASSERT_TRUE(h.Click("CheatCanvas/SecretButton" + std::to_string(button))) << h.LastError(); }
  void TapSequence() {
    // Button indices in the order that opens the window. The pause test below taps the same 0, 2,
    // 1 one by one.
    for (int button : {0, 2, 1}) Tap(button);
  }
  // True means that the code was typed and the button clicked, not that the code was accepted;
  // callers check IsUnlocked for that. If typing fails, the click is skipped.
  bool EnterCode(const std::string& code) {
    return h.Type(std::string(kPanel) + "CodeField", code) && h.Click(std::string(kPanel) + "ConfirmButton");
  }
};

// A plain TEST without the fixture, so the harness runs on its default options and not on the
// CheatData copy.
TEST(CheatWindowShipped, TheShippedDataHaveNoCheats) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  EXPECT_EQ(h.Find("CheatCanvas"), nullptr);
  EXPECT_EQ(h.FindObjectOfType<CheatWindowController>(), nullptr);
  EXPECT_EQ(h.FindObjectOfType<GameDebug::CheatButtonsSequenceController>(), nullptr);
}

TEST_F(CheatGame, TheSequenceAndACodeWithBlanksOpenTheControlsWhoseMoneyCheatPaysOneHundredMillion) {
  EXPECT_FALSE(Window().IsOpen());
  TapSequence();
  ASSERT_TRUE(Window().IsOpen());
  EXPECT_FALSE(Window().IsUnlocked());
  // Blanks around the code are ignored, but one inside it is not: the next test has "62 93"
  // refused.
  ASSERT_TRUE(EnterCode("  6293 ")) << h.LastError();
  ASSERT_TRUE(Window().IsUnlocked());
  const double balance = Wallet().BalanceValue();
  ASSERT_TRUE(h.Click(std::string(kPanel) + "CheatButtons/MoneyButton")) << h.LastError();
  // Compares the difference, so the starting balance does not matter. Whole numbers of this size
  // are exact in a double, which lets EXPECT_EQ be used.
  EXPECT_EQ(Wallet().BalanceValue() - balance, 100000000);

  const int tickets = Wallet().Tickets();
  ASSERT_TRUE(h.Click(std::string(kPanel) + "CheatButtons/TicketsButton")) << h.LastError();
  EXPECT_EQ(Wallet().Tickets(), tickets + 5);
  EXPECT_EQ(h.Component<ui::Text>(std::string(kPanel) + "TicketsText")->text(), std::to_string(tickets + 5));

  ASSERT_TRUE(h.Click(std::string(kPanel) + "CheatButtons/ResetBalanceButton")) << h.LastError();
  EXPECT_EQ(Wallet().BalanceValue(), 0);
  EXPECT_EQ(h.Component<ui::Text>(std::string(kPanel) + "BalanceText")->text(), "$0.00");

  // Closing hides the controls: the code is asked again.
  ASSERT_TRUE(h.Click(std::string(kPanel) + "CloseButton")) << h.LastError();
  TapSequence();
  EXPECT_TRUE(Window().IsOpen());
  EXPECT_FALSE(Window().IsUnlocked());
}

TEST_F(CheatGame, OtherCodesOnlyEmptyTheFieldAndTheSixthAttemptIsRefused) {
  TapSequence();
  // Four of the five attempts allowed by MaxCodeAttempts. The empty entry has to count as one of
  // them, otherwise "1234" below would be the fourth and would leave the window open.
  for (const char* wrong : {"6294", "62 93", "", "0000"}) {
    ASSERT_TRUE(EnterCode(wrong)) << h.LastError();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_FALSE(Window().IsUnlocked());
    EXPECT_EQ(h.Component<ui::InputField>(std::string(kPanel) + "CodeField")->text(), "");
  }
  ASSERT_TRUE(EnterCode("1234")) << h.LastError();  // the fifth wrong code shuts the window
  EXPECT_FALSE(Window().IsOpen());
  EXPECT_TRUE(Window().IsLockedOut());
  TapSequence();
  EXPECT_FALSE(Window().IsOpen());
  // Calls the controller directly, past the buttons: the lock-out must hold in Open itself and not
  // just in the tap sequence.
  Window().Open();
  Window().TryUnlockCheats();
  EXPECT_FALSE(Window().IsOpen());
}

TEST_F(CheatGame, APauseLongerThanTheTimeOutStartsTheSequenceAgain) {
  Tap(0);
  Tap(2);
  h.Play(5);  // longer than the time-out of four seconds
  Tap(1);
  // The taps 0, 2, 1 did come in the right order, so the pause alone accounts for the window
  // staying closed.
  EXPECT_FALSE(Window().IsOpen());
  Tap(2);  // not the first entry: nothing under way
  Tap(1);
  EXPECT_FALSE(Window().IsOpen());
  Tap(0);
  h.Play(5);
  Tap(0);  // after the pause, the first entry starts a new attempt
  Tap(2);
  Tap(1);
  EXPECT_TRUE(Window().IsOpen());
}

// The sequence's configuration faults, each logged and disabling the controller.
TEST(CheatSequenceConfig, EachFaultIsLoggedAndDisablesTheController) {
  // The engine keeps time by this clock through a pointer, so the clock is declared first and
  // destroyed last.
  engine::ManualClock clock;
  engine::Engine engine(engine::EngineConfig{.clock = &clock});
  engine.Scenes().Register("S", [](engine::Scene&) {});
  engine.Scenes().LoadSceneAsync("S");
  // The load is asynchronous: a frame has to run before the active scene can be fetched and
  // dereferenced below.
  engine.Frame(0);
  engine::Scene& scene = *engine.Scenes().GetActiveScene();
  auto& window = scene.CreateGameObject("Window").AddComponent<CheatWindowController>();
  auto& b0 = scene.CreateGameObject("B0").AddComponent<ui::Button>();
  auto& b1 = scene.CreateGameObject("B1").AddComponent<ui::Button>();
  struct Case {
    bool window;
    int buttons;  // 2: both, 1: the second missing, 0: none
    std::vector<int> sequence;
    const char* error;  // null: valid
  };
  const std::string prefix = "CheatButtonsSequenceController: ";
  // Each faulty row breaks one thing and keeps the rest valid, so the expected message can have
  // one cause. With two buttons the valid indices are 0 and 1, hence {0, 2} fails at position 1,
  // counted from zero. The last row shows that a sequence may repeat a button and be longer than
  // the button array.
  const Case cases[] = {
      {false, 2, {0, 1}, "не назначен контроллер чит-окна."},
      {true, 0, {0, 1}, "не назначены секретные кнопки."},
      {true, 1, {0, 1}, "кнопка с индексом 1 не назначена."},
      {true, 2, {}, "последовательность не заполнена."},
      {true, 2, {0, 2}, "индекс 2 в позиции 1 выходит за границы массива кнопок."},
      {true, 2, {1, 0, 1}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error ? c.error : "valid");
    // A new capture for each case, so an error logged by an earlier row cannot satisfy this one.
    engine::LogCapture logs;
    const engine::Prefab prefab{"Sequence", [](engine::GameObject& root) {
                                  root.AddComponent<GameDebug::CheatButtonsSequenceController>();
                                }};
    engine::GameObject& go = engine.Instantiate(prefab, scene, false);  // set up before it wakes
    auto& sequence = *go.GetComponent<GameDebug::CheatButtonsSequenceController>();
    if (c.window) sequence._cheatWindowController = &window;
    if (c.buttons == 2) sequence._secretButtons = {&b0, &b1};
    if (c.buttons == 1) sequence._secretButtons = {&b0, nullptr};
    sequence._unlockSequence = c.sequence;
    // The fields must be filled in by now, as waking is when the controller checks them and
    // disables itself on a fault.
    engine.Awaken(go);
    EXPECT_EQ(sequence.enabled(), c.error == nullptr);
    if (c.error) {
      EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, prefix + c.error));
    }
    engine.Destroy(&go);
    engine.Frame(0);
  }
}

}  // namespace
