#pragma once
// A signal: its quoted name bound to the one argument type it carries. SignalBus<TArgs> accepts
// only a Signal<TArgs>, so a fire or subscription under another argument type does not compile.
#include <string_view>
#include <type_traits>

#include "core/signals/signal_args.h"

namespace SignalBusLogic {

template <class TArgs>
struct Signal {
  static_assert(std::is_base_of_v<EventArgs, TArgs>, "signal arguments derive from EventArgs");
  using Args = TArgs;

  // Built at compile time from a literal, so the name outlives every subscription to it.
  consteval explicit Signal(std::string_view name) : Name(name) {}

  std::string_view Name;
};

}  // namespace SignalBusLogic
