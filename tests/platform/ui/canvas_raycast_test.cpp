/*
 * Checks how canvases scale to the screen, how the safe area converts to canvas units, which
 * element a point hits, and what the renderer is told about alpha, clipping and visibility. Each
 * test builds a small object tree with the fixture's helpers, then queries world rectangles,
 * raycasts or the collected graphics. Child boxes are placed relative to their parent, so world
 * positions come from adding the offsets up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

struct CanvasFixture : UiFixture {};

TEST_F(CanvasFixture, ScalesToTheScreenByMatchingWidthOrHeight) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // The numbers follow from a 1080x1920 reference. Match 0 uses the width ratio, 1080/1080 = 1;
  // match 1 the height ratio, 2400/1920 = 1.25; 0.5 takes their geometric mean, so 720x1920 gives
  // the root of 2/3 times 1, about 0.816.
  const std::vector<Case> cases = {
      {1080, 1920, 0.5f, 1.0f},  {540, 960, 0.5f, 0.5f},  {1080, 2400, 0.0f, 1.0f},
      {1080, 2400, 1.0f, 1.25f}, {720, 1920, 0.5f, std::sqrt(720.0f / 1080.0f)},
  };
  GameObject& root = MakeCanvas("C");
  Canvas& canvas = *root.GetComponent<Canvas>();
  GameObject& inner = root.CreateChild("Inner");
  inner.rectTransform()->StretchToParent();
  // A nested canvas has to report the root's scale instead of working out its own.
  inner.AddComponent<Canvas>();
  GameObject& panel = inner.CreateChild("Panel");
  panel.rectTransform()->StretchToParent(10, 10, 10, 10);
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    canvas.matchWidthOrHeight = c.match;
    engine->Frame(0.016);  // the canvas notices the new screen in its frame update
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_NEAR(canvas.CanvasScaleFactor(), c.scale, 1e-5);
    EXPECT_NEAR(inner.GetComponent<Canvas>()->CanvasScaleFactor(), c.scale, 1e-5);
    const Rect world = root.rectTransform()->WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-3);
    EXPECT_NEAR(world.y, 0, 1e-3);
    EXPECT_NEAR(world.width, c.w, 1e-2);
    EXPECT_NEAR(world.height, c.h, 1e-2);
    // The root's own rectangle is in canvas units: at 540 pixels and scale 0.5 it is still 1080
    // wide.
    EXPECT_NEAR(root.rectTransform()->rect().width, c.w / c.scale, 1e-2);
    const Rect p = panel.rectTransform()->WorldRect();
    // The 10-unit inset scales with the canvas. At scale 0.5 it is 5 pixels a side, leaving 530 of
    // 540.
    EXPECT_NEAR(p.x, 10 * c.scale, 1e-3);
    EXPECT_NEAR(p.width, c.w - 20 * c.scale, 1e-2);
  }
}

TEST_F(CanvasFixture, SafeAreaInCanvasUnits) {
  Screen::SetSize(2160, 3840);  // scale 2
  Screen::SetSafeArea({0, 100, 2160, 3640});
  Canvas& canvas = *MakeCanvas("C").GetComponent<Canvas>();
  // Every value is halved: offset 100 becomes 50 and height 3640 becomes 1820.
  EXPECT_EQ(SafeAreaRectInCanvas(canvas), (Rect{0, 50, 1080, 1820}));
}

// The name of the topmost object hit at a point, "" for none.
std::string TopName(EventSystem& es, Vector2 p) {
  // Hits come topmost first. The empty check matters because front() on an empty vector is
  // undefined.
  const auto hits = es.RaycastAll(p);
  return hits.empty() ? "" : hits.front().gameObject->name();
}

TEST_F(CanvasFixture, RaycastOrderAndFilters) {
  // Created first but sorted above the back canvas.
  GameObject& front = MakeCanvas("Front", 1);
  ImageBox(front, "Top", {350, 350, 50, 50});
  ImageBox(front, "Cover", {800, 1500, 200, 200});

  GameObject& back = MakeCanvas("Back", 0);
  ImageBox(back, "A", {100, 100, 400, 400});
  GameObject& b = ImageBox(back, "B", {300, 300, 400, 400}).gameObject();
  ImageBox(b, "Child", {0, 0, 100, 100});
  ImageBox(back, "NoTarget", {600, 100, 200, 200}).raycastTarget = false;
  GameObject& blocked = ImageBox(back, "Blocked", {600, 400, 200, 200}).gameObject();
  blocked.AddComponent<CanvasGroup>().blocksRaycasts = false;
  // Sits at world (650, 450) to (700, 500) and overlaps B. It is hit although its parent group
  // blocks nothing, because its own group ignores the parent's setting.
  GameObject& ignore = ImageBox(blocked, "Ignore", {50, 50, 50, 50}).gameObject();
  ignore.AddComponent<CanvasGroup>().ignoreParentGroups = true;
  GameObject& mask = Box(back, "Mask", {100, 800, 200, 200});
  mask.AddComponent<RectMask2D>();
  // Twice as wide as its mask: it spans x 100 to 500, but the mask ends at 300. So x 150 hits it
  // and x 400 hits nothing.
  ImageBox(mask, "Masked", {0, 0, 400, 200});
  ImageBox(back, "Inactive", {100, 1200, 200, 200}).gameObject().SetActive(false);
  ImageBox(back, "Disabled", {400, 1200, 200, 200}).SetEnabled(false);
  ImageBox(back, "ZeroSize", {700, 1200, 0, 200});
  GameObject& nested = Box(back, "NestedCanvas", {700, 1500, 200, 200});
  Canvas& nestedCanvas = nested.AddComponent<Canvas>();
  // Sorting on its own at 5 lifts this canvas above Front's 1, although its parent canvas sorts at
  // 0. At (850, 1550) it therefore beats Cover.
  nestedCanvas.overrideSorting = true;
  nestedCanvas.sortingOrder = 5;
  nested.AddComponent<Image>();

  struct Case {
    Vector2 p;
    std::string top;
  };
  // The point (700, 500) lies on B's right edge as well as inside Blocked, so the empty result
  // also requires a right edge to count as outside. At (375, 375) four boxes overlap, and Top wins
  // through its canvas.
  const std::vector<Case> cases = {
      {{150, 150}, "A"},         {{450, 450}, "B"},        {{350, 320}, "Child"},
      {{375, 375}, "Top"},       {{700, 200}, ""},         {{700, 500}, ""},
      {{670, 470}, "Ignore"},    {{150, 900}, "Masked"},   {{400, 900}, ""},
      {{200, 1300}, ""},         {{500, 1300}, ""},        {{700, 1300}, ""},
      {{850, 1550}, "NestedCanvas"}, {{950, 1550}, "Cover"},
  };
  for (const Case& c : cases) EXPECT_EQ(TopName(*events, c.p), c.top) << c.p.x << "," << c.p.y;

  const auto hits = events->RaycastAll({350, 320});
  // Top starts at y 350, so this point misses it and hits the three nested or overlapping boxes of
  // the back canvas.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].gameObject->name(), "B");
  EXPECT_EQ(hits[2].gameObject->name(), "A");
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(hits[0].sortingOrder, 0);
  EXPECT_EQ(hits[0].graphic.get(), hits[0].gameObject->GetComponent<Graphic>());

  // Draw order is the raycast order reversed: the nested canvas draws last.
  const auto drawn = CollectGraphics();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().graphic->name(), "A");
  EXPECT_EQ(drawn.back().graphic->name(), "NestedCanvas");
  EXPECT_EQ(drawn.back().sortingOrder, 5);

  // Sibling order decides within a canvas.
  b.SetSiblingIndex(0);
  // Both boxes cover this point. With B moved to the front of the sibling list, A draws after it
  // and takes the hit.
  EXPECT_EQ(TopName(*events, {450, 450}), "A");
}

TEST_F(CanvasFixture, GroupsFadeAndMasksClipForTheRenderer) {
  GameObject& canvas = MakeCanvas("C");
  GameObject& outer = Box(canvas, "Outer", {0, 0, 500, 500});
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  outer.AddComponent<RectMask2D>();
  GameObject& inner = Box(outer, "Inner", {100, 100, 800, 300});
  inner.AddComponent<Mask>().showMaskGraphic = false;
  inner.AddComponent<Image>();
  Image& img = ImageBox(inner, "Img", {0, 0, 10, 10});
  img.SetColor({1, 1, 1, 0.8f});
  // Colour alpha times the group's alpha: 0.8 x 0.5.
  EXPECT_FLOAT_EQ(img.EffectiveAlpha(), 0.4f);
  CanvasGroup& own = img.gameObject().AddComponent<CanvasGroup>();
  own.alpha = 0.25f;
  own.ignoreParentGroups = true;
  // Ignoring the parent drops Outer's 0.5, leaving 0.8 x 0.25.
  EXPECT_FLOAT_EQ(img.EffectiveAlpha(), 0.2f);
  ASSERT_TRUE(img.ClipRect().has_value());
  // The overlap of both masks: Inner spans x 100 to 900, cut off at Outer's 500, and y 100 to 400.
  EXPECT_EQ(*img.ClipRect(), (Rect{100, 100, 400, 300}));
  // A mask clips what lies below it, not its own object.
  EXPECT_EQ(ClipRect(outer), std::nullopt);
  const auto drawn = CollectGraphics();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn[0].drawn);  // the hidden mask graphic still takes raycasts
  EXPECT_TRUE(drawn[1].drawn);
  // Img covers just 10 units at Inner's corner, so this point reaches the undrawn mask graphic.
  EXPECT_EQ(events->RaycastAll({450, 350}).front().gameObject.get(), &inner);
}

}  // namespace
}  // namespace uitest
