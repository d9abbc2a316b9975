#pragma once
// Dependency injection, explicit: a class resolves what it needs in one place (its constructor
// taking a Container&, a `Construct(Container&)` member, or IInjectable::Construct for
// components), and a container decides which object answers each request.
//
// Bindings
//  - Every binding is one shared instance per container, made on first request, or when the
//    container finishes installing if it is NonLazy (in binding order).
//  - Call order on a binding: Bind<I>().To<C>() first, then AlsoAs<>, the source (From...), WithId,
//    AsSingle, NonLazy in any order.
//  - Lookup: this container, then its parent; a scene container's bindings shadow the project's.
//    An object is always made by the container that holds its binding, so a project service
//    never sees scene bindings.
//  - Without a From... source a plain class is made with its Container& constructor, else
//    default-constructed and then given Construct(Container&) if it has one.
//
// Lifetime
//  - Created and bound-instance objects are checked by dynamic_cast for ITickable (ticked each
//    frame from one Update-phase frame hook, in creation order), IInitializable (once, when all
//    NonLazy objects of the container exist; later objects right after their creation) and
//    IDisposable (in reverse creation order when the container is disposed or destroyed).
//  - The container frees the plain objects it made in reverse creation order; components belong
//    to their game objects, and one destroyed by the engine is neither ticked nor disposed.
//
// Errors: a missing required binding, two bindings answering one request, a dependency cycle or
// an object that can't be made throws ResolveError naming the type and identifier. Everything
// runs on the caller's thread.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace engine {
class Engine;
}

namespace di {

class Container;
class ProjectContext;

// A component that needs services derives from this and resolves all of them here. It runs
// before the component's Awake.
struct IInjectable {
  virtual ~IInjectable() = default;
  virtual void Construct(Container& container) = 0;
};

struct ITickable {
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

struct IInitializable {
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Installer = std::function<void(Container&)>;

namespace detail {

// What the lifetime hooks need to know about one object.
struct Hooks {
  const void* identity = nullptr;  // the complete object, so one object bound twice counts once
  ITickable* tickable = nullptr;
  IInitializable* initializable = nullptr;
  IDisposable* disposable = nullptr;
  const engine::Object* engineObject = nullptr;  // its life token tells when the engine freed it
};

template <class T>
Hooks HooksOf(void* p) {
  T* t = static_cast<T*>(p);
  if constexpr (std::is_polymorphic_v<T>) {
    return {dynamic_cast<const void*>(t), dynamic_cast<ITickable*>(t), dynamic_cast<IInitializable*>(t),
            dynamic_cast<IDisposable*>(t), dynamic_cast<const engine::Object*>(t)};
  } else {
    return {t};
  }
}

template <class From, class To>
void* Upcast(void* p) {
  return static_cast<To*>(static_cast<From*>(p));
}

struct Instance {
  void* object = nullptr;              // as the binding's concrete type
  std::shared_ptr<void> owner;         // set when the container owns it
  engine::GameObject* wake = nullptr;  // awakened once the binding holds the instance
};

struct Contract {
  const std::type_info* type;
  void* (*cast)(void* concrete);
};

struct Binding {
  std::vector<Contract> contracts;
  std::string id;
  std::function<Instance(Container&)> create;  // empty: nothing says how to make it
  Hooks (*hooks)(void*) = nullptr;
  bool nonLazy = false;
  bool creating = false;
  void* instance = nullptr;
  size_t record = 0;  // index of its object among the container's records, once it has one
};

template <class C>
Instance MakePlain(Container& container) {
  std::unique_ptr<C> made;
  if constexpr (std::is_constructible_v<C, Container&>) {
    made = std::make_unique<C>(container);
  } else {
    made = std::make_unique<C>();
    if constexpr (requires(C& c, Container& k) { c.Construct(k); }) made->Construct(container);
  }
  C* raw = made.get();
  return {raw, std::shared_ptr<C>(std::move(made))};
}

// The default source for concrete type C: plain classes are made by the container; abstract
// classes and components need an explicit source.
template <class C>
void SetConcrete(Binding& b) {
  b.hooks = &HooksOf<C>;
  if constexpr (!std::is_abstract_v<C> && !std::is_base_of_v<engine::Component, C> &&
                (std::is_constructible_v<C, Container&> || std::is_default_constructible_v<C>)) {
    b.create = &MakePlain<C>;
  } else {
    b.create = nullptr;
  }
}

}  // namespace detail

template <class T>
class Binder {
 public:
  // Also resolvable as each listed base class; all share the one instance.
  template <class... I>
    requires(std::derived_from<T, I> && ...)
  Binder& AlsoAs() {
    (binding_->contracts.push_back({&typeid(I), &detail::Upcast<T, I>}), ...);
    return *this;
  }
  Binder& WithId(std::string id) {
    binding_->id = std::move(id);
    return *this;
  }
  // One shared instance, made on first request: what every binding is; stated for readers.
  Binder& AsSingle() { return *this; }
  // Made when the container finishes installing rather than on first request.
  Binder& NonLazy() {
    binding_->nonLazy = true;
    return *this;
  }
  // An existing object, not owned.
  Binder& FromInstance(T* instance) { return SetInstance(instance, nullptr); }
  // An existing object, shared with the container.
  Binder& FromInstance(std::shared_ptr<T> instance) {
    T* raw = instance.get();
    return SetInstance(raw, std::move(instance));
  }
  // Made by a factory (e.g. to pass constructor arguments); the container owns the result.
  Binder& FromMethod(std::function<std::unique_ptr<T>(Container&)> factory);
  // A new object named after the type in the container's scene holding a new T; injected, then
  // awakened.
  Binder& FromNewComponentOnNewGameObject()
    requires std::derived_from<T, engine::Component>;

