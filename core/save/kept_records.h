#pragma once
// The records of one save file that a load could not use now: an id today's catalog does not
// know, a catalog that did not load, a value out of range, an id listed twice. They are not
// dropped: each is kept as read, written back with the file (AppendTo, at every save), and used
// again by the load of a later run that can. Keeping one notes the load as changed, so the file
// as read is kept aside and the backup held (SaveDataService::NoteLoadChanged).
//
// Ids: `IsNewId` tells the first record of an id from a later one, in one pass over the list.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/save/save_data_service.h"

namespace Services {

template <class Record>
class KeptRecords {
 public:
  // Starts a load of the file `key`: what an earlier load kept is forgotten.
  void Begin(std::string_view key) {
    _key = key;
    _records.clear();
    _ids.clear();
  }
  // Keeps `record` as read; `why` names what made it unusable (logged once a run per reason).
  void Keep(SaveDataService* service, Record record, std::string_view why) {
    _records.push_back(std::move(record));
    if (service) service->NoteLoadChanged(_key, why);
  }
  // Whether no earlier record of this load had `id`; a negative id is never new.
  template <class Id>
  bool IsNewId(const Id& id) {
    if constexpr (std::is_arithmetic_v<Id>)
      if (id < 0) return false;
    return _ids.insert(IdText(id)).second;
  }

  void AppendTo(std::vector<Record>& records) const { records.insert(records.end(), _records.begin(), _records.end()); }
  const std::vector<Record>& Records() const { return _records; }

 private:
  template <class Id>
  static std::string IdText(const Id& id) {
    if constexpr (std::is_arithmetic_v<Id>)
      return std::to_string(id);
    else
      return std::string(id);
  }

  std::string _key;
  std::vector<Record> _records;
  std::unordered_set<std::string> _ids;
};

}  // namespace Services
