/*
 * Pins down the order in which the engine calls behaviours, from scene load through updates,
 * activation and destruction to quitting. Probes write each call as "tag.Call" to the fixture's
 * list, and the tests compare that list or look up positions in it. Loading, unloading and
 * destroying are requests that complete in a later call to Frame, while activating an object,
 * waking a prefab, pausing and quitting act at once. The last test swaps in an engine with its own
 * time step to follow the separate update phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

using namespace engine;

namespace {

// Points to the list of the running fixture. The probes use it unchecked, so it has to be set for
// as long as an engine can call them.
std::vector<std::string>* g_events = nullptr;

class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const std::string& what) { g_events->push_back(tag_ + "." + what); }
  std::string tag_;
};

// Creates a child with a probe during its own Update.
class Spawner : public Probe {
 public:
  Spawner() : Probe("spawner") {}
  void Update() override {
    Probe::Update();
    // Without this flag a new child would be added in each frame.
    if (!spawned_) {
      spawned_ = true;
      gameObject().CreateChild("child").AddComponent<Probe>("child");
    }
  }
  bool spawned_ = false;
};

struct Fixture : ::testing::Test {
  ManualClock clock;
  std::vector<std::string> events;
  std::unique_ptr<Engine> engine;
  void SetUp() override {
    g_events = &events;
    engine = std::make_unique<Engine>(EngineConfig{.clock = &clock});
  }
  void TearDown() override {
    // Destroying the engine can still call OnDisable and OnDestroy on probes, so it has to go
    // before the pointer is cleared.
    engine.reset();
    g_events = nullptr;
  }
  // Only requests the load; nothing is built until the test runs a frame.
  void Load(const std::string& name, SceneBuilder b) {
    engine->Scenes().Register(name, std::move(b));
    engine->Scenes().LoadSceneAsync(name);
  }
  // Gives the position of the first matching event, or -1 if it did not happen.
  int Index(const std::string& e) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == e) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Fixture, SceneLoadWakesEverythingBeforeAnyStartAndStartsBeforeFirstUpdate) {
  Load("S", [](Scene& s) {
    s.CreateGameObject("a").AddComponent<Probe>("a");
    s.CreateGameObject("b").AddComponent<Probe>("b");
  });
  engine->Frame(0.016);
  // Awake and OnEnable come as a pair for each object, but the first Start waits until the whole
  // scene is awake, so Start can use other objects.
  const std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                             "a.Start", "b.Start",    "a.Update", "b.Update"};
  EXPECT_EQ(events, expected);
}

TEST_F(Fixture, ObjectCreatedDuringUpdateStartsInThatFrameAndUpdatesFromTheNext) {
  Load("S", [](Scene& s) { s.CreateGameObject("root").AddComponent<Spawner>(); });
  engine->Frame(0.016);
  EXPECT_LT(Index("child.Awake"), Index("child.Start"));
  // The child joined while the update pass was running, so it is started in this frame but left
  // out of that pass.
  EXPECT_EQ(Index("child.Update"), -1);
  events.clear();
  engine->Frame(0.016);
  EXPECT_NE(Index("child.Update"), -1);
}

TEST_F(Fixture, InactiveAndDisabledGetNoUpdatesAndWakeOnActivation) {
  Probe* late = nullptr;
  Probe* disabled = nullptr;
  Load("S", [&](Scene& s) {
    auto& go = s.CreateGameObject("late");
    late = &go.AddComponent<Probe>("late");
    // Switched off while the scene is still being built, before anything wakes, so even Awake is
    // held back. Disabling only the behaviour, as below, still lets Awake run but holds back
    // OnEnable, Start and Update.
    go.SetActive(false);
    disabled = &s.CreateGameObject("off").AddComponent<Probe>("off");
    disabled->SetEnabled(false);
  });
  engine->Frame(0.016);
  EXPECT_EQ(Index("late.Awake"), -1);
  EXPECT_NE(Index("off.Awake"), -1);  // a disabled behaviour is still created
  EXPECT_EQ(Index("off.OnEnable"), -1);
  EXPECT_EQ(Index("off.Update"), -1);
  late->gameObject().SetActive(true);
  // Activation wakes the object inside the SetActive call; Start and Update need the next frame.
  EXPECT_NE(Index("late.OnEnable"), -1);
  engine->Frame(0.016);
  EXPECT_NE(Index("late.Start"), -1);
  EXPECT_NE(Index("late.Update"), -1);
  EXPECT_EQ(Index("off.Start"), -1);
}

TEST_F(Fixture, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* go = nullptr;
  Load("S", [&](Scene& s) {
    go = &s.CreateGameObject("victim");
    go->AddComponent<Probe>("v");
    go->CreateChild("kid").AddComponent<Probe>("kid");
  });
  engine->Frame(0.016);
  Ref<GameObject> ref(go);
  Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  events.clear();
  engine->Frame(0.016);
  EXPECT_FALSE(ref);
  // Destroy was called between two frames, so the object still takes part in one full frame and is
  // removed at its end. Children are destroyed before their parent.
  EXPECT_NE(Index("v.Update"), -1);
  EXPECT_LT(Index("kid.OnDestroy"), Index("v.OnDestroy"));
  EXPECT_LT(Index("v.OnDisable"), Index("v.OnDestroy"));
}

TEST_F(Fixture, PauseAndQuitReachEveryAwakeBehaviourThenScenesUnload) {
  Load("S", [](Scene& s) { s.CreateGameObject("a").AddComponent<Probe>("a"); });
  engine->Frame(0.016);
  events.clear();
  engine->Pause(true);
  engine->Pause(false);
  engine->Quit();
  // Quit is announced while the behaviour is still enabled; only then is the scene taken down.
  const std::vector<std::string> expected = {"a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(events, expected);
  engine->Quit();  // idempotent
  EXPECT_EQ(events.size(), expected.size());
}

TEST_F(Fixture, AdditiveLoadActiveSceneAndUnload) {
  engine->Scenes().Register("Boot", [](Scene& s) { s.CreateGameObject("b").AddComponent<Probe>("boot"); });
  engine->Scenes().Register("Main", [](Scene& s) { s.CreateGameObject("m").AddComponent<Probe>("main"); });
  engine->Scenes().LoadSceneAsync("Boot");
  engine->Frame(0.016);
  auto op = engine->Scenes().LoadSceneAsync("Main");
  // The operation stays open until a frame has run, even for a scene that is already registered.
  EXPECT_FALSE(op.IsDone());
  engine->Frame(0.016);
  ASSERT_TRUE(op.IsDone());
  Scene* main = engine->Scenes().GetSceneByName("Main");
  ASSERT_NE(main, nullptr);
  // Main is made active before Boot goes, so the unload must leave the active scene as it is.
  EXPECT_TRUE(engine->Scenes().SetActiveScene(main));
  auto unload = engine->Scenes().UnloadSceneAsync("Boot");
  EXPECT_NE(engine->Scenes().GetSceneByName("Boot"), nullptr);
  engine->Frame(0.016);
  EXPECT_TRUE(unload.IsDone());
  EXPECT_EQ(engine->Scenes().GetSceneByName("Boot"), nullptr);
  EXPECT_NE(Index("boot.OnDestroy"), -1);
  EXPECT_EQ(engine->Scenes().GetActiveScene(), main);
}

TEST_F(Fixture, DontDestroyOnLoadSurvivesSingleLoads) {
  engine->Scenes().Register("A", [](Scene& s) {
    auto& keep = s.CreateGameObject("keep");
    keep.AddComponent<Probe>("keep");
    // Called from within the builder, so the object leaves scene A before that scene has finished
    // loading.
    Engine::Current().Scenes().DontDestroyOnLoad(keep);
  });
  engine->Scenes().Register("B", [](Scene&) {});
  engine->Scenes().LoadSceneAsync("A");
  engine->Frame(0.016);
  // Single mode removes the scenes already loaded, unlike the default used above, which adds to
  // them.
  engine->Scenes().LoadSceneAsync("B", LoadSceneMode::Single);
  engine->Frame(0.016);
  EXPECT_EQ(engine->Scenes().GetSceneByName("A"), nullptr);
  EXPECT_EQ(Index("keep.OnDestroy"), -1);
}

TEST_F(Fixture, PrefabStaysDormantUntilAwakened) {
  // An empty scene is enough: it only provides an active scene to put the prefab in.
  Load("S", [](Scene&) {});
  engine->Frame(0.016);
  Prefab row{"Row", [](GameObject& root) { root.AddComponent<Probe>("row"); }};
  // The last argument keeps the new object asleep, which leaves time to set it up before Awaken
  // runs Awake and OnEnable at once.
  GameObject& go = engine->Instantiate(row, *engine->Scenes().GetActiveScene(), false);
  EXPECT_TRUE(events.empty());
  engine->Awaken(go);
  EXPECT_EQ(events, (std::vector<std::string>{"row.Awake", "row.OnEnable"}));
}

// Overrides only the phases its flags name; an action may run in its Update.
class PhaseProbe : public Behaviour {
 public:
  PhaseProbe(std::string tag, bool update, bool fixed, bool late)
      : tag_(std::move(tag)), update_(update), fixed_(fixed), late_(late) {}
  void Update() override {
    // Calling the base version stands in for a class that does not override this phase; the engine
    // then stops calling it for that phase.
    if (!update_) return Behaviour::Update();
    g_events->push_back(tag_ + ".Update");
    // The action is cleared before it runs, so it runs once even if it leads to another update.
    if (action) std::exchange(action, nullptr)();
  }
  void FixedUpdate() override {
    if (!fixed_) return Behaviour::FixedUpdate();
    g_events->push_back(tag_ + ".Fixed");
  }
  void LateUpdate() override {
    if (!late_) return Behaviour::LateUpdate();
    g_events->push_back(tag_ + ".Late");
  }
  std::function<void()> action;

 private:
  std::string tag_;
  bool update_, fixed_, late_;
};

TEST_F(Fixture, EachPhaseCallsWhatOverridesItInWakeOrderThroughEnablesDuringThePass) {
  // Fixed steps of a quarter second, exact in binary: two a frame of half a second.
  engine.reset();
  // The maximum has to be above the half second used below, or the frame would be cut short; 0.5 /
  // 0.25 then gives exactly two fixed steps.
  engine = std::make_unique<Engine>(EngineConfig{.clock = &clock, .fixedDeltaTime = 0.25f, .maximumDeltaTime = 1});
  PhaseProbe *a = nullptr, *b = nullptr, *c = nullptr;
  Load("S", [&](Scene& s) {
    a = &s.CreateGameObject("a").AddComponent<PhaseProbe>("a", true, false, false);
    b = &s.CreateGameObject("b").AddComponent<PhaseProbe>("b", false, true, true);
    c = &s.CreateGameObject("c").AddComponent<PhaseProbe>("c", true, false, false);
  });
  const auto frame = [&] {
    events.clear();
    engine->Frame(0.5);
    return events;
  };
  using Events = std::vector<std::string>;
  // Loads the scene, and its events are not compared: a phase left to the default is only dropped
  // after it has been called.
  frame();
  // A phase a class leaves to the default stops being called, the others go on.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(frame(), (Events{"b.Fixed", "b.Fixed", "a.Update", "c.Update", "b.Late"}));

  // Disabled by an earlier behaviour in the same pass: not called.
  a->action = [&] { c->SetEnabled(false); };
  // The pass has to check again before each call, as c was in the list when the pass began.
  EXPECT_EQ(frame(), (Events{"b.Fixed", "b.Fixed", "a.Update", "b.Late"}));
  // Enabled again: back in its place, after a.
  c->SetEnabled(true);
  a->SetEnabled(false);
  EXPECT_EQ(frame(), (Events{"b.Fixed", "b.Fixed", "c.Update", "b.Late"}));
  // Enabling an earlier one during the pass: called from the next frame on, nothing twice.
  c->action = [&] { a->SetEnabled(true); };
  // The place of a is before c, and the pass has already gone beyond it.
  EXPECT_EQ(frame(), (Events{"b.Fixed", "b.Fixed", "c.Update", "b.Late"}));
  EXPECT_EQ(frame(), (Events{"b.Fixed", "b.Fixed", "a.Update", "c.Update", "b.Late"}));
  // A destroyed one leaves every phase.
  engine->Destroy(&b->gameObject());
  // Destruction waits for the end of this frame, so b may still appear in it; only the next frame
  // is compared.
  frame();
  EXPECT_EQ(frame(), (Events{"a.Update", "c.Update"}));
}

}  // namespace