 protected:
  Binder(Container& container, detail::Binding& binding) : container_(&container), binding_(&binding) {}

 private:
  friend class Container;
  template <class>
  friend class ContractBinder;
  Binder& SetInstance(T* instance, std::shared_ptr<void> owner);

  Container* container_;
  detail::Binding* binding_;
};

// What Bind<T>() returns: a binder that may still choose its implementation.
template <class T>
class ContractBinder : public Binder<T> {
 public:
  template <class C>
    requires std::derived_from<C, T>
  Binder<C> To() {
    detail::Binding& b = *this->binding_;
    b.contracts.front().cast = &detail::Upcast<C, T>;
    detail::SetConcrete<C>(b);
    return Binder<C>(*this->container_, b);
  }

 private:
  friend class Container;
  using Binder<T>::Binder;
};

class Container {
 public:
  // A scene container passes its scene: objects it makes go there. The project container has
  // none and keeps its objects in the scene that survives scene changes.
  explicit Container(Container* parent = nullptr, engine::Scene* scene = nullptr);
  // Disposes, then frees what it made in reverse creation order.
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class T>
  ContractBinder<T> Bind() {
    auto& b = *bindings_.emplace_back(std::make_unique<detail::Binding>());
    b.contracts.push_back({&typeid(T), &detail::Upcast<T, T>});
    detail::SetConcrete<T>(b);
    return ContractBinder<T>(*this, b);
  }

  template <class T>
  T& Resolve(std::string_view id = {}) {
    return *static_cast<T*>(ResolveErased(typeid(T), id, true));
  }
  // Null when nothing binds T under id (an optional dependency) or its component was destroyed.
  template <class T>
  T* TryResolve(std::string_view id = {}) {
    return static_cast<T*>(ResolveErased(typeid(T), id, false));
  }

  // Runs the installers, then makes the NonLazy bindings in binding order and initializes
  // what exists.
  void Install(const std::vector<Installer>& installers = {});
  // Constructs every IInjectable component of the tree, inactive ones included: parents first,
  // components in order.
  void Inject(engine::GameObject& root);
  // Builds the template dormant under parent (or as a root of this container's scene, else of
  // the active scene), injects it, then awakens it.
  engine::GameObject& InstantiatePrefab(const engine::Prefab& prefab, engine::GameObject* parent);
  // Stops ticking and disposes in reverse creation order; once.
  void Dispose();

 private:
  template <class>
  friend class Binder;
  friend class ProjectContext;

  // The scene a ProjectContext is building: objects made meanwhile go before its first root,
  // so they wake ahead of the scene's own objects.
  struct BuildSite {
    engine::Scene* scene;
    engine::Ref<engine::GameObject> firstRoot;
  };
  struct Tracked {
    detail::Hooks hooks;
    std::shared_ptr<void> owner;
    std::weak_ptr<const void> life;
    bool initialized = false;
    bool Alive() const { return !hooks.engineObject || !life.expired(); }
  };
  struct Creating {
    const detail::Binding* binding;
    std::string label;
  };

  Container& Root();
  void* ResolveErased(const std::type_info& type, std::string_view id, bool required);
  void* Produce(detail::Binding& b, const detail::Contract& contract, bool required);
  void Create(detail::Binding& b, const std::string& label);
  size_t Track(const detail::Hooks& hooks, std::shared_ptr<void> owner);
  void RecordInstance(detail::Binding& b, void* instance, std::shared_ptr<void> owner);
  // Initializes pending objects here and in the parents unless a creation is under way.
  void Settle();
  void FlushInitialize();
  void Tick();
  void InjectTree(engine::GameObject& root, bool logFailures);
  // add puts the component on the new object and returns it as the binding's concrete type.
  detail::Instance NewComponentObject(const std::type_info& type, void* (*add)(engine::GameObject&));

  Container* parent_;
  engine::Scene* scene_;
  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::vector<Tracked> records_;  // creation order
  std::vector<Creating> creating_;  // root container only: the chain under construction
  const BuildSite* buildSite_ = nullptr;  // root container only
  bool installed_ = false;
  bool disposed_ = false;
  engine::Engine* tickEngine_ = nullptr;
  int tickHook_ = 0;
};

template <class T>
Binder<T>& Binder<T>::SetInstance(T* instance, std::shared_ptr<void> owner) {
  binding_->create = nullptr;
  container_->RecordInstance(*binding_, instance, std::move(owner));
  return *this;
}

template <class T>
Binder<T>& Binder<T>::FromMethod(std::function<std::unique_ptr<T>(Container&)> factory) {
  binding_->create = [factory = std::move(factory)](Container& c) -> detail::Instance {
    std::unique_ptr<T> made = factory ? factory(c) : nullptr;
    if (!made) return {};
    T* raw = made.get();
    return {raw, std::shared_ptr<T>(std::move(made))};
  };
  return *this;
}

template <class T>
Binder<T>& Binder<T>::FromNewComponentOnNewGameObject()
  requires std::derived_from<T, engine::Component>
{
  binding_->create = [](Container& c) {
    return c.NewComponentObject(typeid(T),
                                [](engine::GameObject& root) -> void* { return &root.AddComponent<T>(); });
  };
  return *this;
}

}  // namespace di
