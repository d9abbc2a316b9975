/*
 * Exercises input fields, toggle groups and sliders, both through their setters and through the
 * clicks, taps, typing and pointer moves of the event system. Each test places controls on the
 * canvas made in SetUp and records listener calls in a counter or a log, so it can check both the
 * resulting value and which events were raised in what order. Event system calls that are refused
 * return false and put the reason in a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

struct ControlsFixture : UiFixture {
  // Borrowed pointer, set again by SetUp for each test.
  GameObject* canvas = nullptr;
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it has to be called explicitly, and before
    // the canvas is built on top of it.
    UiFixture::SetUp();
    canvas = &MakeCanvas("Canvas");
  }
  // Builds a field whose image gives the pointer something to hit, with two child texts: one shows
  // the content, the other the placeholder. Both are linked by pointer and live on their own child
  // objects.
  InputField& MakeField(const std::string& name, Rect r) {
    GameObject& g = ImageBox(*canvas, name, r).gameObject();
    InputField& f = g.AddComponent<InputField>();
    f.textComponent = &Box(g, "Text", {0, 0, r.width, r.height}).AddComponent<Text>();
    Text& placeholder = Box(g, "Placeholder", {0, 0, r.width, r.height}).AddComponent<Text>();
    placeholder.SetText("Name…");
    f.placeholder = &placeholder;
    return f;
  }
};

TEST_F(ControlsFixture, CharacterLimitCountsCharactersNotBytes) {
  InputField& f = MakeField("Name", {0, 0, 400, 100});
  std::vector<std::string> changes;
  f.onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
  f.SetCharacterLimit(5);
  // Setting too long a text cuts it to the first five characters, which are six bytes here because
  // é takes two.
  f.SetText("héllo wörld");
  EXPECT_EQ(f.text(), "héllo");
  f.SetCaretPosition(5);
  f.AppendText("ü");  // full: refused
  EXPECT_EQ(f.text(), "héllo");
  f.Backspace();
  EXPECT_EQ(f.text(), "héll");
  f.AppendText("€€");  // one fits
  EXPECT_EQ(f.text(), "héll€");
  // The caret counts characters too: 5, although the text is eight bytes long.
  EXPECT_EQ(f.caretPosition(), 5);
  f.SetCaretPosition(1);
  f.AppendText("x");  // typing into the middle of a full field doesn't push the end out
  EXPECT_EQ(f.text(), "héll€");
  f.SetCaretPosition(2);
  f.Backspace();  // the two-byte é
  EXPECT_EQ(f.text(), "hll€");
  // Refused input raises no event, so the two rejected appends leave no entry among the four.
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "héll€", "hll€"}));
  EXPECT_EQ(f.textComponent->text(), "hll€");
}

TEST_F(ControlsFixture, IntegerContentKeepsDigitsAndOneLeadingMinus) {
  InputField& f = MakeField("Amount", {0, 0, 400, 100});
  f.SetContentType(ContentType::IntegerNumber);
  // Unwanted characters are dropped one by one rather than the whole text being refused, so "1.5"
  // becomes "15". A lone minus is kept, and digits outside ASCII are dropped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"123", "123"}, {"-42", "-42"}, {"4-2", "42"}, {"--7", "-7"},  {"12a3", "123"},
      {"-", "-"},     {" 5 ", "5"},   {"١٢", ""},     {"1.5", "15"}, {"+3", "3"},
  };
  for (const auto& [in, out] : cases) {
    f.SetText(in);
    EXPECT_EQ(f.text(), out) << in;
  }
  f.SetText("12");
  f.SetCaretPosition(0);
  f.AppendText("-");  // a minus at the front is fine
  EXPECT_EQ(f.text(), "-12");
  f.SetCaretPosition(2);
  f.AppendText("-");  // anywhere else it is dropped
  EXPECT_EQ(f.text(), "-12");
}

TEST_F(ControlsFixture, SetTextNotifiesAndTheValidationHookRunsFirst) {
  InputField& f = MakeField("Name", {0, 0, 400, 100});
  int changes = 0;
  f.onValueChanged.AddListener([&](std::string) { ++changes; });
  f.SetText("Acme");
  f.SetText("Acme");  // unchanged: no event
  EXPECT_EQ(changes, 1);
  f.SetTextWithoutNotify("Quiet");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.text(), "Quiet");
  // The hook returns the text to store. Handing back the current text turns the proposal into no
  // change, so the refusal raises no event either.
  f.SetValidation([&](const std::string& proposed) {
    return proposed.find('!') == std::string::npos ? proposed : f.text();  // refuse any '!'
  });
  f.SetText("Bad!");
  EXPECT_EQ(f.text(), "Quiet");
  EXPECT_EQ(changes, 1);
  f.SetText("");
  // The placeholder's enabled state follows whether the field is empty.
  EXPECT_TRUE(f.placeholder->enabled());
  f.SetText("x");
  EXPECT_FALSE(f.placeholder->enabled());
}

TEST_F(ControlsFixture, TypingSubmittingAndEndingTheEditThroughTheEventSystem) {
  InputField& f = MakeField("Name", {100, 100, 400, 100});
  // Gives the later tap at (540, 1200) a graphic to land on that isn't a control.
  ImageBox(*canvas, "Background", {0, 1000, 1080, 500});
  f.SetText("Old");
  std::vector<std::string> log;
  f.onSubmit.AddListener([&](std::string s) { log.push_back("submit " + s); });
  f.onEndEdit.AddListener([&](std::string s) { log.push_back("end " + s); });
  engine->Frame(0.016);

  std::string why;
  ASSERT_TRUE(events->ClickObject(f.gameObject(), why)) << why;
  EXPECT_TRUE(f.isFocused());
  EXPECT_EQ(events->currentSelectedGameObject(), &f.gameObject());
  events->TypeText("Neü");  // replaces the selected old text
  // Removes the whole ü, leaving "Ne" for the w.
  events->Backspace();
  events->TypeText("w");
  EXPECT_EQ(f.text(), "New");
  events->Submit();
  // Submitting raises submit first, then ends the edit and drops the focus, so the text typed next
  // goes nowhere.
  EXPECT_EQ(log, (std::vector<std::string>{"submit New", "end New"}));
  EXPECT_FALSE(f.isFocused());
  events->TypeText("ignored");
  EXPECT_EQ(f.text(), "New");

  ASSERT_TRUE(events->ClickObject(f.gameObject(), why));  // tapping it again resumes editing
  EXPECT_TRUE(f.isFocused());
  events->TapAt({540, 1200});  // a tap on a plain area deselects: the edit ends
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(log.back(), "end New");
  // Deselecting added one end entry and no submit.
  EXPECT_EQ(log.size(), 3u);

  // Does the whole round in one call: it replaces "New" and ends the edit.
  ASSERT_TRUE(events->TypeInto(f.gameObject(), "Gildmoor", why)) << why;
  EXPECT_EQ(f.text(), "Gildmoor");
  EXPECT_EQ(log.back(), "end Gildmoor");
  f.SetInteractable(false);
  EXPECT_FALSE(events->TypeInto(f.gameObject(), "x", why));
  EXPECT_EQ(why, "not interactable");
}

TEST_F(ControlsFixture, ToggleGroupKeepsOneOn) {
  GameObject& groupObject = Box(*canvas, "Tabs", {0, 0, 1080, 200});
  ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    GameObject& g = ImageBox(groupObject, "Tab" + std::to_string(i), {i * 300.0f, 0, 200, 200}).gameObject();
    Toggle& t = g.AddComponent<Toggle>();
    t.graphic = &ImageBox(g, "Check", {0, 0, 50, 50});
    t.SetGroup(&group);
    // The index is captured by value because the loop variable is gone by the time the listener
    // runs.
    t.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(&t);
  }
  engine->Frame(0.016);  // the group's Start turns the first one on
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[0]->graphic->enabled());
  EXPECT_FALSE(toggles[1]->graphic->enabled());

  std::string why;
  log.clear();
  ASSERT_TRUE(events->ClickObject(toggles[1]->gameObject(), why)) << why;
  // The old toggle goes off before the new one comes on, so listeners don't see two on at once.
  EXPECT_EQ(log, (std::vector<std::string>{"0 off", "1 on"}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
  ASSERT_TRUE(events->ClickObject(toggles[1]->gameObject(), why));  // can't switch the last one off
  EXPECT_TRUE(toggles[1]->isOn());
  // The refused click raised no events either.
  EXPECT_EQ(log.size(), 2u);

  group.allowSwitchOff = true;
  ASSERT_TRUE(events->ClickObject(toggles[1]->gameObject(), why));
  EXPECT_FALSE(group.AnyTogglesOn());
  // Switched on silently, this toggle is still part of the group, so turning on toggle 0 has to
  // switch it off again.
  toggles[2]->SetIsOnWithoutNotify(true);
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
  EXPECT_EQ(log.back(), "0 on");

  toggles[2]->SetInteractable(false);
  EXPECT_FALSE(events->ClickObject(toggles[2]->gameObject(), why));
  EXPECT_EQ(why, "not interactable");
  EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(ControlsFixture, SliderClampsRoundsAndFollowsThePointer) {
  GameObject& g = ImageBox(*canvas, "Volume", {100, 100, 1000, 50}).gameObject();
  Slider& s = g.AddComponent<Slider>();
  GameObject& fill = Box(g, "Fill", {0, 0, 0, 0});
  s.fillRect = fill.rectTransform();
  s.SetMaxValue(10);
  int changes = 0;
  s.onValueChanged.AddListener([&](float) { ++changes; });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    bool whole;
    float in, out;
  };
  // NaN falls to 0, the bottom of the range, instead of being stored or leaving the previous 3.6.
  // Whole numbers round halves to even, so 2.5 gives 2, not 3.
  const std::vector<Case> cases = {
      {false, -5, 0}, {false, 15, 10}, {false, 3.6f, 3.6f}, {false, nan, 0},
      {true, 3.6f, 4}, {true, 2.5f, 2}, {true, 9.7f, 10},   {true, -1, 0},
  };
  for (const Case& c : cases) {
    s.SetWholeNumbers(c.whole);
    s.SetValue(c.in);
    EXPECT_FLOAT_EQ(s.value(), c.out) << c.in;
  }
  s.SetWholeNumbers(false);
  s.SetValue(5);
  // The case loop raised events of its own, so the count restarts before the unchanged value is
  // set.
  changes = 0;
  s.SetValue(5);
  EXPECT_EQ(changes, 0);
  // The fill's right anchor is the value's share of the range: 5 of 10.
  EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax.x, 0.5f);

  events->PointerDown({350, 125});  // a quarter along: the value jumps there
  // The slider spans x 100 to 1100, so (350 - 100) / 1000 = 0.25 of the range.
  EXPECT_FLOAT_EQ(s.value(), 2.5f);
  events->PointerMove({355, 125});  // drags from the first movement
  events->PointerMove({850, 125});
  events->PointerUp({850, 125});
  // The value follows the pointer's position, not the distance dragged: x 850 is 0.75 of the
  // width.
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax.x, 0.75f);
  s.SetMinValue(8);
  // Raising the minimum above the current 7.5 pulls the value up with it.
  EXPECT_FLOAT_EQ(s.value(), 8);
}

}  // namespace
}  // namespace uitest
