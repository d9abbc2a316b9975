/*
 * Makes bound objects on demand, one per binding, and runs their lifetime. A request climbs from a
 * container to its parents until a binding matches; the container holding it creates the object,
 * records it, wakes it if needed and then settles pending Initialize calls. The records, in order
 * of creation, drive initialization and ticks forwards and disposal backwards. The root holds the
 * chain of running creations for the whole tree, which serves both to report cycles and to hold
 * Initialize back until the outermost creation ends.
 */
#include "platform/di/container.h"

#include "platform/base/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace di {

namespace {

std::string Label(const std::type_info& type, std::string_view id) {
  std::string s = base::QualifiedTypeName(type);
  if (!id.empty()) s += " (id \"" + std::string(id) + "\")";
  return s;
}

// A project object made while a scene is being built starts in that scene, so it wakes with
// it, and moves to the scene that survives scene changes once awake.
class MoveToPersistentScene final : public engine::Component {
 public:
  void Awake() override {
    engine::Engine& e = engine::Engine::Current();
    e.Scenes().DontDestroyOnLoad(gameObject());
    e.Destroy(this);
  }
};

}  // namespace

Container::Container(Container* parent, engine::Scene* scene) : parent_(parent), scene_(scene) {}

Container::~Container() {
  // Objects are disposed while all of them are still held. The records then go newest first, so an
  // object's owner is released before those of the dependencies made ahead of it.
  Dispose();
  while (!records_.empty()) records_.pop_back();
}

Container& Container::Root() {
  Container* c = this;
  while (c->parent_) c = c->parent_;
  return *c;
}

// ---- resolution -----------------------------------------------------------------------------

void* Container::ResolveErased(const std::type_info& type, std::string_view id, bool required) {
  // The nearest container with a match wins, so a child can override its parent's binding. Two
  // matches are an error only within the same container.
  for (Container* c = this; c; c = c->parent_) {
    detail::Binding* found = nullptr;
    const detail::Contract* contract = nullptr;
    for (auto& b : c->bindings_) {
      if (b->id != id) continue;
      for (const auto& k : b->contracts) {
        if (*k.type != type) continue;
        if (found) throw ResolveError("Several bindings for " + Label(type, id));
        found = b.get();
        contract = &k;
      }
    }
    // The container that holds the binding makes the object, so a parent's object gets its
    // dependencies from the parent and is recorded there, not in the child that asked.
    if (found) return c->Produce(*found, *contract, required);
  }
  if (required) throw ResolveError("No binding for " + Label(type, id));
  return nullptr;
}

void* Container::Produce(detail::Binding& b, const detail::Contract& contract, bool required) {
  if (!b.instance) Create(b, Label(*contract.type, b.id));
  // A destroyed object is not made again: its binding keeps the instance, and later requests throw
  // or, when not required, give null.
  if (!records_[b.record].Alive()) {
    if (required) throw ResolveError(Label(*contract.type, b.id) + " was destroyed");
    return nullptr;
  }
  return contract.cast(b.instance);
}

void Container::Create(detail::Binding& b, const std::string& label) {
  auto& chain = Root().creating_;
  // The binding is already being made further up the chain. The path starts at its first step: if
  // X needs A, A needs B and B needs A, the text reads "A -> B -> A" and leaves X out.
  if (b.creating) {
    std::string path;
    bool inCycle = false;
    for (const auto& step : chain) {
      inCycle = inCycle || step.binding == &b;
      if (inCycle) path += step.label + " -> ";
    }
    throw ResolveError("Dependency cycle: " + path + label);
  }
  if (!b.create) {
    throw ResolveError("No way to make " + label +
                       ": bind it To<> a class, FromInstance, FromMethod or FromNewComponentOnNewGameObject");
  }
  detail::Instance made;
  {
    // Unwinds the chain on every exit, so a failed creation can be retried.
    struct Step {
      detail::Binding& b;
      std::vector<Creating>& chain;
      ~Step() {
        b.creating = false;
        chain.pop_back();
      }
    };
    chain.push_back({&b, label});
    b.creating = true;
    Step step{b, chain};
    // Dependencies are resolved inside this call, so they are recorded before the object that
    // needs them. Initialize, Tick and Dispose take their order from that.
    made = b.create(*this);
  }
  if (!made.object) throw ResolveError("The factory for " + label + " made nothing");
  b.instance = made.object;
  b.record = Track(b.hooks(made.object), std::move(made.owner));
  // The object wakes only now that the binding holds it, so an Awake that resolves this same
  // binding finds the instance instead of starting another creation.
  if (made.wake) engine::Engine::Current().Awaken(*made.wake);
  Settle();
}

