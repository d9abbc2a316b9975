#include "core/signals/signal_bus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace SignalBusLogic {
namespace {

using IntBus = SignalBus<SignalArgs<int>>;

struct DerivedArgs : SignalArgs<int> {
  using SignalArgs<int>::SignalArgs;
};

class SignalBusTest : public ::testing::Test {
 protected:
  void SetUp() override { SignalBusRegistry::ClearAll(); }
  void TearDown() override { SignalBusRegistry::ClearAll(); }

  // A handler that records its tag and the value it received.
  IntBus::Handler Recorder(const std::string& tag) {
    return [this, tag](const SignalArgs<int>& args) { calls.push_back(tag + std::to_string(args.Value)); };
  }

  std::vector<std::string> calls;
};

TEST_F(SignalBusTest, FiresToHandlersInSubscriptionOrderUntilUnsubscribed) {
  const auto a = IntBus::Subscribe("S", Recorder("a"));
  const auto b = IntBus::Subscribe("S", Recorder("b"));
  IntBus::Subscribe("Other", Recorder("x"));
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Unsubscribe("S", a);
  IntBus::Fire("S", SignalArgs<int>(2));
  IntBus::Unsubscribe("S", b);
  IntBus::Fire("S", SignalArgs<int>(3));
  IntBus::Fire("s", SignalArgs<int>(4));  // names are case-sensitive
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(SignalBusTest, SameHandlerTwiceRunsTwiceUntilOneIsRemoved) {
  const auto handler = Recorder("h");
  const auto first = IntBus::Subscribe("S", handler);
  IntBus::Subscribe("S", handler);
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Unsubscribe("S", first);
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h1", "h2"}));
}

TEST_F(SignalBusTest, UnknownNamesIdsAndEmptyHandlersChangeNothing) {
  IntBus::Fire("Nobody", SignalArgs<int>(1));
  IntBus::Unsubscribe("Nobody", 1);
  EXPECT_EQ(IntBus::Subscribe("S", nullptr), kNoSubscription);
  const auto id = IntBus::Subscribe("S", Recorder("a"));
  IntBus::Unsubscribe("S", id + 100);
  IntBus::Unsubscribe("S", kNoSubscription);
  IntBus::Fire("S", SignalArgs<int>(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

TEST_F(SignalBusTest, EachArgumentTypeHasItsOwnTable) {
  IntBus::Subscribe("Same", Recorder("int"));
  SignalBus<DerivedArgs>::Subscribe("Same", [this](const DerivedArgs& args) {
    calls.push_back("derived" + std::to_string(args.Value));
  });
  SignalBus<SignalArgs<double>>::Subscribe("Same", [this](const SignalArgs<double>&) { calls.push_back("double"); });
  SignalBus<EventArgs>::Subscribe("Same", [this](const EventArgs&) { calls.push_back("none"); });

  IntBus::Fire("Same", SignalArgs<int>(1));
  // A derived record fired on the base table reaches the base table's handlers only.
  IntBus::Fire("Same", DerivedArgs(2));
  SignalBus<DerivedArgs>::Fire("Same", DerivedArgs(3));
  SignalBus<EventArgs>::Fire("Same");
  EXPECT_EQ(calls, (std::vector<std::string>{"int1", "int2", "derived3", "none"}));
}

TEST_F(SignalBusTest, HandlerUnsubscribingItselfDoesNotMakeTheNextOneMissTheFire) {
  SubscriptionId self = kNoSubscription;
  self = IntBus::Subscribe("S", [&](const SignalArgs<int>& args) {
    calls.push_back("self" + std::to_string(args.Value));
    IntBus::Unsubscribe("S", self);
  });
  IntBus::Subscribe("S", Recorder("b"));
  IntBus::Subscribe("S", Recorder("c"));
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"self1", "b1", "c1", "b2", "c2"}));
}

TEST_F(SignalBusTest, HandlerRemovedByAnEarlierHandlerIsSkippedInThatFire) {
  SubscriptionId next = kNoSubscription;
  IntBus::Subscribe("S", [&](const SignalArgs<int>& args) {
    calls.push_back("a" + std::to_string(args.Value));
    IntBus::Unsubscribe("S", next);
  });
  next = IntBus::Subscribe("S", Recorder("b"));
  IntBus::Subscribe("S", Recorder("c"));
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
}

TEST_F(SignalBusTest, HandlerSubscribedDuringAFireRunsFromTheNextFire) {
  bool added = false;
  IntBus::Subscribe("S", [&](const SignalArgs<int>& args) {
    calls.push_back("a" + std::to_string(args.Value));
    if (!added) IntBus::Subscribe("S", Recorder("late"));
    added = true;
  });
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST_F(SignalBusTest, LastHandlerLeavingAndANewOneJoiningDuringAFire) {
  SubscriptionId only = kNoSubscription;
  only = IntBus::Subscribe("S", [&](const SignalArgs<int>&) {
    calls.push_back("only");
    IntBus::Unsubscribe("S", only);
    IntBus::Subscribe("S", Recorder("new"));
  });
  IntBus::Fire("S", SignalArgs<int>(1));
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"only", "new2"}));
}

