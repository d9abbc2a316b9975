// Layout runs when something it depends on changed: after every kind of change the frame's
// layout equals a forced rebuild, an unchanged tree is not laid out again, and raycasts and
// drawing see a change at once, a canvas shown again included.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

// Where everything under a root is, by path.
std::map<std::string, Rect> Places(const GameObject& root) {
  // Keyed by path, so two objects with the same path would share one entry and the later would
  // overwrite the earlier; the rows are given distinct names for that reason.
  std::map<std::string, Rect> out;
  const std::function<void(const GameObject&)> walk = [&](const GameObject& g) {
    // Skipping an object skips its whole subtree. The destroy check matters because destruction is
    // deferred: a doomed child can still be listed by its parent, and its old place must not
    // count.
    if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
    out[g.Path()] = g.rectTransform()->WorldRect();
    for (auto& c : g.children()) walk(*c);
  };
  walk(root);
  return out;
}

// Leaves `why` as it was when the maps match, so its text means something only after a false
// result.
bool SamePlaces(const std::map<std::string, Rect>& a, const std::map<std::string, Rect>& b, std::string& why) {
  // With equal sizes, finding each path of `a` in `b` proves both hold the same paths, so no
  // second loop from `b` is needed.
  if (a.size() != b.size()) {
    why = std::to_string(a.size()) + " objects against " + std::to_string(b.size());
    return false;
  }
  for (const auto& [path, r] : a) {
    const auto it = b.find(path);
    if (it == b.end()) {
      why = path + " is missing";
      return false;
    }
    const Rect& o = it->second;
    // The tolerance absorbs float rounding: 100 against 100.0005 is the same place, 100 against
    // 100.002 is not.
    if (std::abs(r.x - o.x) > 1e-3f || std::abs(r.y - o.y) > 1e-3f || std::abs(r.width - o.width) > 1e-3f ||
        std::abs(r.height - o.height) > 1e-3f) {
      why = path + " differs";
      return false;
    }
  }
  return true;
}

// A canvas with a fitted list of rows (a label and an icon each, one row hidden) and a badge
// sized to its text.
struct Tree {
  // The scene owns everything these point to. They go stale once the canvas is destroyed, and some
  // cases destroy a single row or group, so a Tree is not reused after such a change.
  GameObject* canvas;
  GameObject* list;
  VerticalLayoutGroup* listGroup;
  std::vector<GameObject*> rows;
  GameObject* hiddenRow;
  Text* label;
  LayoutElement* icon;
  Text* badge;
  ContentSizeFitter* badgeFitter;
};

GameObject& Row(GameObject& list, const std::string& name, const std::string& text) {
  GameObject& row = list.CreateChild(name);
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 4;
  group.childForceExpandWidth = false;
  // While this element is enabled the row asks for 60 units of height. Disabling it leaves the
  // height to the row's other layout components, which is how the disabled-element case makes the
  // list move.
  row.AddComponent<LayoutElement>().preferredHeight = 60;
  Text& label = row.CreateChild("Label").AddComponent<Text>();
  label.fontSize = 20;
  label.SetText(text);
  row.CreateChild("Icon").AddComponent<LayoutElement>().preferredWidth = 50;
  return row;
}

struct TrackingFixture : UiFixture {
  Tree Build() {
    Tree t{};
    t.canvas = &MakeCanvas("Canvas");
    t.list = &t.canvas->CreateChild("List");
    // Anchor and pivot are both the upper-left corner, so the list grows downwards from a fixed
    // top. The height of 0 is only a start value: the vertical fitter below replaces it.
    t.list->rectTransform()->Place({0, 1}, {20, -20}, {600, 0}, {0, 1});
    t.listGroup = &t.list->AddComponent<VerticalLayoutGroup>();
    t.listGroup->spacing = 10;
    t.listGroup->childForceExpandHeight = false;
    t.list->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) t.rows.push_back(&Row(*t.list, "Row" + std::to_string(i), "Row " + std::to_string(i)));
    t.hiddenRow = &Row(*t.list, "Hidden", "Hidden");
    // Built in full and then hidden, so that activating it later brings in a complete row and
    // changes the height of the fitted list.
    t.hiddenRow->SetActive(false);
    t.label = t.rows[0]->Find("Label")->GetComponent<Text>();
    t.icon = t.rows[0]->Find("Icon")->GetComponent<LayoutElement>();
    GameObject& badge = t.canvas->CreateChild("Badge");
    // With anchor and pivot in the lower-right corner the badge grows left and up from there when
    // its text gets longer. Its 10 by 10 size lasts only until the fitter runs.
    badge.rectTransform()->Place({1, 0}, {-10, 10}, {10, 10}, {1, 0});
    t.badge = &badge.AddComponent<Text>();
    t.badge->fontSize = 30;
    t.badge->SetText("x3");
    t.badgeFitter = &badge.AddComponent<ContentSizeFitter>();
    t.badgeFitter->horizontalFit = t.badgeFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return t;
  }
};

