#pragma once
// The game's static, synchronous publish-and-subscribe bus. Components notify each other by
// firing a signal (signal.h, named in signal_names.h); every handler subscribed to that signal's
// name under the same argument type is called at once, in the sender's call.
//
// Each argument type has its own name table, chosen by the static type named at Subscribe and
// Fire: SignalBus<MoneyMovementArgs> and SignalBus<SignalArgs<double>> never meet, even though
// the first derives from the second. A signal names its argument type, and SignalBus<TArgs>
// takes only a Signal<TArgs>, so the table is always the signal's own.
//
// A fire goes to the handlers subscribed when it began, minus any removed meanwhile; a handler
// subscribed during a fire is first called by the next one. So a handler may unsubscribe itself
// or others, subscribe, or fire further signals (nested fires run to completion first).
// Handler exceptions are not caught: they leave Fire at once and reach the sender.
// Main thread only.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/base/event.h"

namespace SignalBusLogic {

// Identifies one subscription within its argument type and name; never handed out twice.
using SubscriptionId = uint64_t;
// Returned for a subscription that holds nothing (an empty handler).
inline constexpr SubscriptionId kNoSubscription = 0;

// Keeps one subscription and releases it when destroyed or reset, so a component can hold its
// subscriptions as members and drop them in OnDestroy.
class SignalSubscription {
 public:
  using Unsubscriber = void (*)(std::string_view, SubscriptionId);

  SignalSubscription() = default;
  // The name is a signal's, which lives as long as the program.
  SignalSubscription(std::string_view signalName, SubscriptionId id, Unsubscriber unsubscribe);
  SignalSubscription(SignalSubscription&& other) noexcept;
  SignalSubscription& operator=(SignalSubscription&& other) noexcept;
  SignalSubscription(const SignalSubscription&) = delete;
  SignalSubscription& operator=(const SignalSubscription&) = delete;
  ~SignalSubscription();

  // Unsubscribes now; later calls do nothing.
  void Reset() noexcept;
  bool IsActive() const { return _unsubscribe != nullptr; }

 private:
  std::string_view _signalName;
  SubscriptionId _id = kNoSubscription;
  Unsubscriber _unsubscribe = nullptr;
};

// Every argument type's table, for the host that restarts the game in one process.
class SignalBusRegistry {
 public:
  SignalBusRegistry() = delete;
  // Drops every handler of every argument type. The host calls it between two runs of the game;
  // game code never calls it.
  static void ClearAll();
  // Each table enters its clear function once, when it is created.
  static void Register(void (*clear)());
};

template <class TArgs>
class SignalBus {
  static_assert(std::is_base_of_v<EventArgs, TArgs>, "signal arguments derive from EventArgs");

 public:
  using Handler = std::function<void(const TArgs&)>;

  SignalBus() = delete;

  // Appends the handler to the name's list. Subscribing one handler twice makes it run twice per
  // fire. An empty handler is not stored (every fire would skip it) and gets kNoSubscription.
  static SubscriptionId Subscribe(const Signal<TArgs>& signalName, Handler signal) {
    if (!signal) return kNoSubscription;
    return ListOf(signalName.Name).Add(std::move(signal));
  }

  // Subscribe, held by the returned object until it is destroyed or reset.
  static SignalSubscription SubscribeScoped(const Signal<TArgs>& signalName, Handler signal) {
    const SubscriptionId id = Subscribe(signalName, std::move(signal));
    if (id == kNoSubscription) return {};
    return SignalSubscription(signalName.Name, id, &UnsubscribeName);
  }

  // Removes that subscription; an unknown name or id changes nothing.
  static void Unsubscribe(const Signal<TArgs>& signalName, SubscriptionId id) { UnsubscribeName(signalName.Name, id); }

  // Calls the name's handlers in subscription order; a name nobody subscribed does nothing.
  static void Fire(const Signal<TArgs>& signalName, const TArgs& signalArgs) {
    auto& table = Table();
    if (const auto it = table.find(signalName.Name); it != table.end()) it->second.Invoke(signalArgs);
  }

  // The no-value signals.
  static void Fire(const Signal<TArgs>& signalName)
    requires std::same_as<TArgs, EventArgs>
  {
    Fire(signalName, EventArgs::Empty);
  }

  // Drops every handler of this argument type; see SignalBusRegistry::ClearAll.
  static void Clear() {
    for (auto& entry : Table()) entry.second.Clear();
  }

 private:
  using HandlerList = base::Event<const TArgs&>;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  // Names compare exactly. A name's list stays once created, even when emptied or cleared, so
  // its ids keep counting and a stale id or holder can never remove a later subscription.
  using NameTable = std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>>;

  static NameTable& Table() {
    static NameTable table = [] {
      SignalBusRegistry::Register(&SignalBus::Clear);
      NameTable created;
      created.reserve(64);
      return created;
    }();
    return table;
  }

  static void UnsubscribeName(std::string_view signalName, SubscriptionId id) {
    auto& table = Table();
    if (const auto it = table.find(signalName); it != table.end()) it->second.Remove(id);
  }

  static HandlerList& ListOf(std::string_view signalName) {
    auto& table = Table();
    if (const auto it = table.find(signalName); it != table.end()) return it->second;
    return table.emplace(std::string(signalName), HandlerList{}).first->second;
  }
};

}  // namespace SignalBusLogic
