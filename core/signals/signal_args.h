#pragma once
// Argument records of the signal bus. Every signal argument derives from EventArgs; signals
// that carry no value are fired with EventArgs itself.
#include <utility>

namespace SignalBusLogic {

struct EventArgs {
  virtual ~EventArgs() = default;
  // The argument of the no-value signals; handlers never read it.
  static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

// Immutable records of one to four values, stored in the order they are given.
template <class... Ts>
struct SignalArgs;

template <class T1>
struct SignalArgs<T1> : EventArgs {
  explicit SignalArgs(T1 value) : Value(std::move(value)) {}
  const T1 Value;
};

template <class T1, class T2>
struct SignalArgs<T1, T2> : EventArgs {
  SignalArgs(T1 value1, T2 value2) : Value1(std::move(value1)), Value2(std::move(value2)) {}
  const T1 Value1;
  const T2 Value2;
};

template <class T1, class T2, class T3>
struct SignalArgs<T1, T2, T3> : EventArgs {
  SignalArgs(T1 value1, T2 value2, T3 value3)
      : Value1(std::move(value1)), Value2(std::move(value2)), Value3(std::move(value3)) {}
  const T1 Value1;
  const T2 Value2;
  const T3 Value3;
};

template <class T1, class T2, class T3, class T4>
struct SignalArgs<T1, T2, T3, T4> : EventArgs {
  SignalArgs(T1 value1, T2 value2, T3 value3, T4 value4)
      : Value1(std::move(value1)), Value2(std::move(value2)), Value3(std::move(value3)),
        Value4(std::move(value4)) {}
  const T1 Value1;
  const T2 Value2;
  const T3 Value3;
  const T4 Value4;
};

}  // namespace SignalBusLogic