TEST_F(TrackingFixture, AfterEveryKindOfChangeTheLayoutEqualsAForcedRebuild) {
  struct Case {
    std::string what;
    std::function<void(Tree&)> change;
    bool moves = true;  // false: the layout puts everything back where it was
  };
  // Many of these changes assign a member directly, such as spacing or sizeDelta.x, with no call
  // that could announce them, so the layout has to notice the new value by itself.
  const std::vector<Case> cases = {
      {"a rect's size", [](Tree& t) { t.list->rectTransform()->sizeDelta.x = 300; }},
      {"a rect's anchors", [](Tree& t) { t.list->rectTransform()->anchorMax = {1, 1}; }},
      {"a placed child's position written over",
       [](Tree& t) { t.rows[1]->rectTransform()->anchoredPosition = {500, 500}; }, false},
      {"an element's size", [](Tree& t) { t.icon->preferredWidth = 120; }},
      {"an element's flexibility", [](Tree& t) { t.icon->flexibleWidth = 1; }},
      {"an element ignoring layout", [](Tree& t) { t.rows[0]->GetComponent<LayoutElement>()->ignoreLayout = true; }},
      {"an element disabled", [](Tree& t) { t.rows[2]->GetComponent<LayoutElement>()->SetEnabled(false); }},
      {"a group's spacing", [](Tree& t) { t.listGroup->spacing = 30; }},
      {"a group's padding", [](Tree& t) { t.listGroup->padding = {5, 5, 40, 0}; }},
      {"a group's alignment", [](Tree& t) { t.rows[2]->GetComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleRight; }},
      {"a group's expansion", [](Tree& t) { t.rows[1]->GetComponent<HorizontalLayoutGroup>()->childForceExpandWidth = true; }},
      {"a group disabled", [](Tree& t) { t.listGroup->SetEnabled(false); }},
      {"a group destroyed", [](Tree& t) { Destroy(t.listGroup); }},
      {"a fitter's mode", [](Tree& t) { t.badgeFitter->verticalFit = ContentSizeFitter::FitMode::MinSize; }},
      {"a child deactivated", [](Tree& t) { t.rows[1]->SetActive(false); }},
      {"a child activated", [](Tree& t) { t.hiddenRow->SetActive(true); }},
      {"a child added", [](Tree& t) { Row(*t.list, "Added", "Added"); }},
      {"a child destroyed", [](Tree& t) { Destroy(t.rows[0]); }},
      {"a child moved elsewhere", [](Tree& t) { t.rows[0]->SetParent(t.canvas); }},
      {"a child reordered", [](Tree& t) { t.rows[2]->SetSiblingIndex(0); }},
      {"a label's text", [](Tree& t) { t.label->SetText("A label long enough to grow the row"); }},
      {"a badge's text", [](Tree& t) { t.badge->SetText("x12345"); }},
      {"a font size", [](Tree& t) { t.badge->fontSize = 60; }},
      {"the measure function",
       [](Tree&) { Text::SetMeasureFunction([](const Text& text, float) { return Vector2{3.0f * text.fontSize, 9}; }); }},
      {"the screen size", [](Tree&) { Screen::SetSize(540, 960); }},
  };
  for (const Case& c : cases) {
    // Each case gets a new tree, since some of them destroy or reparent parts of it.
    Tree t = Build();
    // Two frames let the layout settle, so `before` is a resting state and a later difference
    // comes from the change alone.
    engine->Frame(0.016);
    engine->Frame(0.016);
    const auto before = Places(*t.canvas);
    c.change(t);
    engine->Frame(0.016);
    CollectGraphics();  // what the renderer does next
    // Must be read before the forced rebuild, which writes to the same rects; read afterwards, the
    // comparison would hold whatever the frame had done.
    const auto after = Places(*t.canvas);
    LayoutRebuilder::ForceRebuild(*t.canvas->rectTransform());
    std::string why;
    EXPECT_TRUE(SamePlaces(after, Places(*t.canvas), why)) << c.what << ": " << why;
    // Guards against a change without effect, for which the comparison above would hold trivially.
    // The overwritten row position is the one case expected to end where it began, because the
    // list's group places the row again.
    EXPECT_EQ(!SamePlaces(before, after, why), c.moves) << c.what << ": " << why;
    Destroy(t.canvas);
    // The frame carries out the deferred destroy, so the next Build does not meet the old canvas.
    engine->Frame(0.016);
    // The measure function and the screen size are global and two cases change them. TearDown
    // resets them only after the whole test, too late for the next case.
    Text::SetMeasureFunction(nullptr);
    Screen::SetSize(1080, 1920);
  }
}

