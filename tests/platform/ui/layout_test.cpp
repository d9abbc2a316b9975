/*
 * Checks that vertical, horizontal and grid groups and the size fitter give their children exact
 * world rectangles. Items with fixed preferred sizes are placed under a canvas, and the results
 * are compared with a small tolerance. Changes to a group or an item show up after a forced
 * rebuild or an engine frame, so one of these comes before each round of checks. World y grows
 * upwards: the first entry of a vertical list has the largest y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

struct LayoutFixture : UiFixture {
  GameObject* canvas = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    canvas = &MakeCanvas("Canvas");
  }
  // A child sized by a LayoutElement.
  static GameObject& Item(GameObject& parent, const std::string& name, float w, float h) {
    GameObject& g = parent.CreateChild(name);
    // A known starting size, which shows through on any axis the group doesn't control. Callers
    // pass -1 for an axis on which the item states no preference.
    g.rectTransform()->sizeDelta = {100, 100};
    auto& e = g.AddComponent<LayoutElement>();
    e.preferredWidth = w;
    e.preferredHeight = h;
    return g;
  }
  static Rect WorldOf(const GameObject& g) { return g.rectTransform()->WorldRect(); }
};

// The label names the rectangle at fault, since a failure is reported at these shared lines rather
// than at the caller.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

TEST_F(LayoutFixture, VerticalGroupPlacesAndSizesItsActiveChildren) {
  struct Case {
    bool controlWidth, expandHeight;
    TextAnchor alignment;
    Rect first, second;
  };
  // A 400×1000 group at the origin; padding left 10, right 20, top 30, bottom 40; spacing 5;
  // children want heights 100 and 200.
  const std::vector<Case> cases = {
      {true, false, TextAnchor::UpperLeft, {10, 870, 370, 100}, {10, 665, 370, 200}},
      {true, true, TextAnchor::UpperLeft, {10, 557.5f, 370, 412.5f}, {10, 40, 370, 512.5f}},
      {false, false, TextAnchor::MiddleCenter, {145, 557.5f, 100, 100}, {145, 352.5f, 100, 200}},
  };
  GameObject& g = Box(*canvas, "List", {0, 0, 400, 1000});
  auto& group = g.AddComponent<VerticalLayoutGroup>();
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  group.childForceExpandWidth = false;
  GameObject& first = Item(g, "First", -1, 100);
  // Its height of 999 would visibly shift the others if it were counted; the same goes for the
  // floating item.
  Item(g, "Inactive", -1, 999).SetActive(false);
  GameObject& second = Item(g, "Second", -1, 200);
  GameObject& floating = Item(g, "Floating", -1, 999);
  floating.GetComponent<LayoutElement>()->ignoreLayout = true;
  for (const Case& c : cases) {
    group.childControlWidth = c.controlWidth;
    group.childForceExpandWidth = c.controlWidth;
    group.childForceExpandHeight = c.expandHeight;
    group.childAlignment = c.alignment;
    // Earlier cases stretched both children to 370, and the last case keeps whatever width it
    // finds, so it is reset each time.
    first.rectTransform()->sizeDelta.x = second.rectTransform()->sizeDelta.x = 100;
    LayoutRebuilder::ForceRebuild(*g.rectTransform());
    ExpectRect(WorldOf(first), c.first, "first");
    ExpectRect(WorldOf(second), c.second, "second");
  }
  EXPECT_EQ(floating.rectTransform()->sizeDelta, (Vector2{100, 100}));  // left alone
}

TEST_F(LayoutFixture, HorizontalGroupSharesSurplusByFlexibleAndShrinksTowardsMin) {
  GameObject& g = Box(*canvas, "Row", {0, 0, 1000, 200});
  auto& group = g.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 10;
  group.childForceExpandWidth = false;
  GameObject& a = Item(g, "A", 100, -1);
  GameObject& b = Item(g, "B", 200, -1);
  b.GetComponent<LayoutElement>()->flexibleWidth = 1;
  engine->Frame(0.016);  // the canvas runs layout every frame
  ExpectRect(WorldOf(a), {0, 0, 100, 200}, "a");
  // Only b is flexible, so it takes the whole surplus: 1000 - 10 - 100 = 890.
  ExpectRect(WorldOf(b), {110, 0, 890, 200}, "b");

  g.rectTransform()->sizeDelta.x = 200;
  a.GetComponent<LayoutElement>()->minWidth = 50;
  b.GetComponent<LayoutElement>()->minWidth = 50;
  b.GetComponent<LayoutElement>()->flexibleWidth = -1;
  engine->Frame(0.016);
  // min 110, preferred 310: 200 is 45% of the way from min to preferred
  ExpectRect(WorldOf(a), {0, 0, 72.5f, 200}, "a shrunk");
  // Without the spacing, 190 units remain between a minimum of 100 and a preferred 300, a share of
  // 0.45. So a gets 50 + 0.45 x 50 = 72.5 and b gets 50 + 0.45 x 150 = 117.5.
  ExpectRect(WorldOf(b), {82.5f, 0, 117.5f, 200}, "b shrunk");
}

TEST_F(LayoutFixture, GridWithAFitterGrowsToItsRows) {
  GameObject& g = canvas->CreateChild("Grid");
  g.rectTransform()->Place({0, 0}, {0, 500}, {400, 999}, {0, 1});  // top edge fixed at 500
  auto& grid = g.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 10};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  // Only the height is fitted: the 999 set above is replaced, while the width stays 400.
  g.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&g.CreateChild("Cell" + std::to_string(i)));
  g.CreateChild("Off").SetActive(false);
  LayoutRebuilder::ForceRebuild(*g.rectTransform());
  // Five cells in three columns make two rows: 2 x 50 + 10 = 110 high. With the top edge held at
  // 500, the bottom is at 390.
  ExpectRect(WorldOf(g), {0, 390, 400, 110}, "grid");
  ExpectRect(WorldOf(*cells[0]), {0, 450, 100, 50}, "cell 0");
  ExpectRect(WorldOf(*cells[2]), {220, 450, 100, 50}, "cell 2");
  ExpectRect(WorldOf(*cells[4]), {110, 390, 100, 50}, "cell 4");

  grid.startCorner = GridLayoutGroup::Corner::LowerRight;
  LayoutRebuilder::ForceRebuild(*g.rectTransform());
  // Cell 0 moves to the third column of the bottom row. The block of columns itself stays at the
  // left, so x is 220 and not 300.
  ExpectRect(WorldOf(*cells[0]), {220, 390, 100, 50}, "cell 0 from the lower right");
}

TEST_F(LayoutFixture, FittedListContentAndTextLabels) {
  GameObject& content = canvas->CreateChild("Content");
  content.rectTransform()->Place({0, 1}, {0, 0}, {500, 0}, {0, 1});
  auto& list = content.AddComponent<VerticalLayoutGroup>();
  list.padding = {0, 0, 5, 5};
  list.spacing = 10;
  list.childForceExpandHeight = false;
  content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Item(content, "Row" + std::to_string(i), -1, 100);
  GameObject& label = content.CreateChild("Label");
  Text& text = label.AddComponent<Text>();
  text.fontSize = 20;
  text.SetText("Hello");
  LayoutRebuilder::ForceRebuild(*content.rectTransform());
  // Top padding, three rows, three gaps between four children, one 24-unit line of text and bottom
  // padding: 364.
  EXPECT_FLOAT_EQ(content.rectTransform()->rect().height, 5 + 3 * 100 + 3 * 10 + 24 + 5);
  EXPECT_FLOAT_EQ(label.rectTransform()->rect().width, 500);

  // Here the fitter sits on the text itself, with no group, and takes its size from the text's own
  // estimate: three glyphs of 11 by one line of 24.
  GameObject& badge = canvas->CreateChild("Badge");
  Text& badgeText = badge.AddComponent<Text>();
  badgeText.fontSize = 20;
  badgeText.SetText("x12");
  auto& fit = badge.AddComponent<ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuild(*badge.rectTransform());
  EXPECT_EQ(badge.rectTransform()->rect().Size(), (Vector2{3 * 11.0f, 24}));
}

}  // namespace
}  // namespace uitest
