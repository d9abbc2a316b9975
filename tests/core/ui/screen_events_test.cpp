// The gesture overlays over a button and scroll views: taps pass through, swipes are reported
// once at the end of a horizontal drag, and the scroll selector keeps a drag on one view.
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/screen_events.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace uitest;
using ScreenEvents::ScreenScrollTypeSelectorListener;
using ScreenEvents::ScreenSwipeListener;
using ScreenEvents::SwipeDirection;

template <class Overlay>
struct OverlayFixture : UiFixture {
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  Overlay* overlay = nullptr;
  int screenClicks = 0;
  std::vector<SwipeDirection> swipes;

  void SetUp() override {
    UiFixture::SetUp();
    canvas = &MakeCanvas("Screen");
    button = &ButtonBox(*canvas, "Target", {100, 100, 300, 300}, clicks);
  }
  // Laid last, so it is the topmost element.
  void Lay() {
    overlay = &ImageBox(*canvas, "Overlay", {0, 0, 1080, 1920}).gameObject().template AddComponent<Overlay>();
    overlay->ScreenClicked.Add([this] { ++screenClicks; });
  }
  // A press at `from`, moves by each step in turn, and the release where the last one ends.
  void Drag(Vector2 from, const std::vector<Vector2>& steps) {
    events->PointerDown(from);
    Vector2 at = from;
    for (Vector2 step : steps) {
      at = at + step;
      events->PointerMove(at);
    }
    events->PointerUp(at);
  }
};

struct Swipes : OverlayFixture<ScreenSwipeListener> {
  void SetUp() override {
    OverlayFixture::SetUp();
    Lay();
    overlay->Swipped.Add([this](SwipeDirection d) { swipes.push_back(d); });
  }
};

std::vector<Vector2> Steps(int count, Vector2 step) { return std::vector<Vector2>(static_cast<size_t>(count), step); }

TEST_F(Swipes, ATapPressesAndClicksTheButtonUnderneathAndCountsUnlessIgnored) {
  events->TapAt(Centre(button->gameObject()));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screenClicks, 1);
  events->TapAt({900, 1500});  // empty space
  EXPECT_EQ(screenClicks, 2);
  overlay->ignoreRaycastObjects.emplace_back(&button->gameObject());
  events->TapAt(Centre(button->gameObject()));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(screenClicks, 2);
  std::string why;
  EXPECT_TRUE(events->ClickObject(button->gameObject(), why)) << why;  // scripted clicks look through it
  EXPECT_EQ(clicks, 3);
}

TEST_F(Swipes, AClickWhileDraggingRaisesNothing) {
  PointerEventData e;
  e.position = Centre(button->gameObject());
  overlay->OnPointerDown(e);
  overlay->OnBeginDrag(e);
  overlay->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(screenClicks, 0);
}

TEST_F(Swipes, OnlyALongStraightHorizontalDragIsASwipe) {
  struct Case {
    const char* name;
    std::vector<Vector2> steps;
    std::vector<SwipeDirection> expected;
  };
  std::vector<Vector2> back = Steps(10, {35, 0});
  back.push_back({-20, 0});
  const Case cases[] = {
      {"350 px right with 40 px of wobble", Steps(10, {35, 4}), {SwipeDirection::Left}},
      {"350 px left", Steps(10, {-35, 0}), {SwipeDirection::Right}},
      {"250 px", Steps(10, {25, 0}), {}},
      {"350 px right then 20 px back", back, {}},
      {"320 px right and 310 px down: diagonal", Steps(10, {32, -31}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    swipes.clear();
    Drag({500, 1000}, c.steps);
    EXPECT_EQ(swipes, c.expected);
  }
}

TEST_F(Swipes, AnIgnoreElementAmongTheFirstHitsSuppressesItsDirectionsOnly) {
  // The button's label lies between the overlay and the button: the button is the third hit.
  ImageBox(button->gameObject(), "Label", {0, 0, 300, 300});
  overlay->ignoreSwipeElements.push_back({{SwipeDirection::Left}, &button->gameObject()});
  const Vector2 start = Centre(button->gameObject());
  Drag(start, Steps(10, {35, 0}));
  EXPECT_TRUE(swipes.empty());
  Drag(start, Steps(10, {-35, 0}));
  EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeDirection::Right});
  overlay->maxIgnoreSwipeDepth = 1;  // only the overlay itself is searched
  swipes.clear();
  Drag(start, Steps(10, {35, 0}));
  EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeDirection::Left});
}

TEST_F(Swipes, AHideDuringADragWaitsForItsEnd) {
  events->PointerDown({500, 1000});
  events->PointerMove({540, 1000});
  overlay->SetActiveState(false);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  events->PointerUp({560, 1000});
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  overlay->SetActiveState(true);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
}

struct ScrollSelector : OverlayFixture<ScreenScrollTypeSelectorListener> {
  ScrollRect* horizontal = nullptr;
  ScrollRect* vertical = nullptr;

  ScrollRect& View(const std::string& name, Rect r, bool isHorizontal) {
    GameObject& view = Box(*canvas, name, r);
    view.AddComponent<Image>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = isHorizontal;
    scroll.vertical = !isHorizontal;
    scroll.inertia = false;
    scroll.content = Box(view, "Content", {0, -1500, 2000, 2000}).rectTransform();
    return scroll;
  }
  void SetUp() override {
    OverlayFixture::SetUp();
    horizontal = &View("Horizontal", {0, 600, 1080, 500}, true);
    vertical = &View("Vertical", {0, 1100, 1080, 500}, false);
    Lay();
    overlay->horizontalScroll = horizontal;
    overlay->verticalScroll = vertical;
  }
};

TEST_F(ScrollSelector, TheFirstMovementChoosesTheViewForTheWholeGesture) {
  const Vector2 h0 = horizontal->content->anchoredPosition, v0 = vertical->content->anchoredPosition;
  // The drag starts after 12 px; its first movement goes 10 px left and 2 px down, then it turns down.
  Drag({500, 1300}, {{-12, 0}, {-10, -2}, {0, -200}, {-100, -200}});
  EXPECT_NE(horizontal->content->anchoredPosition.x, h0.x);
  EXPECT_EQ(vertical->content->anchoredPosition, v0);
  EXPECT_FALSE(horizontal->isDragging());
}

}  // namespace
