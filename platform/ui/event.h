#pragma once
// ui::Event<Args...>: the listener list behind every element's events (Button::onClick,
// Toggle::onValueChanged, InputField::onEndEdit, ...).
//
// Listeners may add or remove listeners, or tear down the event's owner, while it is invoked:
// Invoke calls the listeners present when it began, skipping any removed since, and touches
// the event no more once it has started calling. A listener that throws is logged and the
// others still run, as one broken handler must not stop the UI.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace ui {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns the id for RemoveListener; an empty function is refused with id 0.
  int AddListener(Listener fn) {
    if (!fn) return 0;
    const int id = nextId_++;
    slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(fn), false}));
    return id;
  }
  bool RemoveListener(int id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        slots_.erase(it);
        return true;
      }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& s : slots_) s->removed = true;
    slots_.clear();
  }
  size_t ListenerCount() const { return slots_.size(); }

  // Arguments are taken by value so that a listener changing their source (an input field's
  // text, say) does not change what the later listeners receive.
  void Invoke(Args... args) const {
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    for (const auto& s : snapshot) {
      if (s->removed) continue;
      try {
        s->fn(args...);
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("A UI event listener threw: ") + e.what());
      } catch (...) {
        engine::Log::Error("A UI event listener threw an unknown exception.");
      }
    }
  }

 private:
  struct Slot {
    int id;
    Listener fn;
    bool removed;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  int nextId_ = 1;
};

}  // namespace ui
