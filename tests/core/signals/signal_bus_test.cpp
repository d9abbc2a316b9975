/*
 * Tests the signal bus: handlers subscribed under a signal's text run in the order they joined,
 * and each argument type keeps its own table. Static assertions settle at compile time which
 * signals a bus accepts; the fixture's tests then fire signals at run time. Recorder builds
 * handlers that append to one shared list of strings, so comparing that list at the end checks who
 * ran, in what order and with which value. The tables outlive a single test, so the fixture clears
 * them before and after.
 */
#include "core/signals/signal_bus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace SignalBusLogic {
namespace {

using IntBus = SignalBus<SignalArgs<int>>;
using IntSignal = Signal<SignalArgs<int>>;

// Adds nothing to its base but is a separate type, so SignalBus<DerivedArgs> is a separate
// instantiation with its own handlers.
struct DerivedArgs : SignalArgs<int> {
  using SignalArgs<int>::SignalArgs;
};

constexpr IntSignal kS{"S"};
constexpr IntSignal kLowerS{"s"};
constexpr IntSignal kSAgain{"S"};
constexpr IntSignal kOther{"Other"};
constexpr IntSignal kNobody{"Nobody"};
constexpr IntSignal kSame{"Same"};
constexpr Signal<DerivedArgs> kDerivedS{"S"};
constexpr Signal<DerivedArgs> kDerivedSame{"Same"};
constexpr Signal<SignalArgs<double>> kDoubleSame{"Same"};
constexpr Signal<EventArgs> kNoneSame{"Same"};
constexpr Signal<EventArgs> kNoneN{"N"};

// Whether a signal can be fired or subscribed to on the bus of an argument type.
template <class TSignal, class TArgs>
concept CanFire = requires(const TSignal& signal, const TArgs& args) { SignalBus<TArgs>::Fire(signal, args); };
template <class TSignal, class TArgs>
concept CanSubscribe = requires(const TSignal& signal, typename SignalBus<TArgs>::Handler handler) {
  // All three calls must compile for the concept to hold, so a negated assertion needs just one of
  // them to be rejected.
  SignalBus<TArgs>::Subscribe(signal, handler);
  SignalBus<TArgs>::SubscribeScoped(signal, handler);
  SignalBus<TArgs>::Unsubscribe(signal, kNoSubscription);
};

static_assert(CanFire<IntSignal, SignalArgs<int>>);
static_assert(CanSubscribe<IntSignal, SignalArgs<int>>);
static_assert(!CanFire<IntSignal, SignalArgs<double>>);
static_assert(!CanSubscribe<IntSignal, SignalArgs<double>>);
// Not even a derived record's table: it is a table of its own.
static_assert(!CanFire<IntSignal, DerivedArgs>);
static_assert(!CanSubscribe<Signal<DerivedArgs>, SignalArgs<int>>);
static_assert(!CanFire<Signal<EventArgs>, SignalArgs<int>>);

class SignalBusTest : public ::testing::Test {
 protected:
  // Recorder's handlers hold a pointer to the fixture, so none may stay in the tables after the
  // test object is gone; clearing first also drops whatever other tests in the process left
  // behind.
  void SetUp() override { SignalBusRegistry::ClearAll(); }
  void TearDown() override { SignalBusRegistry::ClearAll(); }

  // A handler that records its tag and the value it received.
  IntBus::Handler Recorder(const std::string& tag) {
    // The tag is copied into the handler, while this is a plain pointer to the fixture. Tag "a"
    // and value 1 append "a1".
    return [this, tag](const SignalArgs<int>& args) { calls.push_back(tag + std::to_string(args.Value)); };
  }

