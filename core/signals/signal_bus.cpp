#include "core/signals/signal_bus.h"

#include <vector>

namespace SignalBusLogic {

SignalSubscription::SignalSubscription(std::string_view signalName, SubscriptionId id, Unsubscriber unsubscribe)
    : signalName_(signalName), id_(id), unsubscribe_(unsubscribe) {}

SignalSubscription::SignalSubscription(SignalSubscription&& other) noexcept
    : signalName_(other.signalName_),
      id_(std::exchange(other.id_, kNoSubscription)),
      unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}

SignalSubscription& SignalSubscription::operator=(SignalSubscription&& other) noexcept {
  if (this != &other) {
    Reset();
    signalName_ = other.signalName_;
    id_ = std::exchange(other.id_, kNoSubscription);
    unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
  }
  return *this;
}

SignalSubscription::~SignalSubscription() { Reset(); }

void SignalSubscription::Reset() noexcept {
  if (unsubscribe_ == nullptr) return;
  std::exchange(unsubscribe_, nullptr)(signalName_, id_);
  id_ = kNoSubscription;
}

namespace {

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
