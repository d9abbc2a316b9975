/*
 * Exercises the dependency container through its binding calls: which binding a lookup picks, when
 * an object is made, who owns it and what an error says. Small types write to one shared log from
 * their constructors, Initialize, Dispose and destructors, and the tests compare that log to prove
 * order and count. Types that need others resolve them from the container passed to their
 * constructor, so resolving one object can create a chain of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/container.h"

namespace Services {

// Shared by the tests in this program file and emptied in SetUp; an entry left over from an
// earlier test would break the exact comparisons.
std::vector<std::string> g_log;

struct TimeService {};
struct IClockSource {
  virtual ~IClockSource() = default;
  virtual int Now() const = 0;
};
struct Sundial : IClockSource {
  int Now() const override { return 12; }
};

// A -> B -> C -> A, each resolving the next in its constructor.
struct CycleC;
struct CycleA {
  explicit CycleA(di::Container& c);
};
struct CycleB {
  explicit CycleB(di::Container& c) { c.Resolve<CycleC>(); }
};
struct CycleC {
  explicit CycleC(di::Container& c) { c.Resolve<CycleA>(); }
};
// Defined out of line because CycleB is not yet declared inside CycleA.
CycleA::CycleA(di::Container& c) { c.Resolve<CycleB>(); }

}  // namespace Services

namespace {

using di::Container;
using Services::g_log;

struct ContainerTest : ::testing::Test {
  void SetUp() override { g_log.clear(); }
};

struct Pet {
  std::string name = "default";
};

// Made by whichever container holds its binding, so it sees that container's Pet.
struct Owner {
  explicit Owner(Container& c) : pet(c.Resolve<Pet>()) {}
  Pet& pet;
};

TEST_F(ContainerTest, SceneBindingsShadowTheParentsAndLookupFallsBackToIt) {
  Container project;
  project.Bind<Pet>().FromMethod([](Container&) { return std::make_unique<Pet>(Pet{"project"}); });
  project.Bind<Owner>().AsSingle();
  Container scene(&project);
  scene.Bind<Pet>().FromMethod([](Container&) { return std::make_unique<Pet>(Pet{"scene"}); });

  EXPECT_EQ(scene.Resolve<Pet>().name, "scene");
  EXPECT_EQ(project.Resolve<Pet>().name, "project");
  // The project holds the Owner binding, so it makes the object even when the scene is asked. Both
  // lookups give the same object, and its pet comes from the project although the scene has a Pet
  // of its own.
  EXPECT_EQ(&scene.Resolve<Owner>(), &project.Resolve<Owner>());
  EXPECT_EQ(scene.Resolve<Owner>().pet.name, "project");
}

TEST_F(ContainerTest, IdentifiersSelectAmongBindingsOfOneType) {
  Container c;
  c.Bind<Pet>().FromMethod([](Container&) { return std::make_unique<Pet>(Pet{"store"}); }).WithId("Store");
  // WithId works before or after the source is chosen. The binding without an identifier below is
  // a separate key, so asking for a plain Pet is not ambiguous.
  c.Bind<Pet>().WithId("Vet").FromMethod([](Container&) { return std::make_unique<Pet>(Pet{"vet"}); });
  c.Bind<Pet>().AsSingle();
  EXPECT_EQ(c.Resolve<Pet>("Store").name, "store");
  EXPECT_EQ(c.Resolve<Pet>("Vet").name, "vet");
  EXPECT_EQ(c.Resolve<Pet>().name, "default");
  EXPECT_EQ(c.TryResolve<Pet>("Zoo"), nullptr);
}

struct IA {
  virtual ~IA() = default;
};
struct IB {
  virtual ~IB() = default;
};
struct Both : IA, IB {
  Both() { g_log.push_back("Both"); }
};

TEST_F(ContainerTest, InterfaceBindingAndAlsoAsShareOneInstance) {
  Container c;
  c.Bind<Services::IClockSource>().To<Services::Sundial>().AsSingle();
  c.Bind<Both>().AlsoAs<IA, IB>().AsSingle();

  EXPECT_EQ(c.Resolve<Services::IClockSource>().Now(), 12);
  Both& both = c.Resolve<Both>();
  EXPECT_EQ(&c.Resolve<IA>(), static_cast<IA*>(&both));
  // With two polymorphic bases the IB part has a different address from the object itself, so the
  // container has to hand out a properly converted pointer for each contract.
  EXPECT_EQ(&c.Resolve<IB>(), static_cast<IB*>(&both));
  // A single entry proves that the three contracts did not each build their own object.
  EXPECT_EQ(g_log, std::vector<std::string>{"Both"});
  // Only the listed contracts: the implementation alone is not bound.
  EXPECT_EQ(c.TryResolve<Services::Sundial>(), nullptr);
}

struct Logged {
  explicit Logged(std::string n) : name(std::move(n)) { g_log.push_back(name); }
  std::string name;
};
struct LazyDep : Logged {
  LazyDep() : Logged("LazyDep") {}
};
struct EagerFirst : Logged, di::IInitializable {
  EagerFirst() : Logged("EagerFirst") {}
  void Initialize() override { g_log.push_back("EagerFirst.Initialize"); }
};
struct EagerSecond : Logged {
  // The comma operator resolves LazyDep before the base gets its name, so "LazyDep" is logged
  // ahead of "EagerSecond".
  explicit EagerSecond(Container& c) : Logged((c.Resolve<LazyDep>(), "EagerSecond")) {}
};
struct NeverAsked : Logged {
  NeverAsked() : Logged("NeverAsked") {}
};
struct LateInit : Logged, di::IInitializable {
  LateInit() : Logged("LateInit") {}
  void Initialize() override { g_log.push_back("LateInit.Initialize"); }
};

TEST_F(ContainerTest, NonLazyAreMadeInBindingOrderAtInstallThenInitializedAndLazyOnlyWhenAsked) {
  Container c;
  c.Install({[](Container& k) {
    k.Bind<NeverAsked>().AsSingle();
    k.Bind<LazyDep>().AsSingle();
    k.Bind<EagerFirst>().AsSingle().NonLazy();
    k.Bind<LateInit>().AsSingle();
    k.Bind<EagerSecond>().NonLazy();
  }});
  // EagerFirst is made first, then EagerSecond, which pulls in LazyDep although that binding is
  // lazy. Initialize waits until the non-lazy objects have been built, so it can rely on them.
  // NeverAsked and LateInit leave no entry.
  EXPECT_EQ(g_log, (std::vector<std::string>{"EagerFirst", "LazyDep", "EagerSecond", "EagerFirst.Initialize"}));
  g_log.clear();
  c.Resolve<LateInit>();
  c.Resolve<LateInit>();
  // An object made on demand is initialized at once, and the second Resolve adds nothing.
  EXPECT_EQ(g_log, (std::vector<std::string>{"LateInit", "LateInit.Initialize"}));
}

struct Priced {
  Priced(int p, Pet& pet) : price(p), pet(pet) {}
  int price;
  Pet& pet;
};
// Has neither a constructor taking a container nor an injection base class; the container detects
// the Construct member and calls it after default construction.
struct ConstructMember {
  void Construct(Container& c) { pet = &c.Resolve<Pet>(); }
  Pet* pet = nullptr;
};

TEST_F(ContainerTest, FactoriesConstructMembersAndInstances) {
  Pet mine{"mine"};
  auto shared = std::make_shared<Logged>("shared");
  {
    // This scope ends the container's life before the checks below, which look at what it let go
    // of.
    Container c;
    c.Bind<Pet>().FromInstance(&mine);
    c.Bind<Logged>().FromInstance(shared);
    c.Bind<Priced>().FromMethod([](Container& k) { return std::make_unique<Priced>(42, k.Resolve<Pet>()); });
    c.Bind<ConstructMember>().AsSingle();

    EXPECT_EQ(&c.Resolve<Pet>(), &mine);
    EXPECT_EQ(&c.Resolve<Logged>(), shared.get());
    // One reference is held by the test and one by the container; the count drops to 1 when the
    // container is gone.
    EXPECT_EQ(shared.use_count(), 2);
    EXPECT_EQ(c.Resolve<Priced>().price, 42);
    EXPECT_EQ(&c.Resolve<Priced>().pet, &mine);
    EXPECT_EQ(c.Resolve<ConstructMember>().pet, &mine);
  }
  EXPECT_EQ(shared.use_count(), 1);
  EXPECT_EQ(mine.name, "mine");  // a raw instance is not freed
}

TEST_F(ContainerTest, OptionalDependenciesResolveToNullThroughTheWholeChain) {
  Container project;
  Container scene(&project);
  EXPECT_EQ(scene.TryResolve<Pet>(), nullptr);
  project.Bind<Pet>().AsSingle();
  // The scene finds a binding added to its parent after a failed lookup, so a miss must not be
  // remembered.
  EXPECT_EQ(scene.TryResolve<Pet>(), &project.Resolve<Pet>());
}

struct NeedsTime {
  explicit NeedsTime(Container& c) { c.Resolve<Services::TimeService>("Store"); }
};

// Turns a ResolveError into its text for comparison. Other exception types pass through, and a
// call that does not throw gives a text that matches no expected message.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const di::ResolveError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(ContainerTest, ErrorsNameTheDemangledTypeAndIdentifier) {
  Container project;
  Container c(&project);
  c.Bind<NeedsTime>().AsSingle();
  c.Bind<Services::IClockSource>().AsSingle();
  // Binding the same type and identifier twice is accepted here; the conflict is reported when it
  // is resolved.
  c.Bind<Pet>().WithId("Twin");
  c.Bind<Pet>().WithId("Twin");
  c.Bind<Pet>().FromMethod([](Container&) { return std::unique_ptr<Pet>(); });
  struct Case {
    std::function<void()> resolve;
    std::string message;
  };
  // NeedsTime is bound, but its constructor asks for something that is not, so the message names
  // the inner type that failed and not NeedsTime.
  const std::vector<Case> cases = {
      {[&] { c.Resolve<Services::TimeService>("Store"); },
       "No binding for Services::TimeService (id \"Store\")"},
      {[&] { c.Resolve<Services::TimeService>(); }, "No binding for Services::TimeService"},
      {[&] { c.Resolve<NeedsTime>(); }, "No binding for Services::TimeService (id \"Store\")"},
      {[&] { c.Resolve<Services::IClockSource>(); },
       "No way to make Services::IClockSource: bind it To<> a class, FromInstance, FromMethod or "
       "FromNewComponentOnNewGameObject"},
      {[&] { c.Resolve<Pet>("Twin"); }, "Several bindings for (anonymous namespace)::Pet (id \"Twin\")"},
      {[&] { c.Resolve<Pet>(); }, "The factory for (anonymous namespace)::Pet made nothing"},
  };
  for (const auto& k : cases) EXPECT_EQ(ErrorOf(k.resolve), k.message);
}

TEST_F(ContainerTest, DependencyCycleThrowsNamingTheChainAndLeavesTheContainerUsable) {
  Container c;
  c.Bind<Services::CycleA>().AsSingle();
  c.Bind<Services::CycleB>().AsSingle();
  c.Bind<Services::CycleC>().AsSingle();
  c.Bind<Pet>().AsSingle();
  // The chain begins and ends with the type that was asked for: CycleB asks for CycleC, that for
  // CycleA, and that for CycleB again.
  const std::string cycle =
      "Dependency cycle: Services::CycleB -> Services::CycleC -> Services::CycleA -> Services::CycleB";
  EXPECT_EQ(ErrorOf([&] { c.Resolve<Services::CycleB>(); }), cycle);
  EXPECT_EQ(ErrorOf([&] { c.Resolve<Services::CycleB>(); }), cycle);  // same answer, no stale state
  EXPECT_EQ(c.Resolve<Pet>().name, "default");
}

struct Tracked : Logged, di::IDisposable {
  explicit Tracked(std::string n) : Logged(std::move(n)) {}
  ~Tracked() override { g_log.push_back("~" + name); }
  void Dispose() override { g_log.push_back(name + ".Dispose"); }
};
struct First : Tracked {
  First() : Tracked("First") {}
};
struct Second : Tracked {
  // Resolves First before the base is built, so First is complete and counts as created earlier
  // than Second.
  explicit Second(Container& c) : Tracked((c.Resolve<First>(), "Second")) {}
};

TEST_F(ContainerTest, DestructionDisposesThenFreesInReverseCreationOrder) {
  // Declared outside the inner scope because the container keeps only a raw pointer to it and
  // still calls Dispose on it while being destroyed.
  Tracked bound("Bound");
  {
    Container c;
    c.Bind<Second>().AsSingle();
    c.Bind<Tracked>().FromInstance(&bound);
    c.Bind<First>().AsSingle();
    c.Resolve<Second>();
    g_log.clear();
  }
  // Creation order was First, then Second, the reverse of their binding order, so teardown starts
  // with Second. All Dispose calls come before the first destructor, which lets one object still
  // use another in Dispose. Bound is disposed although nobody resolved it, but there is no
  // "~Bound", as the container does not own it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Second.Dispose", "First.Dispose", "Bound.Dispose", "~Second",
                                             "~First"}));
}

}  // namespace