  std::vector<std::string> calls;
};

TEST_F(SignalBusTest, FiresToHandlersInSubscriptionOrderUntilUnsubscribed) {
  const auto a = IntBus::Subscribe(kS, Recorder("a"));
  const auto b = IntBus::Subscribe(kS, Recorder("b"));
  IntBus::Subscribe(kOther, Recorder("x"));
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Unsubscribe(kS, a);
  IntBus::Fire(kS, SignalArgs<int>(2));
  IntBus::Unsubscribe(kS, b);
  IntBus::Fire(kS, SignalArgs<int>(3));
  IntBus::Fire(kLowerS, SignalArgs<int>(4));  // names are case-sensitive
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(SignalBusTest, ConstantsOfOneNameAndTypeShareTheirHandlers) {
  const auto a = IntBus::Subscribe(kS, Recorder("a"));
  IntBus::Fire(kSAgain, SignalArgs<int>(1));
  IntBus::Unsubscribe(kSAgain, a);
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

TEST_F(SignalBusTest, SameHandlerTwiceRunsTwiceUntilOneIsRemoved) {
  const auto handler = Recorder("h");
  const auto first = IntBus::Subscribe(kS, handler);
  // Equal handlers are two subscriptions with ids of their own, so removing the first leaves this
  // one to record "h2".
  IntBus::Subscribe(kS, handler);
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Unsubscribe(kS, first);
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h1", "h2"}));
}

TEST_F(SignalBusTest, UnknownNamesIdsAndEmptyHandlersChangeNothing) {
  IntBus::Fire(kNobody, SignalArgs<int>(1));
  IntBus::Unsubscribe(kNobody, 1);
  // An empty handler is refused with kNoSubscription, and the fire below shows that it left
  // nothing to call.
  EXPECT_EQ(IntBus::Subscribe(kS, nullptr), kNoSubscription);
  const auto id = IntBus::Subscribe(kS, Recorder("a"));
  IntBus::Unsubscribe(kS, id + 100);
  IntBus::Unsubscribe(kS, kNoSubscription);
  IntBus::Fire(kS, SignalArgs<int>(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

TEST_F(SignalBusTest, EachArgumentTypeHasItsOwnTable) {
  IntBus::Subscribe(kSame, Recorder("int"));
  SignalBus<DerivedArgs>::Subscribe(kDerivedSame, [this](const DerivedArgs& args) {
    calls.push_back("derived" + std::to_string(args.Value));
  });
  // Nothing is fired on the double table, so a "double" entry would mean that tables holding the
  // same signal text are mixed.
  SignalBus<SignalArgs<double>>::Subscribe(kDoubleSame, [this](const SignalArgs<double>&) { calls.push_back("double"); });
  SignalBus<EventArgs>::Subscribe(kNoneSame, [this](const EventArgs&) { calls.push_back("none"); });

  IntBus::Fire(kSame, SignalArgs<int>(1));
  // A derived record fired on the base table reaches the base table's handlers only.
  IntBus::Fire(kSame, DerivedArgs(2));
  SignalBus<DerivedArgs>::Fire(kDerivedSame, DerivedArgs(3));
  SignalBus<EventArgs>::Fire(kNoneSame);
  EXPECT_EQ(calls, (std::vector<std::string>{"int1", "int2", "derived3", "none"}));
}

TEST_F(SignalBusTest, HandlerUnsubscribingItselfDoesNotMakeTheNextOneMissTheFire) {
  // The id is known only when Subscribe returns, so the handler captures the variable by reference
  // and reads it during the fire.
  SubscriptionId self = kNoSubscription;
  self = IntBus::Subscribe(kS, [&](const SignalArgs<int>& args) {
    calls.push_back("self" + std::to_string(args.Value));
    IntBus::Unsubscribe(kS, self);
  });
  IntBus::Subscribe(kS, Recorder("b"));
  IntBus::Subscribe(kS, Recorder("c"));
  // Removing the running handler must not shift b into its place and past the loop: b1 and c1
  // still follow self1.
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"self1", "b1", "c1", "b2", "c2"}));
}

TEST_F(SignalBusTest, HandlerRemovedByAnEarlierHandlerIsSkippedInThatFire) {
  SubscriptionId next = kNoSubscription;
  IntBus::Subscribe(kS, [&](const SignalArgs<int>& args) {
    calls.push_back("a" + std::to_string(args.Value));
    IntBus::Unsubscribe(kS, next);
  });
  next = IntBus::Subscribe(kS, Recorder("b"));
  IntBus::Subscribe(kS, Recorder("c"));
  // b is still subscribed when this fire starts, yet the first handler removes it before its turn,
  // so value 1 gives a1 and c1.
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
}

TEST_F(SignalBusTest, HandlerSubscribedDuringAFireRunsFromTheNextFire) {
  bool added = false;
  IntBus::Subscribe(kS, [&](const SignalArgs<int>& args) {
    calls.push_back("a" + std::to_string(args.Value));
    // The flag keeps the handler from adding another copy on each fire. The new handler misses
    // value 1, during which it joined, and first records value 2.
    if (!added) IntBus::Subscribe(kS, Recorder("late"));
    added = true;
  });
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST_F(SignalBusTest, LastHandlerLeavingAndANewOneJoiningDuringAFire) {
  SubscriptionId only = kNoSubscription;
  only = IntBus::Subscribe(kS, [&](const SignalArgs<int>&) {
    calls.push_back("only");
    // For a moment the signal has no handlers while its fire is still running, so the bus must
    // lose neither its place nor the handler added next.
    IntBus::Unsubscribe(kS, only);
    IntBus::Subscribe(kS, Recorder("new"));
  });
  IntBus::Fire(kS, SignalArgs<int>(1));
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"only", "new2"}));
}

TEST_F(SignalBusTest, HandlerExceptionReachesTheSenderAndStopsTheFire) {
  IntBus::Subscribe(kS, Recorder("a"));
  IntBus::Subscribe(kS, [](const SignalArgs<int>& args) {
    // Throws for value 1 only, so the second fire can show that a and c stay subscribed and that
    // the bus still works after an exception.
    if (args.Value == 1) throw std::runtime_error("handler failed");
  });
  IntBus::Subscribe(kS, Recorder("c"));
  EXPECT_THROW(IntBus::Fire(kS, SignalArgs<int>(1)), std::runtime_error);
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2"}));
}

TEST_F(SignalBusTest, ScopedSubscriptionLastsAsLongAsItsHolder) {
  {
    SignalSubscription outer = IntBus::SubscribeScoped(kS, Recorder("a"));
    EXPECT_TRUE(outer.IsActive());
    IntBus::Fire(kS, SignalArgs<int>(1));
    SignalSubscription moved = std::move(outer);
    EXPECT_FALSE(outer.IsActive());
    IntBus::Fire(kS, SignalArgs<int>(2));
    // The right side subscribes b before the assignment lets go of a, so both are briefly on the
    // bus; value 3 finds b alone.
    moved = IntBus::SubscribeScoped(kS, Recorder("b"));  // releases "a"
    IntBus::Fire(kS, SignalArgs<int>(3));
  }
  IntBus::Fire(kS, SignalArgs<int>(4));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b3"}));
  EXPECT_FALSE(IntBus::SubscribeScoped(kS, nullptr).IsActive());
}

TEST_F(SignalBusTest, ClearAllEndsARunAndStaleHoldersCannotTouchTheNext) {
  SignalSubscription previousRun = IntBus::SubscribeScoped(kS, Recorder("old"));
  const auto previousId = IntBus::Subscribe(kS, Recorder("old-id"));
  SignalBus<EventArgs>::Subscribe(kNoneN, [this](const EventArgs&) { calls.push_back("old-none"); });

  SignalBusRegistry::ClearAll();
  IntBus::Fire(kS, SignalArgs<int>(1));
  SignalBus<EventArgs>::Fire(kNoneN);

  // Two new handlers stand where two old ones stood. If ids started over after a clear, the stale
  // holder and previousId would match them and remove them.
  IntBus::Subscribe(kS, Recorder("new"));
  IntBus::Subscribe(kS, Recorder("new"));
  previousRun.Reset();  // a component of the previous run destroyed late
  IntBus::Unsubscribe(kS, previousId);
  IntBus::Fire(kS, SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"new2", "new2"}));
}

TEST_F(SignalBusTest, ClearingOneArgumentTypeLeavesTheOthers) {
  IntBus::Subscribe(kS, Recorder("int"));
  SignalBus<DerivedArgs>::Subscribe(kDerivedS, [this](const DerivedArgs&) { calls.push_back("derived"); });
  // Empties the int table only, unlike SignalBusRegistry::ClearAll; the handler under the same
  // text "S" in the derived table survives.
  IntBus::Clear();
  IntBus::Fire(kS, SignalArgs<int>(1));
  SignalBus<DerivedArgs>::Fire(kDerivedS, DerivedArgs(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));
}

}  // namespace
}  // namespace SignalBusLogic
