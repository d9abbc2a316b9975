// The small UI widgets, each alone on a test screen.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/widgets.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace uitest;
using namespace Game::UI::Components;

// Base of the widget tests: a canvas to put widgets on, and a way to let time pass in frames.
struct Widgets : UiFixture {
  GameObject* canvas = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    canvas = &MakeCanvas("Screen");
  }
  // The small tolerance keeps rounding in the summed `t` from adding a frame: one second at 0.05
  // is 20 frames. A length that is no multiple of the step is rounded up, so 0.12 s plays three
  // frames.
  void Play(float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) engine->Frame(step);
  }
};

// A carousel of `count` elements 1000 px wide in a 1000 px view, with its page dots.
struct Carousel : Widgets {
  ScrollSnap* snap = nullptr;
  Paginator* dots = nullptr;
  ScrollRect* scroll = nullptr;

  // Builds a carousel and points snap, dots and scroll at its parts, replacing those of an earlier
  // call. The earlier carousel stays on the canvas unless the test destroys it.
  void Make(int count, float limit, float snapTime = 1, float longSnapTime = 1) {
    const Prefab prefab{"Carousel", [count, limit, snapTime, longSnapTime](GameObject& root) {
                          root.rectTransform()->Place({0, 0}, {40, 800}, {1000, 300}, {0, 0});
                          root.AddComponent<Image>();
                          ScrollRect& s = root.AddComponent<ScrollRect>();
                          // With vertical movement and inertia off, a position changes only
                          // through a drag, a snap or a direct set.
                          s.vertical = false;
                          s.inertia = false;
                          GameObject& content = Box(root, "Content", {0, 0, 1000.0f * count, 300});
                          for (int i = 0; i < count; ++i) Box(content, "E" + std::to_string(i), {1000.0f * i, 0, 1000, 300});
                          s.content = content.rectTransform();
                          GameObject& row = Box(root, "Dots", {0, -60, 1000, 50});
                          Paginator& p = row.AddComponent<Paginator>();
                          p.dotsGroup = &row.AddComponent<ToggleGroup>();
                          p.dotPrefab = Prefab{"Dot", [](GameObject& d) { d.AddComponent<Toggle>(); }};
                          ScrollSnap& sn = root.AddComponent<ScrollSnap>();
                          sn.content = content.rectTransform();
                          sn.paginator = &p;
                          sn.stayOnCurrentElementLimit = limit;
                          sn.snapTime = snapTime;
                          sn.longSnapTime = longSnapTime;
                        }};
    GameObject& made = engine->Instantiate(prefab, canvas);
    snap = made.GetComponent<ScrollSnap>();
    dots = made.Find("Dots")->GetComponent<Paginator>();
    scroll = made.GetComponent<ScrollRect>();
    engine->Frame(0.02f);
    engine->Frame(0.02f);
  }
  // 0 is the first element and 1 the last, so element i rests at i / (count - 1). With five
  // elements the content can travel 4000 px and the steps are 0.25 apart.
  float Position() const { return scroll->horizontalNormalizedPosition(); }
};

TEST_F(Carousel, ADragPastTheLimitNeverSnapsBackToItsElement) {
  struct Case {
    float endsAt;
    int snapsTo;
  };
  // The drag starts from element 2 at 0.5 with a limit of 0.1. At 0.45 it has moved 0.05 and
  // stays. At 0.38 it has moved 0.12: element 2 is still nearer than element 1 (0.12 against
  // 0.13), but past the limit it is left out, so 1 wins. At 0.9 the nearest is 4, at 1.0.
  for (const Case& c : {Case{0.45f, 2}, Case{0.38f, 1}, Case{0.9f, 4}}) {
    SCOPED_TRACE(c.endsAt);
    Make(5, 0.1f);
    snap->SelectElement(2);
    PointerEventData e;
    snap->OnBeginDrag(e);
    scroll->SetHorizontalNormalizedPosition(c.endsAt);
    snap->OnEndDrag(e);
    // A little longer than the snap time of 1 s, so the movement has ended before the checks.
    Play(1.1f);
    EXPECT_EQ(snap->ClosestIndex(), c.snapsTo);
    EXPECT_NEAR(Position(), c.snapsTo * 0.25f, 1e-4);
    EXPECT_EQ(dots->SelectedDot(), c.snapsTo);
    // The next case makes its own carousel; this one must not stay on the same canvas.
    engine->Destroy(&snap->gameObject());
  }
}

