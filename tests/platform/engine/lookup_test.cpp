// Component lookups stay right as components come and go (they are remembered per object and
// requested type), and the tree version tells every change of a tree's shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

using namespace engine;

namespace {

struct Shape : Behaviour {};
struct Square : Shape {};
struct Circle : Shape {};
struct Tagged {
  virtual ~Tagged() = default;
};
struct TaggedCircle : Circle, Tagged {};

struct LookupFixture : ::testing::Test {
  ManualClock clock;
  Engine engine{EngineConfig{.clock = &clock}};
  Scene* scene = nullptr;
  void SetUp() override {
    engine.Scenes().Register("S", [](Scene&) {});
    engine.Scenes().LoadSceneAsync("S");
    engine.Frame(0);
    scene = engine.Scenes().GetActiveScene();
  }
};

TEST_F(LookupFixture, LookupsFollowAddsDestroysAndTheirRemoval) {
  GameObject& g = scene->CreateGameObject("G", true);
  // Asked before there is any: remembered as none, then found once added.
  EXPECT_EQ(g.GetComponent<Shape>(), nullptr);
  EXPECT_EQ(g.GetComponent<Tagged>(), nullptr);
  Square& square = g.AddComponent<Square>();
  EXPECT_EQ(g.GetComponent<Shape>(), &square);  // a derived one answers for its base
  EXPECT_EQ(g.GetComponent<Square>(), &square);
  EXPECT_EQ(g.GetComponent<Circle>(), nullptr);
  TaggedCircle& circle = g.AddComponent<TaggedCircle>();
  EXPECT_EQ(g.GetComponent<Shape>(), &square);  // the first one still
  EXPECT_EQ(g.GetComponent<Circle>(), &circle);
  EXPECT_EQ(g.GetComponent<Tagged>(), &circle);  // a type that is no component
  EXPECT_EQ(g.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
  EXPECT_EQ(g.GetComponent<RectTransform>(), g.rectTransform());
  EXPECT_EQ(g.GetComponent<Transform>(), &g.transform());

  Destroy(&square);  // pending: no longer found, though still there until the frame ends
  EXPECT_EQ(g.GetComponent<Shape>(), &circle);
  EXPECT_EQ(g.GetComponent<Square>(), nullptr);
  EXPECT_EQ(g.components().size(), 3u);
  engine.Frame(0.016);
  EXPECT_EQ(g.components().size(), 2u);
  EXPECT_EQ(g.GetComponent<Shape>(), &circle);
  EXPECT_EQ(g.GetComponents<Shape>(), (std::vector<Shape*>{&circle}));

  Destroy(&circle);
  engine.Frame(0.016);
  EXPECT_EQ(g.GetComponent<Shape>(), nullptr);
  EXPECT_EQ(g.GetComponent<Tagged>(), nullptr);
  EXPECT_TRUE(g.GetComponents<Shape>().empty());
  Circle& again = g.AddComponent<Circle>();
  EXPECT_EQ(g.GetComponent<Shape>(), &again);
  EXPECT_EQ(g.GetComponentInParent<Shape>(), &again);

  GameObject& plain = scene->CreateGameObject("Plain");
  EXPECT_EQ(plain.rectTransform(), nullptr);
  EXPECT_EQ(plain.GetComponent<RectTransform>(), nullptr);
}

TEST_F(LookupFixture, EveryChangeOfATreesShapeChangesItsVersion) {
  GameObject& root = scene->CreateGameObject("Root", true);
  GameObject& a = root.CreateChild("A");
  GameObject& b = root.CreateChild("B");
  GameObject& leaf = a.CreateChild("Leaf");
  Shape& shape = leaf.AddComponent<Shape>();
  GameObject& other = scene->CreateGameObject("Other", true);
  struct Case {
    std::string what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a child created", [&] { b.CreateChild("New"); }},
      {"deactivated", [&] { a.SetActive(false); }},
      {"activated", [&] { a.SetActive(true); }},
      {"reordered", [&] { b.SetSiblingIndex(0); }},
      {"a component added", [&] { leaf.AddComponent<Square>(); }},
      {"a behaviour disabled", [&] { shape.SetEnabled(false); }},
      {"a behaviour enabled", [&] { shape.SetEnabled(true); }},
      {"a component destroyed", [&] { Destroy(&shape); }},
      {"the destroyed component removed", [&] { engine.Frame(0.016); }},
      {"an object destroyed", [&] { Destroy(&b); }},
      {"the destroyed object removed", [&] { engine.Frame(0.016); }},
  };
  for (const Case& c : cases) {
    const uint64_t before = root.TreeVersion();
    c.change();
    EXPECT_NE(root.TreeVersion(), before) << c.what;
    EXPECT_EQ(leaf.TreeVersion(), root.TreeVersion()) << c.what;  // one version for the whole tree
  }

  // Reading changes nothing; an unchanged tree keeps its version through frames.
  const uint64_t settled = root.TreeVersion();
  leaf.GetComponent<Square>();
  a.SetActive(true);
  engine.Frame(0.016);
  EXPECT_EQ(root.TreeVersion(), settled);

  // A move changes both trees, and a version is never given to two trees.
  const uint64_t otherBefore = other.TreeVersion();
  leaf.SetParent(&other);
  EXPECT_NE(root.TreeVersion(), settled);
  EXPECT_NE(other.TreeVersion(), otherBefore);
  EXPECT_NE(other.TreeVersion(), root.TreeVersion());
  EXPECT_EQ(leaf.TreeVersion(), other.TreeVersion());
}

struct ParentWatcher : Behaviour {
  int moves = 0;
  void OnTransformParentChanged() override { ++moves; }
};

TEST_F(LookupFixture, MovingAnActiveObjectTellsTheEnabledBehavioursUnderIt) {
  GameObject& from = scene->CreateGameObject("From");
  GameObject& to = scene->CreateGameObject("To");
  GameObject& hidden = scene->CreateGameObject("Hidden");
  hidden.SetActive(false);
  GameObject& moved = from.CreateChild("Moved", false);
  auto& own = moved.AddComponent<ParentWatcher>();
  auto& below = moved.CreateChild("Below", false).AddComponent<ParentWatcher>();
  auto& off = moved.CreateChild("Off", false).AddComponent<ParentWatcher>();
  off.SetEnabled(false);
  moved.SetParent(&to);
  EXPECT_EQ(own.moves, 1);
  EXPECT_EQ(below.moves, 1);
  EXPECT_EQ(off.moves, 0);
  moved.SetParent(&hidden);  // deactivated by the move: OnDisable instead
  moved.SetParent(&to);      // activated by it: OnEnable instead
  EXPECT_EQ(own.moves, 1);
}

}  // namespace
