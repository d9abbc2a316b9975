/*
 * Checks event listener lists, rich text parsing, text measuring and collecting, and animator
 * triggers. The event tests change or destroy the list from inside a running Invoke, where the
 * rules on who is still called matter most. The text tests go from the bare parser, which turns
 * markup into runs of text, colour and weight, to components that add their tint, group alpha and
 * size estimates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

TEST(UiEvent, ListenersChangedDuringInvokeAffectOnlyLaterInvokes) {
  Event<int> e;
  std::vector<std::string> calls;
  // Zero stands for no listener, which is also what adding a null one returns. The first listener
  // relies on this to add its extra listener just once.
  int second = 0, added = 0;
  e.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    e.RemoveListener(second);  // removed before its turn: skipped now
    if (added == 0) added = e.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = e.AddListener([&](int) { calls.push_back("second"); });
  // Declared ahead of the call so the lambda can capture it; the id is filled in before any Invoke
  // runs.
  int selfId = 0;
  selfId = e.AddListener([&](int v) {
    calls.push_back("self " + std::to_string(v));
    e.RemoveListener(selfId);
  });
  e.Invoke(1);
  // The removed listener is skipped, the one added during this call has to wait for the next, and
  // the one removing itself still finishes its turn.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self 1"}));
  calls.clear();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
  // An id that is already gone gives false.
  EXPECT_FALSE(e.RemoveListener(selfId));
  EXPECT_EQ(e.AddListener(nullptr), 0);
}

TEST(UiEvent, RemoveAllDuringInvokeStopsTheRestAndAThrowingListenerIsLogged) {
  LogCapture logs;
  Event<> e;
  int after = 0;
  // The exception is caught per listener: the next one still runs, as the emptied list shows, and
  // the message ends up in the error log.
  e.AddListener([] { throw std::runtime_error("boom"); });
  e.AddListener([&] { e.RemoveAllListeners(); });
  e.AddListener([&] { ++after; });
  e.Invoke();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(e.ListenerCount(), 0u);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

TEST(UiEvent, InvokeSurvivesItsOwnerBeingDestroyedByAListener) {
  auto owner = std::make_unique<Event<>>();
  int later = 0;
  // Destroys the event while its Invoke is running, so Invoke can't touch the event's own members
  // afterwards. Unlike RemoveAllListeners, destruction doesn't cancel the listeners still to come.
  owner->AddListener([&] { owner.reset(); });
  owner->AddListener([&] { ++later; });  // still called: it was in the snapshot
  owner->Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(later, 1);
}

TEST(RichText, ParsesTagsAndShowsBrokenOnesLiterally) {
  const Color white = Color::White(), red = Color::FromRgba8(255, 0, 0);
  const Color half = Color::FromRgba8(0x11, 0x22, 0x33, 0x80);
  struct Case {
    std::string in;
    std::vector<TextRun> out;
  };
  // Colours take six hex digits, or eight with alpha last, or a name, in any letter case and with
  // optional quotes. Tags that are unknown, unpaired or malformed stay in the text and don't split
  // it, so "<b>open" is one run. In "<<b>>x</b>" the first bracket is plain text, the tag after it
  // counts, and the spare ">" becomes part of the bold run.
  const std::vector<Case> cases = {
      {"", {}},
      {"plain", {{"plain", white, false}}},
      {"a<b>bold</b>c", {{"a", white, false}, {"bold", white, true}, {"c", white, false}}},
      {"<color=#FF0000>x</color>", {{"x", red, false}}},
      {"<color=#11223380>x</color>", {{"x", half, false}}},
      {"<COLOR=Red>x</color>", {{"x", red, false}}},
      {"<color=\"#ff0000\">x</color>", {{"x", red, false}}},
      {"<b><color=red>x</color>y</b>", {{"x", red, true}, {"y", white, true}}},
      {"<b>open", {{"<b>open", white, false}}},
      {"close</b>", {{"close</b>", white, false}}},
      {"<i>x</i>", {{"<i>x</i>", white, false}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", white, false}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", white, false}}},
      // Crossed tags: only the inner pair that matches counts.
      {"<b><color=red>x</b>y</color>", {{"<b>", white, false}, {"x</b>y", red, false}}},
      {"1 < 2 <b>yes</b>", {{"1 < 2 ", white, false}, {"yes", white, true}}},
      {"<<b>>x</b>", {{"<", white, false}, {">x", white, true}}},
      {"<", {{"<", white, false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.in), c.out) << c.in;
  // Just the tags the parser understands are removed, so the <i> stays visible.
  EXPECT_EQ(StripRichText("<b>Gold</b> <color=yellow>x2</color> <i>"), "Gold x2 <i>");
}

struct TextFixture : UiFixture {};

TEST_F(TextFixture, RunsCarryTintAndGroupAlphaAndRichTextCanBeOff) {
  GameObject& canvas = MakeCanvas("C");
  canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
  Text& t = Box(canvas, "T", {0, 0, 100, 100}).AddComponent<Text>();
  t.SetText("a<b>b</b>");
  t.SetColor({1, 0, 0, 0.8f});
  const std::vector<TextRun> runs = t.Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The text's own alpha 0.8 times the canvas group's 0.5.
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.4f);
  EXPECT_TRUE(runs[1].bold);
  t.richText = false;
  ASSERT_EQ(t.Runs().size(), 1u);
  EXPECT_EQ(t.Runs()[0].text, "a<b>b</b>");
  EXPECT_EQ(t.VisibleText(), "a<b>b</b>");
}

TEST_F(TextFixture, PreferredSizeEstimatesWrapAndTheMeasureHookReplacesThem) {
  GameObject& canvas = MakeCanvas("C");
  Text& t = Box(canvas, "T", {0, 0, 110, 100}).AddComponent<Text>();
  t.fontSize = 20;  // 11 px a glyph, 24 px a line
  t.SetText("<b>héllo</b>\nworld wide");
  // The longest line sets the width: "world wide" has ten glyphs. Tags don't count, and é is one
  // glyph despite its two bytes.
  EXPECT_FLOAT_EQ(t.preferredWidth(), 10 * 11.0f);
  EXPECT_FLOAT_EQ(t.preferredHeight(), 2 * 24.0f);
  // At 55 px five glyphs fit, so "world" and "wide" each take a line below "héllo".
  t.rectTransform()->sizeDelta.x = 55;  // "world wide" now wraps onto two lines
  EXPECT_FLOAT_EQ(t.preferredHeight(), 3 * 24.0f);
  // The hook is set on the class, not on this text, and replaces both estimates: the width becomes
  // the font size, 20, and the height 7.
  Text::SetMeasureFunction([](const Text& text, float) { return Vector2{static_cast<float>(text.fontSize), 7}; });
  EXPECT_FLOAT_EQ(t.preferredWidth(), 20);
  EXPECT_FLOAT_EQ(t.preferredHeight(), 7);
}

TEST_F(TextFixture, CollectTextsAndDescribe) {
  GameObject& canvas = MakeCanvas("C");
  Box(canvas, "A", {0, 0, 10, 10}).AddComponent<Text>().SetText("<b>Gold</b>");
  GameObject& hidden = Box(canvas, "Hidden", {0, 0, 10, 10});
  hidden.AddComponent<Text>().SetText("secret");
  hidden.SetActive(false);
  Text& off = Box(canvas, "Off", {0, 0, 10, 10}).AddComponent<Text>();
  off.SetText("disabled");
  off.SetEnabled(false);
  Box(canvas, "Empty", {0, 0, 10, 10}).AddComponent<Text>();
  // Tags are stripped, and inactive, disabled and empty texts are left out. Passing true brings
  // back the first two kinds, but not the empty one.
  EXPECT_EQ(CollectTexts(canvas), (std::vector<std::string>{"Gold"}));
  EXPECT_EQ(CollectTexts(canvas, true), (std::vector<std::string>{"Gold", "secret", "disabled"}));

  int clicks = 0;
  Button& b = ButtonBox(canvas, "Buy", {0, 0, 10, 10}, clicks);
  b.GetComponent<Image>()->SetSprite("Icons/Gold");
  b.SetInteractable(false);
  // Components are listed with the details that matter to a reader; the object's own name isn't
  // part of the result.
  EXPECT_EQ(DescribeElement(b.gameObject()), "Image(sprite=Icons/Gold) Button(not interactable)");
}

TEST_F(TextFixture, AnimatorTriggersAreRecordedAndConsumedByCallbacks) {
  Animator& a = MakeCanvas("Popup").AddComponent<Animator>();
  // With no callback registered, a trigger stays set until it is reset.
  a.SetTrigger("Open");
  EXPECT_TRUE(a.IsTriggerSet("Open"));
  a.ResetTrigger("Open");
  EXPECT_FALSE(a.IsTriggerSet("Open"));
  int opened = 0;
  const int id = a.OnTrigger("Open", [&] {
    ++opened;
    a.SetState("Opened");
  });
  a.SetTrigger("Open");
  EXPECT_EQ(opened, 1);
  // The callback consumed the trigger, so it needs no reset.
  EXPECT_FALSE(a.IsTriggerSet("Open"));
  EXPECT_EQ(a.state(), "Opened");
  EXPECT_TRUE(a.RemoveTriggerCallback("Open", id));
  a.SetTrigger("Open");
  EXPECT_EQ(opened, 1);
  // The record keeps every SetTrigger call, including the one that was reset and the one made
  // after the callback was removed.
  EXPECT_EQ(a.firedTriggers(), (std::vector<std::string>{"Open", "Open", "Open"}));
}

}  // namespace
}  // namespace uitest