TEST_F(Carousel, ADotTwoAwaySnapsOverTheLongTimeAndEndsAtTheSnapTime) {
  Make(5, 0.1f, 1, 2);
  ASSERT_EQ(dots->Dots().size(), 5u);
  EXPECT_EQ(dots->SelectedDot(), 0);
  // Switching a dot on starts the scroll as a tap on it would. It is two elements from the current
  // one, so the long time of 2 s applies.
  dots->Dots()[2]->SetIsOn(true);
  EXPECT_EQ(snap->CurrentSnapTime(), 2);
  Play(0.5f);
  EXPECT_NEAR(Position(), 0.5f * 0.5f / 2, 0.02);  // linear over the long time
  // 1.05 s have now passed. At the linear pace the position would be about 0.26, but the scroll
  // ends once the snap time of 1 s is over and lands exactly on the element.
  Play(0.55f);
  EXPECT_FALSE(snap->IsScrollingToElement());
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  // Element 3 is next to element 2, so the short time is back.
  dots->Dots()[3]->SetIsOn(true);
  EXPECT_EQ(snap->CurrentSnapTime(), 1);
}

// No frame runs between the calls and the checks: SelectElement moves the content at once, without
// the timed scroll of a dot.
TEST_F(Carousel, SelectElementClampsItsIndex) {
  Make(4, 0);
  snap->SelectElement(-3);
  EXPECT_EQ(snap->ClosestIndex(), 0);
  EXPECT_FLOAT_EQ(Position(), 0);
  snap->SelectElement(9);
  EXPECT_EQ(snap->ClosestIndex(), 3);
  EXPECT_FLOAT_EQ(Position(), 1);
  EXPECT_EQ(dots->SelectedDot(), 3);
}

TEST_F(Widgets, TheNumberFieldCutsInvalidTextFromItsEnd) {
  const Prefab prefab{"Field", [](GameObject& root) {
                        InputField& f = root.AddComponent<InputField>();
                        root.AddComponent<InputFieldHandler>()._inputField = &f;
                      }};
  InputFieldHandler& handler = *engine->Instantiate(prefab, canvas).GetComponent<InputFieldHandler>();
  InputField& field = *handler.InputField();
  EXPECT_EQ(field.characterLimit(), 50);
  struct Case {
    const char* typed;
    const char* left;
    int64_t number;
  };
  // Characters are dropped from the end until the rest is a number: "12a" loses one, "abc" loses
  // all three and counts as 0. A leading space is accepted and stays in the text.
  for (const Case& c : {Case{"12a", "12", 12}, Case{"abc", "", 0}, Case{" -42", " -42", -42}, Case{"", "", 0}}) {
    SCOPED_TRACE(c.typed);
    field.SetText(c.typed);
    EXPECT_EQ(field.text(), c.left);
    EXPECT_EQ(handler.GetInputNumber(), c.number);
  }
}

TEST_F(Widgets, TheSafeAreaIsAppliedAgainAfterARotation) {
  Screen::SetSize(1080, 1920);
  // The anchors are fractions of the screen: 96 / 1920 = 0.05 at the bottom and (96 + 1728) / 1920
  // = 0.95 at the top. They are checked without a frame, so adding the component must apply them.
  Screen::SetSafeArea({0, 96, 1080, 1728});
  GameObject& panel = Box(*canvas, "Panel", {0, 0, 100, 100});
  panel.AddComponent<SafeAreaFitter>();
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMax.y, 0.95f);
  Screen::SetSize(1920, 1080);
  Screen::SetSafeArea({96, 0, 1728, 1080});
  // A later change of the screen is picked up by a frame, unlike the first one.
  engine->Frame(0.02f);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMax.x, 0.95f);
  // The old inset of 0.05 on this axis has to go, not just the new one on x appear.
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMin.y, 0);
}

TEST_F(Widgets, TheCameraKeepsNineBySeventeen) {
  struct Case {
    int width, height;
    Rect viewport;
  };
  // The share of a 3:4 screen that a 9:17 picture fills at full height: 0.529 / 0.75 = 0.706,
  // centred with about 0.147 free on each side. 900 by 2000 is narrower than 9:17 (0.45), and
  // there the viewport stays whole.
  const float w = (9.0f / 17) / (3.0f / 4);
  for (const Case& c : {Case{1200, 1600, {(1 - w) / 2, 0, w, 1}}, Case{900, 2000, {0, 0, 1, 1}}}) {
    // The size has to be set before the fitter is added, because its viewport is read without
    // playing a frame.
    Screen::SetSize(c.width, c.height);
    const AspectRatioFitter& fitter = scene->CreateGameObject("Camera").AddComponent<AspectRatioFitter>();
    EXPECT_NEAR(fitter.viewport.x, c.viewport.x, 1e-5);
    EXPECT_NEAR(fitter.viewport.width, c.viewport.width, 1e-5);
    EXPECT_FLOAT_EQ(fitter.viewport.height, 1);
  }
  EXPECT_NEAR(w, 0.706, 0.001);
}