// ---- records and lifetime -------------------------------------------------------------------

size_t Container::Track(const detail::Hooks& hooks, std::shared_ptr<void> owner) {
  // An object reached through several bindings shares one record, so it is initialized, ticked and
  // disposed once. A dead record doesn't count, since a new object may have the same address.
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].hooks.identity == hooks.identity && records_[i].Alive()) return i;
  Tracked r{hooks, std::move(owner), {}, false};
  if (hooks.engineObject) r.life = hooks.engineObject->LifeToken();
  records_.push_back(std::move(r));
  // One frame hook serves all tickable objects and is added with the first. Without a running
  // engine none is added, and the next tickable object recorded tries again.
  if (hooks.tickable && !tickHook_ && !disposed_ && engine::Engine::HasCurrent()) {
    tickEngine_ = &engine::Engine::Current();
    tickHook_ = tickEngine_->AddFrameHook(engine::FramePhase::Update, [this] { Tick(); });
  }
  return records_.size() - 1;
}

void Container::RecordInstance(detail::Binding& b, void* instance, std::shared_ptr<void> owner) {
  b.instance = instance;
  // A null instance gets no record, and the binding still counts as not yet made.
  if (!instance) return;
  b.record = Track(b.hooks(instance), std::move(owner));
  Settle();
}

void Container::Settle() {
  // Inside a creation, the object that asked isn't finished yet, so Initialize waits for the
  // outermost one to end.
  if (!Root().creating_.empty()) return;
  // Parents are flushed too, because resolving here may have made objects in them.
  for (Container* c = this; c; c = c->parent_) c->FlushInitialize();
}

void Container::FlushInitialize() {
  // Objects made while installers run wait until Install has finished, so their Initialize can
  // rely on all bindings.
  if (!installed_) return;
  // By index: an Initialize may make further objects.
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].initialized) continue;
    // Marked before the call, because an Initialize that resolves something comes back here
    // through Settle and would otherwise run again. One that throws isn't retried.
    records_[i].initialized = true;
    if (records_[i].hooks.initializable && records_[i].Alive()) records_[i].hooks.initializable->Initialize();
  }
}

void Container::Tick() {
  // Objects made during a tick start ticking next frame.
  const size_t n = records_.size();
  // A tick may dispose this container, which ends the loop, or make objects that move the records
  // in memory, hence the index.
  for (size_t i = 0; i < n && !disposed_; ++i) {
    ITickable* t = records_[i].hooks.tickable;
    if (!t || !records_[i].Alive()) continue;
    // A failing tick is logged and the other objects still get theirs; the object is ticked again
    // next frame.
    try {
      t->Tick();
    } catch (const std::exception& ex) {
      engine::Log::Error("A tick of " + base::QualifiedTypeName(typeid(*t)) + " failed: " + ex.what());
    }
  }
}

void Container::Dispose() {
  if (disposed_) return;
  // Set first, so a Dispose that comes back to this container returns at once.
  disposed_ = true;
  // The engine may already be gone when the container outlives it.
  if (tickHook_ && engine::Engine::HasCurrent() && &engine::Engine::Current() == tickEngine_)
    tickEngine_->RemoveFrameHook(tickHook_);
  tickHook_ = 0;
  // Newest first, so an object is disposed before the dependencies that were made ahead of it and
  // can still use them.
  for (size_t i = records_.size(); i-- > 0;) {
    IDisposable* d = records_[i].hooks.disposable;
    if (!d || !records_[i].Alive()) continue;
    try {
      d->Dispose();
    } catch (const std::exception& ex) {
      engine::Log::Error("Disposing " + base::QualifiedTypeName(typeid(*d)) + " failed: " + ex.what());
    }
  }
}

