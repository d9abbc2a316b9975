/*
 * Runs the dependency container inside a real engine, with a project-wide context and one context
 * per scene. Loading a scene runs its installers, injects its objects and only then wakes them;
 * afterwards the contexts tick their services each frame and dispose them at unload or quit. The
 * test behaviours and services append to one event list, and most checks compare that list as a
 * whole, so both a missing and a repeated call show up. Loads and unloads take effect in a frame,
 * which is why the tests run one after asking for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/context.h"
#include "platform/engine/engine.h"

namespace {

using di::Container;
using di::SceneContext;
using namespace engine;

std::vector<std::string> g_events;

struct Wallet {
  int coins = 7;
};

// A consumer on a scene object: notes when it is injected and whether Awake saw its wallet.
class Shop : public Behaviour, public di::IInjectable {
 public:
  explicit Shop(std::string tag) : tag_(std::move(tag)) {}
  void Construct(Container& c) override {
    wallet_ = &c.Resolve<Wallet>();
    g_events.push_back(tag_ + ".Construct");
  }
  // A missing wallet changes the text instead of crashing, so waking before injection shows up as
  // a plain mismatch in the event list.
  void Awake() override { g_events.push_back(tag_ + (wallet_ ? ".Awake" : ".Awake without wallet")); }
  void Start() override { g_events.push_back(tag_ + ".Start"); }
  Wallet* wallet_ = nullptr;
  std::string tag_;
};

class PiggyBankService : public Behaviour, public di::IInjectable {
 public:
  void Construct(Container& c) override {
    wallet_ = &c.Resolve<Wallet>();
    g_events.push_back("PiggyBank.Construct");
  }
  void Awake() override { g_events.push_back(wallet_ ? "PiggyBank.Awake" : "PiggyBank.Awake without wallet"); }
  Wallet* wallet_ = nullptr;
};

// Asks for the piggy bank, so that it is made on first request.
class Saver : public Behaviour, public di::IInjectable {
 public:
  void Construct(Container& c) override {
    // Resolving comes before the log entry, so the bank's own Construct is recorded ahead of this
    // one.
    bank_ = &c.Resolve<PiggyBankService>();
    g_events.push_back("Saver.Construct");
  }
  void Awake() override { g_events.push_back("Saver.Awake"); }
  PiggyBankService* bank_ = nullptr;
};

// Each object injected once, and the service awake ahead of the scene's own objects.
const std::vector<std::string> kBankThenSaver = {"PiggyBank.Construct", "Saver.Construct", "PiggyBank.Awake",
                                                 "Saver.Awake"};

// Counts ticks and logs disposal, the two calls that a context makes on its services without being
// asked.
struct Lifetime : di::ITickable, di::IDisposable {
  explicit Lifetime(std::string n) : name(std::move(n)) {}
  void Tick() override { ++ticks; }
  void Dispose() override { g_events.push_back(name + ".Dispose"); }
  std::string name;
  int ticks = 0;
};
template <int N>
struct Numbered : Lifetime {
  // tag() has to be static, because it runs before the base object exists.
  Numbered() : Lifetime(tag()) {}
  // Each N is a type of its own and so can have its own binding. Below 10 the name is for the
  // project and from 10 on for a scene: 2 gives "Project2" and 12 gives "Scene2".
  static std::string tag() { return (N < 10 ? "Project" : "Scene") + std::to_string(N % 10); }
};

struct ContextTest : ::testing::Test {
  // Declared before the engine so that it is destroyed after it, as the engine holds a pointer to
  // it.
  ManualClock clock;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.clock = &clock});

  void SetUp() override { g_events.clear(); }
  void Frame() {
    clock.Advance(0.016);
    engine->Frame(0.016);
  }
  // Registers the scene, asks for it and runs the one frame in which it loads. That frame also
  // calls Start and ticks services, so counts are already at 1 when this returns.
  void Load(const std::string& name, SceneBuilder builder) {
    engine->Scenes().Register(name, std::move(builder));
    engine->Scenes().LoadSceneAsync(name);
    Frame();
  }
  // Meant for use inside a scene builder, since the installer has to be in place before the scene
  // is injected.
  static SceneContext& AddSceneContext(Scene& s, di::Installer installer) {
    auto& context = s.CreateGameObject("SceneContext").AddComponent<SceneContext>();
    context.AddInstaller(std::move(installer));
    return context;
  }
};

TEST_F(ContextTest, SceneIsInjectedBeforeEveryAwakeAndStartInactiveObjectsIncluded) {
  di::ProjectContext project(*engine, {[](Container& c) { c.Bind<Wallet>().AsSingle(); }});
  Load("Main", [](Scene& s) {
    GameObject& root = s.CreateGameObject("Root");
    root.AddComponent<Shop>("root");
    root.CreateChild("Child").AddComponent<Shop>("child");
    GameObject& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<Shop>("hidden");
    hidden.SetActive(false);
    s.CreateGameObject("Other").AddComponent<Shop>("other");
  });
  // Injection walks the whole scene, parents before children, before the first Awake. The hidden
  // object is injected too, but gets no Awake or Start while it is inactive.
  const std::vector<std::string> expected = {"root.Construct", "child.Construct", "hidden.Construct",
                                             "other.Construct", "root.Awake",     "child.Awake",
                                             "other.Awake",     "root.Start",      "child.Start",
                                             "other.Start"};
  EXPECT_EQ(g_events, expected);
}

TEST_F(ContextTest, SceneContainerShadowsTheProjectAndRunsItsInstallersBeforeInjection) {
  // Declared before the project context, so they outlive the containers that hold raw pointers to
  // them.
  Wallet projectWallet, sceneWallet;
  di::ProjectContext project(*engine, {[&](Container& c) { c.Bind<Wallet>().FromInstance(&projectWallet); }});
  SceneContext* context = nullptr;
  Shop* shop = nullptr;
  Load("Main", [&](Scene& s) {
    // The builder and the installer capture locals by reference, which works because Load runs
    // them before it returns.
    context = &AddSceneContext(s, [&](Container& c) { c.Bind<Wallet>().FromInstance(&sceneWallet); });
    shop = &s.CreateGameObject("Shop").AddComponent<Shop>("shop");
  });
  ASSERT_NE(context->Container(), nullptr);
  EXPECT_EQ(shop->wallet_, &sceneWallet);
  EXPECT_EQ(&context->Container()->Resolve<Wallet>(), &sceneWallet);
  EXPECT_EQ(&project.Container().Resolve<Wallet>(), &projectWallet);
}

TEST_F(ContextTest, NewComponentObjectIsInjectedBeforeItsAwakeAndMadeOnlyWhenAsked) {
  di::ProjectContext project(*engine, {});
  const di::Installer bind = [](Container& c) {
    c.Bind<Wallet>().AsSingle();
    c.Bind<PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
  };
  Load("Quiet", [&](Scene& s) { AddSceneContext(s, bind); });
  // The binding alone creates nothing. Once requested, the new object carries the name of its
  // component type, which is what Find looks for here and below.
  EXPECT_EQ(engine->Scenes().GetSceneByName("Quiet")->Find("PiggyBankService"), nullptr);

  Load("Busy", [&](Scene& s) {
    AddSceneContext(s, bind);
    s.CreateGameObject("Saver").AddComponent<Saver>();
  });
  Scene* busy = engine->Scenes().GetSceneByName("Busy");
  GameObject* bank = busy->Find("PiggyBankService");
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(busy->FindObjectOfType<Saver>()->bank_, bank->GetComponent<PiggyBankService>());
  EXPECT_EQ(g_events, kBankThenSaver);
}

TEST_F(ContextTest, ProjectComponentServicesWakeInjectedAndSurviveSceneChanges) {
  Load("Boot", [](Scene&) {});
  di::ProjectContext project(*engine, {[](Container& c) {
                               c.Bind<Wallet>().AsSingle();
                               c.Bind<PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
                             }});
  // First asked for while a scene without a SceneContext is being injected.
  Load("Main", [](Scene& s) { s.CreateGameObject("Saver").AddComponent<Saver>(); });
  EXPECT_EQ(g_events, kBankThenSaver);
  auto& bank = project.Container().Resolve<PiggyBankService>();
  // A project service has to live outside the ordinary scenes, or unloading the scene that first
  // asked for it would destroy it.
  EXPECT_EQ(bank.gameObject().scene()->name(), "DontDestroyOnLoad");

  // A Ref turns false once its target is destroyed, so it can be tested after the unloads where a
  // plain reference could not.
  Ref<PiggyBankService> ref(&bank);
  engine->Scenes().UnloadSceneAsync("Main");
  engine->Scenes().UnloadSceneAsync("Boot");
  Frame();
  EXPECT_TRUE(ref);
}

TEST_F(ContextTest, TicksEveryFrameInCreationOrderUntilTheSceneUnloads) {
  di::ProjectContext project(*engine, {[](Container& c) { c.Bind<Numbered<1>>().NonLazy(); }});
  SceneContext* context = nullptr;
  Load("Main", [&](Scene& s) {
    context = &AddSceneContext(s, [](Container& c) { c.Bind<Numbered<11>>().NonLazy(); });
  });
  auto& p = project.Container().Resolve<Numbered<1>>();
  auto& s = context->Container()->Resolve<Numbered<11>>();
  EXPECT_EQ(p.ticks, 1);
  EXPECT_EQ(s.ticks, 1);
  Frame();
  Frame();
  EXPECT_EQ(p.ticks, 3);
  EXPECT_EQ(s.ticks, 3);
  // From here on the scene's container is gone and its service with it, so only the project's
  // counter may be read.
  engine->Scenes().UnloadSceneAsync("Main");
  Frame();
  EXPECT_EQ(p.ticks, 4);
}

TEST_F(ContextTest, DisposesInReverseCreationOrderAtSceneUnloadAndAtQuitOnce) {
  // Held by pointer so that the test can end the project context itself, after Quit.
  auto project = std::make_unique<di::ProjectContext>(*engine, std::vector<di::Installer>{[](Container& c) {
                                                        c.Bind<Numbered<1>>().NonLazy();
                                                        c.Bind<Numbered<2>>().NonLazy();
                                                      }});
  const SceneBuilder scene = [](Scene& s) {
    AddSceneContext(s, [](Container& c) {
      c.Bind<Numbered<12>>().AsSingle();
      c.Bind<Numbered<11>>().NonLazy();
      // Scene1 is made first as the first non-lazy binding; this factory then resolves Scene2
      // before it returns Scene3. Disposal follows the reverse of that order, not of the bindings,
      // where Scene2 comes first.
      c.Bind<Numbered<13>>().FromMethod([](Container& k) {
        k.Resolve<Numbered<12>>();
        return std::make_unique<Numbered<13>>();
      }).NonLazy();
    });
  };
  Load("Main", scene);
  engine->Scenes().UnloadSceneAsync("Main");
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"Scene3.Dispose", "Scene2.Dispose", "Scene1.Dispose"}));

  g_events.clear();
  engine->Scenes().LoadSceneAsync("Main");
  Frame();
  engine->Quit();
  // Quit and the end of the context both come before the check, so a service disposed by each of
  // them would be listed twice.
  project.reset();
  EXPECT_EQ(g_events, (std::vector<std::string>{"Scene3.Dispose", "Scene2.Dispose", "Scene1.Dispose",
                                                "Project2.Dispose", "Project1.Dispose"}));
}

// Holds a scene service and reads it again in OnDestroy, as a listener does when it unsubscribes.
class Listener : public Behaviour, public di::IInjectable {
 public:
  void Construct(Container& c) override { wallet_ = &c.Resolve<Wallet>(); }
  // Reads through the pointer at teardown, so the wallet must still be alive at this point.
  void OnDestroy() override { g_events.push_back("Listener.OnDestroy sees " + std::to_string(wallet_->coins)); }
  Wallet* wallet_ = nullptr;
};

TEST_F(ContextTest, SceneServicesOutliveEveryOnDestroyOfTheirSceneWhateverTheObjectOrder) {
  di::ProjectContext project(*engine, {});
  // The context's object comes first, so it is torn down before the listener's.
  const SceneBuilder scene = [](Scene& s) {
    AddSceneContext(s, [](Container& c) {
      c.Bind<Wallet>().AsSingle();
      c.Bind<Numbered<11>>().NonLazy();
    });
    s.CreateGameObject("Listener").AddComponent<Listener>();
  };
  Load("Main", scene);
  engine->Scenes().UnloadSceneAsync("Main");
  Frame();
  // The container has to outlast the object that carries its context: the services are disposed
  // only after the last OnDestroy of the scene.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Listener.OnDestroy sees 7", "Scene1.Dispose"}));

  g_events.clear();
  engine->Scenes().LoadSceneAsync("Main");
  Frame();
  // Quitting takes a different path from unloading and must keep the same order.
  engine->Quit();
  EXPECT_EQ(g_events, (std::vector<std::string>{"Listener.OnDestroy sees 7", "Scene1.Dispose"}));
}

TEST_F(ContextTest, InstantiatedPrefabIsInjectedBeforeItsAwake) {
  di::ProjectContext project(*engine, {});
  SceneContext* context = nullptr;
  Load("Main", [&](Scene& s) {
    context = &AddSceneContext(s, [](Container& c) { c.Bind<Wallet>().AsSingle(); });
  });
  g_events.clear();
  const Prefab row{"Row", [](GameObject& root) {
                     root.AddComponent<Shop>("row");
                     GameObject& off = root.CreateChild("Off");
                     off.AddComponent<Shop>("off");
                     off.SetActive(false);
                   }};
  // With no parent given, the new object goes to the scene that the container belongs to.
  GameObject& go = context->Container()->InstantiatePrefab(row, nullptr);
  EXPECT_EQ(go.scene()->name(), "Main");
  // The inactive child is injected with the rest but not woken. There is no Start entry because no
  // frame has run since.
  EXPECT_EQ(g_events, (std::vector<std::string>{"row.Construct", "off.Construct", "row.Awake"}));
}

}  // namespace
