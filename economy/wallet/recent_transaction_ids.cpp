/*
 * Ids stay in insertion order and are searched linearly, so trimming from the front drops the
 * oldest.
 */
#include "economy/wallet/recent_transaction_ids.h"

#include <algorithm>
#include <utility>

bool RecentTransactionIds::Contains(std::string_view id) const {
  return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
}

void RecentTransactionIds::Remember(std::string id) {
  if (Contains(id)) return;
  _ids.push_back(std::move(id));
  Trim();
}

void RecentTransactionIds::Restore(std::vector<std::string> ids, const std::string& lastId) {
  _ids = std::move(ids);
  if (!lastId.empty()) Remember(lastId);
  // Remember returns before its trim when the id is already held, so an overlong saved list is cut
  // here: of 70 ids the first 6 go.
  Trim();
}

void RecentTransactionIds::Trim() {
  if (_ids.size() > Capacity) _ids.erase(_ids.begin(), _ids.end() - static_cast<std::ptrdiff_t>(Capacity));
}