TEST_F(TrackingFixture, AnUnchangedTreeIsNotLaidOutAgain) {
  Tree t = Build();
  RectTransform& root = *t.canvas->rectTransform();
  // Updated by hand with no engine frame in between, so each returned bool tells whether that very
  // call ran a layout pass.
  LayoutTracker tracker;
  EXPECT_TRUE(tracker.Update(root));
  int passes = 0;
  for (int i = 0; i < 5; ++i) passes += tracker.Update(root) ? 1 : 0;
  EXPECT_LE(passes, 1);  // at most the one pass that finds nothing moves any more
  EXPECT_FALSE(tracker.Update(root));

  struct Case {
    std::string what;
    std::function<void()> change;
    // Whether the first Update after the change must run a pass. Adding the loose rect must, since
    // the tree has a new member; moving it must not, since no group or fitter depends on its
    // position.
    bool lays;
  };
  // The cases share one tree and one tracker and run in order: the loose rect has to be created
  // before the case that moves it.
  const std::vector<Case> cases = {
      {"the same text again", [&] { t.label->SetText(t.label->text()); }, false},
      {"a colour", [&] { t.label->SetColor(Color{1, 0, 0, 1}); }, false},
      {"a component looked up", [&] { t.rows[1]->GetComponent<Image>(); }, false},
      {"a rect outside any layout", [&] { t.canvas->CreateChild("Loose"); }, true},
      {"the loose rect moved", [&] { t.canvas->Find("Loose")->rectTransform()->anchoredPosition = {7, 7}; }, false},
      {"another text", [&] { t.label->SetText("Other"); }, true},
      {"forced", [&] { tracker.Invalidate(); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(tracker.Update(root), c.lays) << c.what;
    // A pass may move things and so call for another; three more updates are allowed for that
    // before the tracker must report nothing to do.
    for (int i = 0; i < 3; ++i) tracker.Update(root);
    EXPECT_FALSE(tracker.Update(root)) << c.what << ": still laying out";
  }
}

TEST_F(TrackingFixture, RaycastsAndDrawingSeeAChangeAtOnceAHiddenCanvasShownAgainIncluded) {
  Tree t = Build();
  int clicks = 0;
  // The row's horizontal group decides where the button goes, so the position given here does not
  // last; the LayoutElement added next asks for its width.
  Button& button = ButtonBox(*t.rows[2], "Button", {0, 0, 40, 40}, clicks);
  button.gameObject().AddComponent<LayoutElement>().preferredWidth = 40;
  engine->Frame(0.016);
  std::string why;
  ASSERT_TRUE(events->TapObject(button.gameObject(), why)) << why;

  // A row shown above it pushes it down: a tap straight after finds it where it now is.
  const Rect was = button.rectTransform()->WorldRect();
  t.hiddenRow->SetSiblingIndex(0);
  t.hiddenRow->SetActive(true);
  // No frame runs between showing the row and this tap, so the tap succeeds only if the event
  // system lays out before it aims.
  ASSERT_TRUE(events->TapObject(button.gameObject(), why)) << why;
  EXPECT_EQ(clicks, 2);
  // World y grows upwards, so being pushed down means a smaller y.
  EXPECT_LT(button.rectTransform()->WorldRect().y, was.y);
  const auto hits = events->RaycastAll(button.rectTransform()->WorldRect().Center());
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject.get(), &button.gameObject());

  // Changed while hidden, then shown: laid out before anything is drawn or hit, with no frame.
  t.canvas->SetActive(false);
  // A frame passes while the canvas is hidden, so the changes below are made to a tree that is out
  // of sight, not to one about to be laid out.
  engine->Frame(0.016);
  t.rows[0]->SetActive(false);
  t.label->SetText("Changed while hidden");
  t.listGroup->spacing = 50;
  t.canvas->SetActive(true);
  // The first call to look at the canvas after it is shown. Places are read only after it, so they
  // hold what drawing itself brought about.
  const auto drawn = CollectGraphics();
  const auto shown = Places(*t.canvas);
  LayoutRebuilder::ForceRebuild(*t.canvas->rectTransform());
  EXPECT_TRUE(SamePlaces(shown, Places(*t.canvas), why)) << why;
  EXPECT_FALSE(drawn.empty());
  t.canvas->SetActive(false);
  // The same check by way of a raycast: the point need not hit anything, as only the layout done
  // on the way is of interest.
  t.listGroup->spacing = 5;
  t.canvas->SetActive(true);
  events->RaycastAll({0, 0});  // a raycast lays out first
  const auto hit = Places(*t.canvas);
  LayoutRebuilder::ForceRebuild(*t.canvas->rectTransform());
  EXPECT_TRUE(SamePlaces(hit, Places(*t.canvas), why)) << why;
  ASSERT_TRUE(events->TapObject(button.gameObject(), why)) << why;
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace uitest