TEST_F(Widgets, PlayingThePulseTwiceLeavesOnePulseFromScaleOne) {
  GameObject& button = Box(*canvas, "Button", {0, 0, 100, 100});
  BubbleButton& bubble = button.AddComponent<BubbleButton>();
  bubble.Play();
  Play(0.4f);
  // The second call comes 0.4 s into the first pulse. It must go back to scale 1 at once and start
  // over; a first pulse still running would shift the peak checked below.
  bubble.Play();
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  // The pulse peaks at 1.15 after 0.75 s and is back at 1 after 1.5 s.
  Play(0.75f);
  EXPECT_NEAR(button.transform().localScale().x, 1.15f, 0.01);
  Play(0.75f);
  EXPECT_NEAR(button.transform().localScale().x, 1, 0.01);
  bubble.Stop();
  EXPECT_FALSE(bubble.IsPlaying());
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
}

TEST_F(Widgets, TheThreeWindowMenuMovesOnSwipesLongerThanItsDistance) {
  GameObject& menu = Box(*canvas, "Menu", {0, 0, 1080, 1920});
  menu.AddComponent<Image>();
  SwipeDetector& detector = menu.AddComponent<SwipeDetector>();
  detector.minSwipeDistance = 200;
  engine->Frame(0.02f);
  struct Case {
    float dx;
    int index;
  };
  // Leftward swipes go forward, rightward back; exactly the distance does nothing; index 2 is the last.
  for (const Case& c : {Case{-200, 0}, Case{-201, 1}, Case{-300, 2}, Case{-300, 2}, Case{300, 1}}) {
    // There is no move between press and release, so the distance must come from those two
    // positions alone.
    events->PointerDown({540, 900});
    events->PointerUp({540 + c.dx, 900});
    EXPECT_EQ(detector.CurrentMenuIndex(), c.index) << c.dx;
  }
}

TEST_F(Widgets, OneSortButtonShowsActive) {
  SortingButtons& group = canvas->AddComponent<SortingButtons>();
  std::vector<SortButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    GameObject& g = Box(*canvas, "Sort" + std::to_string(i), {0, 100.0f * i, 100, 100});
    SortButton& b = g.AddComponent<SortButton>();
    b._image = &g.AddComponent<Image>();
    b._activeSprite = "Icons/On";
    b._inactiveSprite = "Icons/Off";
    group._sortingButtons.emplace_back(&b);
    buttons.push_back(&b);
  }
  // The test gives the images no sprite, so the inactive one on the other two shows that the whole
  // group is refreshed, not just the chosen button.
  group.SelectButton(*buttons[1]);
  EXPECT_EQ(buttons[0]->_image->sprite(), "Icons/Off");
  EXPECT_EQ(buttons[1]->_image->sprite(), "Icons/On");
  EXPECT_EQ(buttons[2]->_image->sprite(), "Icons/Off");
}

TEST_F(Widgets, AShownListScrollsBackToTheTopAfterItsFrames) {
  GameObject& view = Box(*canvas, "View", {0, 0, 500, 500});
  view.AddComponent<Image>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.content = Box(view, "Content", {0, -1500, 500, 2000}).rectTransform();
  // Hidden before the component is added, so that the SetActive(true) below is the enabling that
  // triggers the reset.
  view.SetActive(false);
  view.AddComponent<ResetScrollOnEnable>();
  // 0 is the bottom and 1 the top; starting at the bottom makes the reset visible.
  scroll.SetVerticalNormalizedPosition(0);
  view.SetActive(true);
  engine->Frame(0.02f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);  // two frames first
  engine->Frame(0.02f);
  engine->Frame(0.02f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(Widgets, TheOnceOnlySafeAreaIgnoresLaterChanges) {
  Screen::SetSize(1080, 1920);
  Screen::SetSafeArea({0, 96, 1080, 1728});
  GameObject& panel = Box(*canvas, "Panel", {0, 0, 100, 100});
  panel.AddComponent<SafeAreaIOS>();
  engine->Frame(0.02f);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMin.y, 0.05f);
  // The whole screen is safe now. A fitter that follows changes would move the anchor to 0; this
  // one keeps 0.05.
  Screen::SetSafeArea({0, 0, 1080, 1920});
  engine->Frame(0.02f);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchorMin.y, 0.05f);
}

}  // namespace
