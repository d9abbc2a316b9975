#pragma once
// A multicast event: listeners are called in the order they were added. Adding or removing
// listeners while the event is being raised is safe: the raise goes to the listeners present
// when it began, minus any removed meanwhile; a listener added during a raise is called from the
// next raise on. Exceptions from listeners propagate. Raising allocates nothing.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace base {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;  // never while it is being raised
  Event& operator=(Event&&) = default;

  Id Add(Listener fn) {
    const Id id = nextId_++;
    // A deque keeps references to running listeners valid while others are appended.
    entries_.push_back(Entry{id, std::move(fn), true});
    ++live_;
    return id;
  }
  // Entries stay in the order of their ids, so one is found by halving.
  void Remove(Id id) {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, Id wanted) { return e.id < wanted; });
    if (it != entries_.end() && it->id == id && it->alive) {
      it->alive = false;
      --live_;
    }
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.alive = false;
    live_ = 0;
    Compact();
  }
  size_t Count() const { return live_; }
  bool Empty() const { return live_ == 0; }

  void Invoke(Args... args) {
    if (live_ == 0) return;
    struct Depth {
      Event& e;
      explicit Depth(Event& ev) : e(ev) { ++e.firing_; }
      ~Depth() {
        --e.firing_;
        e.Compact();
      }
    } depth(*this);
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].alive) entries_[i].fn(args...);
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Id id;
    Listener fn;
    bool alive;
  };
  // Dead entries are erased only when no raise is running, so indices stay valid during one, and
  // only once they are as many as the live ones, so removing n listeners costs O(n) in all.
  void Compact() {
    if (firing_ > 0 || entries_.size() - live_ < std::max<size_t>(live_, 1)) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
  }
  std::deque<Entry> entries_;
  size_t live_ = 0;
  int firing_ = 0;
  Id nextId_ = 1;
};

}  // namespace base
