#pragma once
// The ids of the latest once-only grants of one kind, oldest first, so that a grant replayed
// after a crash is applied once even when other grants came in between. Bounded: the oldest id
// goes when a new one would pass the capacity.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class RecentTransactionIds {
 public:
  static constexpr size_t Capacity = 64;

  bool Contains(std::string_view id) const;
  // Adds an id not held yet as the latest.
  void Remember(std::string id);
  // From a save file: the saved list, then the saved last id when the list lacks it (files
  // written before the list existed hold only that one).
  void Restore(std::vector<std::string> ids, const std::string& lastId);

  const std::vector<std::string>& Ids() const { return _ids; }
  // The latest id; empty when none.
  std::string Last() const { return _ids.empty() ? std::string() : _ids.back(); }

 private:
  void Trim();

  std::vector<std::string> _ids;
};
