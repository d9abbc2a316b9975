#pragma once
// Animator: named triggers and a state name, without clips. Game code fires triggers as it
// would on an animation controller ("Open", "Hide"); whatever animates — a tween, a script —
// hooks a trigger with OnTrigger and may set the state name. Tests read firedTriggers().
//
// A trigger with at least one callback is consumed by firing it; one without stays set
// (IsTriggerSet) until ResetTrigger. firedTriggers keeps the latest kMaxFired names.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/event.h"

namespace ui {

class Animator : public engine::Behaviour {
 public:
  static constexpr size_t kMaxFired = 256;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { pending_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return pending_.count(name) > 0; }

  // Returns an id for RemoveTriggerCallback.
  int OnTrigger(const std::string& name, std::function<void()> callback);
  bool RemoveTriggerCallback(const std::string& name, int id);

  const std::vector<std::string>& firedTriggers() const { return fired_; }
  void ClearFiredTriggers() { fired_.clear(); }

  const std::string& state() const { return state_; }
  void SetState(std::string name) { state_ = std::move(name); }

 private:
  std::vector<std::string> fired_;
  std::set<std::string> pending_;
  std::map<std::string, Event<>> callbacks_;
  std::string state_;
};

}  // namespace ui