void Container::Install(const std::vector<Installer>& installers) {
  // All installers run before anything non-lazy is made, so a binding may depend on one that a
  // later installer adds.
  for (const auto& install : installers) install(*this);
  // By index: creating may add bindings.
  for (size_t i = 0; i < bindings_.size(); ++i) {
    detail::Binding& b = *bindings_[i];
    if (b.nonLazy && !b.instance) Produce(b, b.contracts.front(), true);
  }
  // Set only after the non-lazy objects exist, so the first Initialize finds all of them made.
  installed_ = true;
  Settle();
}

// ---- objects --------------------------------------------------------------------------------

void Container::InjectTree(engine::GameObject& root, bool logFailures) {
  // By index: a Construct may add components or children.
  for (size_t i = 0; i < root.components().size(); ++i) {
    auto* target = dynamic_cast<IInjectable*>(root.components()[i].get());
    if (!target) continue;
    // Without logging, the first failure reaches the caller and the rest of the tree stays
    // uninjected; with it, the walk goes on to the next component.
    if (!logFailures) {
      target->Construct(*this);
      continue;
    }
    try {
      target->Construct(*this);
    } catch (const std::exception& ex) {
      engine::Log::Error("Injecting " + base::QualifiedTypeName(typeid(*target)) + " on '" + root.Path() +
                         "' failed: " + ex.what());
    }
  }
  // Children come after their parent's components, so a parent is constructed first.
  for (size_t i = 0; i < root.children().size(); ++i) InjectTree(*root.children()[i], logFailures);
}

void Container::Inject(engine::GameObject& root) { InjectTree(root, false); }

engine::GameObject& Container::InstantiatePrefab(const engine::Prefab& prefab, engine::GameObject* parent) {
  if (!engine::Engine::HasCurrent()) throw ResolveError("Prefab " + prefab.name + " needs a running engine");
  engine::Engine& e = engine::Engine::Current();
  engine::Scene* scene = scene_ ? scene_ : e.Scenes().GetActiveScene();
  // A parent already settles where the object goes; only a root object needs a scene.
  if (!parent && !scene) throw ResolveError("Prefab " + prefab.name + " needs a loaded scene");
  engine::GameObject& root =
      parent ? e.Instantiate(prefab, parent, false) : e.Instantiate(prefab, *scene, false);
  try {
    // Injection comes before Awaken, so components have their dependencies by the time they wake.
    // If it fails, the half-built object is destroyed rather than left in the scene.
    Inject(root);
  } catch (...) {
    e.Destroy(&root);
    throw;
  }
  e.Awaken(root);
  return root;
}

detail::Instance Container::NewComponentObject(const std::type_info& type, void* (*add)(engine::GameObject&)) {
  if (!engine::Engine::HasCurrent()) throw ResolveError(Label(type, {}) + " needs a running engine");
  engine::Engine& e = engine::Engine::Current();
  const BuildSite* site = Root().buildSite_;
  // A container without a scene of its own makes objects that outlive scene changes.
  const bool persistent = !scene_;
  // The container's own scene comes first, then the one being built, then the active one.
  engine::Scene* target = scene_ ? scene_ : site ? site->scene : e.Scenes().GetActiveScene();
  if (!target) throw ResolveError(Label(type, {}) + " needs a loaded scene for its object");
  const bool building = site && site->scene == target;

  void* component = nullptr;
  engine::Prefab prefab{base::ShortTypeName(type),
                        [&](engine::GameObject& root) {
                          // The build callback runs within Instantiate and hands the new component
                          // out through the captured variable.
                          component = add(root);
                          if (persistent && building) root.AddComponent<MoveToPersistentScene>();
                        },
                        false};
  engine::GameObject& go = e.Instantiate(prefab, *target, false);
  // The object goes ahead of the scene's own roots. The index is read anew each time, because
  // earlier objects placed here may have shifted the first root.
  if (building && site->firstRoot) go.SetSiblingIndex(site->firstRoot->GetSiblingIndex());
  try {
    Inject(go);
  } catch (...) {
    e.Destroy(&go);
    throw;
  }
  // With no build under way in the target scene, the object can move at once instead of through
  // MoveToPersistentScene.
  if (persistent && !building) e.Scenes().DontDestroyOnLoad(go);
  // No owner is handed over, and the object is returned still asleep; Create wakes it once the
  // binding has its instance.
  return {component, nullptr, &go};
}

}  // namespace di
