/*
 * Holds the parts of the bus that need no argument type: the owning handle of one subscription,
 * and the list of clear functions that ClearAll runs.
 */
#include "core/signals/signal_bus.h"

#include <vector>

namespace SignalBusLogic {

SignalSubscription::SignalSubscription(std::string_view signalName, SubscriptionId id, Unsubscriber unsubscribe)
    : _signalName(signalName), _id(id), _unsubscribe(unsubscribe) {}

SignalSubscription::SignalSubscription(SignalSubscription&& other) noexcept
    : _signalName(other._signalName),
      _id(std::exchange(other._id, kNoSubscription)),
      _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}

SignalSubscription& SignalSubscription::operator=(SignalSubscription&& other) noexcept {
  if (this != &other) {
    // Releases the subscription held so far; overwriting it would leave its handler registered
    // with no holder.
    Reset();
    _signalName = other._signalName;
    _id = std::exchange(other._id, kNoSubscription);
    _unsubscribe = std::exchange(other._unsubscribe, nullptr);
  }
  return *this;
}

SignalSubscription::~SignalSubscription() { Reset(); }

void SignalSubscription::Reset() noexcept {
  if (_unsubscribe == nullptr) return;
  // The pointer is emptied before the call, so a Reset reached from within it returns at once.
  std::exchange(_unsubscribe, nullptr)(_signalName, _id);
  _id = kNoSubscription;
}

namespace {

// Built on first use, so a table created during static initialization can already register.
std::vector<void (*)()>& Clears() {
  static std::vector<void (*)()> clears;
  return clears;
}

}  // namespace

void SignalBusRegistry::ClearAll() {
  for (const auto clear : Clears()) clear();
}

void SignalBusRegistry::Register(void (*clear)()) { Clears().push_back(clear); }

}  // namespace SignalBusLogic
