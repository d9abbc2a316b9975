/*
 * Keeps a bounded history of fired names and either runs the callbacks hooked to a name or leaves
 * it set for later polling.
 */
#include "platform/ui/animator.h"

namespace ui {

void Animator::SetTrigger(const std::string& name) {
  // Makes room first, so the 257th name pushes out the oldest.
  if (fired_.size() >= kMaxFired) fired_.erase(fired_.begin());
  fired_.push_back(name);
  auto it = callbacks_.find(name);
  if (it == callbacks_.end() || it->second.ListenerCount() == 0) {
    pending_.insert(name);
    return;
  }
  pending_.erase(name);
  it->second.Invoke();  // map nodes stay put while callbacks add others
}

int Animator::OnTrigger(const std::string& name, std::function<void()> callback) {
  return callbacks_[name].AddListener(std::move(callback));
}

bool Animator::RemoveTriggerCallback(const std::string& name, int id) {
  auto it = callbacks_.find(name);
  return it != callbacks_.end() && it->second.RemoveListener(id);
}

}  // namespace ui