TEST_F(SignalBusTest, HandlerExceptionReachesTheSenderAndStopsTheFire) {
  IntBus::Subscribe("S", Recorder("a"));
  IntBus::Subscribe("S", [](const SignalArgs<int>& args) {
    if (args.Value == 1) throw std::runtime_error("handler failed");
  });
  IntBus::Subscribe("S", Recorder("c"));
  EXPECT_THROW(IntBus::Fire("S", SignalArgs<int>(1)), std::runtime_error);
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2"}));
}

TEST_F(SignalBusTest, ScopedSubscriptionLastsAsLongAsItsHolder) {
  {
    SignalSubscription outer = IntBus::SubscribeScoped("S", Recorder("a"));
    EXPECT_TRUE(outer.IsActive());
    IntBus::Fire("S", SignalArgs<int>(1));
    SignalSubscription moved = std::move(outer);
    EXPECT_FALSE(outer.IsActive());
    IntBus::Fire("S", SignalArgs<int>(2));
    moved = IntBus::SubscribeScoped("S", Recorder("b"));  // releases "a"
    IntBus::Fire("S", SignalArgs<int>(3));
  }
  IntBus::Fire("S", SignalArgs<int>(4));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b3"}));
  EXPECT_FALSE(IntBus::SubscribeScoped("S", nullptr).IsActive());
}

TEST_F(SignalBusTest, ClearAllEndsARunAndStaleHoldersCannotTouchTheNext) {
  SignalSubscription previousRun = IntBus::SubscribeScoped("S", Recorder("old"));
  const auto previousId = IntBus::Subscribe("S", Recorder("old-id"));
  SignalBus<EventArgs>::Subscribe("N", [this](const EventArgs&) { calls.push_back("old-none"); });

  SignalBusRegistry::ClearAll();
  IntBus::Fire("S", SignalArgs<int>(1));
  SignalBus<EventArgs>::Fire("N");

  IntBus::Subscribe("S", Recorder("new"));
  IntBus::Subscribe("S", Recorder("new"));
  previousRun.Reset();  // a component of the previous run destroyed late
  IntBus::Unsubscribe("S", previousId);
  IntBus::Fire("S", SignalArgs<int>(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"new2", "new2"}));
}

TEST_F(SignalBusTest, ClearingOneArgumentTypeLeavesTheOthers) {
  IntBus::Subscribe("S", Recorder("int"));
  SignalBus<DerivedArgs>::Subscribe("S", [this](const DerivedArgs&) { calls.push_back("derived"); });
  IntBus::Clear();
  IntBus::Fire("S", SignalArgs<int>(1));
  SignalBus<DerivedArgs>::Fire("S", DerivedArgs(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));
}

}  // namespace
}  // namespace SignalBusLogic
