#pragma once
// The one persistence service. Every kind of saved data lives in its own JSON file in the save
// folder, named after its save key K:
//   K.json         the main file
//   K.tmp.json     the temporary file a write goes to first
//   K.backup.json  the previous good main file
// A write goes to the temporary file, is read back and tested, keeps the good main file as the
// backup (a second name of the same file, no bytes copied) and then renames the temporary file
// over the main file, so a crash at any point leaves a complete main or backup file with the
// last good record. A load falls back from the main file to the backup and repairs the other copy
// from the good one. Loads and saves never throw: every failure logs a warning and keeps the
// previous files.
//
// A record's file must hold every field of its format (those marked SERIAL_OPTIONAL aside) with
// the right types, and pass the record's range check when it has one: a function
//   std::string_view RangeFault(const Record&)   // "" when the values are in range
// declared next to the record, found by argument-dependent lookup. A file that fails is kept as
// "<name>.damaged.json" beside it (K.damaged.json, K.backup.damaged.json) before anything can
// replace it. Only regular files are read: a symbolic link, FIFO or device under a save file's
// name is refused as unreadable and never followed.
//
// A record must also keep within the per-list bound (kMaxListLength elements in any list), so a
// file grown past what the game ever writes is damaged too, and the backup wins.
//
// A feature that could not use everything it loaded as read (an id today's catalog does not know,
// a catalog that did not load, a value out of range, an id listed twice) keeps those records as
// read and writes them back with the file (KeptRecords, core/save/kept_records.h), and tells the
// service (NoteLoadChanged): the file as read is then kept as "<name>.damaged.json", and the key's
// backup is held as it is for the rest of the run, so no save from that load replaces it.
//
// Each feature owns its record and its typed save and load pair, free functions on top of SaveData
// and LoadData declared in the feature's own folder. Only the main thread uses the service.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/save/save_wrappers.h"
#include "core/signals/trophy_type.h"
#include "platform/base/datetime.h"
#include "platform/engine/log.h"
#include "platform/json/plain.h"
#include "platform/json/structured.h"

namespace Services {

class TimeService;

namespace detail {

template <class F>
struct FieldType;
template <class C, class M>
struct FieldType<serial::detail::Field<C, M>> {
  using type = M;
};

template <class T>
constexpr bool PlainStorable();

template <class Fields, std::size_t... I>
constexpr bool PlainFields(std::index_sequence<I...>) {
  return (PlainStorable<typename FieldType<std::tuple_element_t<I, Fields>>::type>() && ...);
}

// Whether the plain-record writer can store T, by the rules of platform/json/plain.h. Records
// that only the structured serializer can store (pointers, optionals, lists of dates) still
// compile in SaveData and LoadData, and fail at run time when asked for the plain writer.
template <class T>
constexpr bool PlainStorable() {
  namespace sd = serial::detail;
  if constexpr (sd::Scalar<T> || std::same_as<T, base::DateTime>) {  // a date member is skipped
    return true;
  } else if constexpr (sd::Record<T>) {
    using Fields = std::remove_cvref_t<decltype(sd::kFields<T>)>;
    return PlainFields<Fields>(std::make_index_sequence<std::tuple_size_v<Fields>>{});
  } else if constexpr (sd::IsVector<T>::value) {
    return !std::same_as<typename T::value_type, base::DateTime> && PlainStorable<typename T::value_type>();
  } else if constexpr (sd::IsStringMap<T>::value) {
    return !std::same_as<typename T::mapped_type, base::DateTime> && PlainStorable<typename T::mapped_type>();
  } else {
    return false;
  }
}

template <class T>
std::string_view RangeFaultOf(const T& record) {
  if constexpr (requires { { RangeFault(record) } -> std::convertible_to<std::string_view>; }) {
    return RangeFault(record);
  } else {
    return {};
  }
}

// Whether every list and map of `value`, nested ones included, holds at most `bound` elements.
template <class T>
bool ListsWithin(const T& value, size_t bound) {
  namespace sd = serial::detail;
  if constexpr (sd::Record<T>) {
    return std::apply([&](const auto&... field) { return (ListsWithin(value.*field.member, bound) && ...); },
                      sd::kFields<T>);
  } else if constexpr (sd::IsVector<T>::value) {
    if (value.size() > bound) return false;
    if constexpr (sd::Record<typename T::value_type> || sd::IsVector<typename T::value_type>::value)
      for (const auto& e : value)
        if (!ListsWithin(e, bound)) return false;
    return true;
  } else if constexpr (sd::IsStringMap<T>::value) {
    return value.size() <= bound;
  } else {
    return true;
  }
}
template <class T>
std::string_view LengthFaultOf(const T& record, size_t bound) {
  return ListsWithin(record, bound) ? std::string_view{} : std::string_view("a list longer than any save holds");
}

}  // namespace detail

// What the achievements handler hands over for each achievement component when it saves them.
struct TrophyState {
  TrophyType Type{};
  bool IsAchieved = false;
  std::string Date;  // the date shown for a reached achievement
};

// The points of a safe write after which a test may stop it as a crash would (SetStepHook).
enum class SaveStep {
  TempWritten,    // the temporary file holds the new text (synced when durable)
  Validated,      // the temporary file passed the validator
  BackupLinked,   // the good main file, if there was one, has a second name beside the backup's
  BackupCopied,   // the good main file, if there was one, now is the backup
  BeforeReplace,  // the temporary file is about to be renamed over the main file
  Replaced,       // the main file holds the new text; the folder is not synced yet
};

class SaveDataService {
 public:
  // Tests a written file by its path.
  using Validator = std::function<bool(const std::string& filePath)>;
  // Called after each step of a safe write; returning false stops the write right there, with no
  // clean-up and no message, as a crash would.
  using StepHook = std::function<bool(SaveStep)>;

  // `saveFolder` is the application's persistent data folder; `timeService` may be null.
  SaveDataService(std::string saveFolder, TimeService* timeService);

  // Writes `data` under the key `fileName` with the typed check: the structured serializer
  // (compact) when `useCustomSerializer`, else the plain-record writer (compact). Returns whether
  // the main file now holds it.
  template <serial::detail::Record T>
  bool SaveData(const T& data, const std::string& fileName, bool useCustomSerializer = false);
  // Writes text the caller already serialized, with the text check.
  bool SaveData(const std::string& jsonData, const std::string& fileName);
  // The safe write with a caller-supplied validator.
  bool SaveJsonSafely(const std::string& jsonData, const std::string& fileName, const Validator& isValidFile);

  // The record of the key from the main file, else from the backup; none when neither yields one.
  // The temporary file is never read.
  template <serial::detail::Record T>
  std::optional<T> LoadData(const std::string& fileName, bool useCustomSerializer = false);
  // Reads one file into `data` (built fresh from T's defaults); on failure `data` is unchanged.
  // A missing or blank file fails silently; a broken one, one that is not the record, one out of
  // the record's range or one that is not a regular file fails with a warning.
  template <serial::detail::Record T>
  bool TryLoadFromPath(const std::string& filePath, bool useCustomSerializer, T& data) const;

  std::string GetFilePath(std::string_view fileName) const;
  std::string GetTempFilePath(std::string_view fileName) const;
  std::string GetBackupFilePath(std::string_view fileName) const;

  // Replaces the destination by a copy of the source when the source exists, through a
  // temporary name (destination + ".part") renamed over it, so the destination is never left
  // half written; synced when durable. Failures are logged; they never throw.
  void CopyFileIfExists(const std::string& sourcePath, const std::string& destinationPath) const;
  static void DeleteFileIfExists(const std::string& filePath);
  // Copies a save file that failed its check to "<name>.damaged.json" beside it (K.json to
  // K.damaged.json), replacing an older copy; empty files and anything but a regular file are left.
  void KeepDamagedCopy(const std::string& filePath) const;
  // The text check: the file holds any JSON value and is not blank.
  static bool IsValidJsonText(const std::string& filePath);

  // The load of `fileName` could not use its file as read (see the top of this file): the file it
  // was read from is kept aside and the backup held for the rest of the run. Each `why` is logged
  // once a run for each key.
  void NoteLoadChanged(const std::string& fileName, std::string_view why);
  // Which file the last load of a key read (LoadData tells it; a feature that reads its own
  // files does); a noted change keeps that one aside.
  void NoteLoadedFrom(const std::string& fileName, const std::string& path) { _loadedFrom[fileName] = path; }
  // The keys whose main file this service has written or read, sorted: every kind of saved data
  // the game has touched so far.
  std::vector<std::string> KnownKeys() const;
  // Whether a load of `fileName` this run was noted as changed: its backup is held.
  bool IsBackupHeld(const std::string& fileName) const { return _heldBackups.contains(fileName); }

  static constexpr std::string_view TrophiesDataKey = "TrophiesData";

  // No list the game writes comes near this; a longer one makes its file damaged.
  static constexpr size_t kMaxListLength = 10'000;

  // The achievement store. Saves the achieved ones of `trophies`, in their order, then the entries
  // `kept` as read, indented, under "TrophiesData", and makes the achieved ones the reached set.
  bool SaveTrophiesData(std::span<const TrophyState> trophies, std::span<const SaveWrappers::TrophyData> kept = {});
  // None while the file yields nothing; the next query then tries the file again.
  std::optional<SaveWrappers::TrophiesListWrapper> LoadTrophiesListWrapper();
  bool IsTrophyReached(TrophyType type);

  // Durable writes sync the file before the rename and the folder after it, so the new file
  // survives a power loss; saves at pause and quit want that, ordinary saves may skip it.
  void SetDurable(bool durable) { _durable = durable; }
  bool IsDurable() const { return _durable; }

  // Saves made while a TogetherScope lives are written to their temporary files and checked at
  // once, but replace their main files together when the outermost scope ends: first a note
  // naming them ("SaveTogether") is saved, then each temporary file replaces its main file, then
  // the note goes. A crash before the note keeps every old file; after it, the next service on
  // the folder finishes the replacements from the note. So the next start finds all of them or
  // none, as a purchase needs for the money and what it bought. The writes are durable.
  class TogetherScope {
   public:
    explicit TogetherScope(SaveDataService& service);
    ~TogetherScope();
    TogetherScope(const TogetherScope&) = delete;
    TogetherScope& operator=(const TogetherScope&) = delete;

   private:
    SaveDataService& _service;
    bool _previousDurable;
  };

  // Makes the service durable for its lifetime, then restores the previous setting.
  class DurableScope {
   public:
    explicit DurableScope(SaveDataService& service) : _service(service), _previous(service.IsDurable()) {
      service.SetDurable(true);
    }
    ~DurableScope() { _service.SetDurable(_previous); }
    DurableScope(const DurableScope&) = delete;
    DurableScope& operator=(const DurableScope&) = delete;

   private:
    SaveDataService& _service;
    bool _previous;
  };

  // The structured serializer of the records with "$type" tags; their owners register the kinds.
  serial::StructuredSerializer& CustomSerializer() { return _customSerializer; }
  const serial::StructuredSerializer& CustomSerializer() const { return _customSerializer; }
  // The trusted clock, for the exit-time load.
  TimeService* GetTimeService() const { return _timeService; }

  void SetStepHook(StepHook hook) { _stepHook = std::move(hook); }

 private:
  static constexpr std::string_view SaveTogetherKey = "SaveTogether";

  enum class FileRead { Loaded, Absent, Unusable };  // Absent: missing or blank
  template <serial::detail::Record T>
  FileRead ReadRecordFile(const std::string& filePath, bool useCustomSerializer, T& data) const;

  // Which file a path names and when it last changed: a file replaced or written since differs.
  struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
  };

  static bool FileExists(const std::string& path);
  static std::optional<FileStamp> StampOf(const std::string& path);
  // A main file this service wrote or loaded has passed the check, and needs no new one until it
  // changes. A key is always saved with the same check, so the check it passed is the right one.
  void RememberGoodMain(const std::string& mainPath);
  bool IsKnownGood(const std::string& mainPath) const;
  // The whole file, or false with the reason in `error`.
  static bool ReadFileText(const std::string& path, std::string& text, std::string& error);
  static bool IsBlank(std::string_view text);
  static void LogLoadFailure(const std::string& path, const std::string& error);
  static void LogSaveFailure(const std::string& fileName, const std::string& error);

  // CopyFileIfExists, syncing the copy and the folder when `sync`; false with the reason in `error`.
  bool CopyFile(const std::string& sourcePath, const std::string& destinationPath, bool sync,
                std::string& error) const;
  // Makes the good main file the backup; false when the write is to stop (SetStepHook).
  bool KeepMainAsBackup(const std::string& mainPath, const std::string& backupPath);
  bool Continue(SaveStep step) const { return !_stepHook || _stepHook(step); }
  // The last steps of a safe write: the good main file to the backup, then the checked
  // temporary file over the main file.
  bool ReplaceMainWithTemp(const std::string& fileName, const Validator& isValidFile, std::string& error);
  // The replacements of a TogetherScope, and those a crash left in a note.
  void CommitTogether();
  void FinishTogetherAfterCrash();

  TimeService* _timeService;
  std::string _saveFolder;
  std::unordered_map<std::string, std::string> _loadedFrom;
  std::unordered_set<std::string> _heldBackups;
  std::unordered_set<std::string> _notedChanges;  // key and reason, each logged once
  serial::StructuredSerializer _customSerializer;
  std::unordered_map<std::string, FileStamp> _goodMains;
  std::unordered_set<TrophyType> _cachedTrophies;
  bool _isTrophiesLoaded = false;
  bool _durable = false;
  StepHook _stepHook;
  std::string _serialized;  // the text of the record being saved, its storage kept between saves
  int _togetherDepth = 0;
  std::vector<std::pair<std::string, Validator>> _together;  // staged by the open TogetherScope, in order
};

template <serial::detail::Record T>
bool SaveDataService::SaveData(const T& data, const std::string& fileName, bool useCustomSerializer) {
  if (useCustomSerializer) {
    std::string error;
    _serialized = _customSerializer.Serialize(data, false, &error);
    if (!error.empty()) {
      LogSaveFailure(fileName, error);
      return false;
    }
  } else if constexpr (detail::PlainStorable<T>()) {
    serial::ToJson(data, _serialized);
  } else {
    LogSaveFailure(fileName, "The record needs the structured serializer.");
    return false;
  }
  return SaveJsonSafely(_serialized, fileName, [this, useCustomSerializer](const std::string& path) {
    T probe{};
    return TryLoadFromPath(path, useCustomSerializer, probe);
  });
}

template <serial::detail::Record T>
std::optional<T> SaveDataService::LoadData(const std::string& fileName, bool useCustomSerializer) {
  T data{};
  const std::string mainPath = GetFilePath(fileName);
  const std::string backupPath = GetBackupFilePath(fileName);
  const FileRead main = ReadRecordFile(mainPath, useCustomSerializer, data);
  if (main == FileRead::Loaded) {
    RememberGoodMain(mainPath);
    NoteLoadedFrom(fileName, mainPath);
    // A missing or failing backup is repaired from the good main (one that fails is kept aside
    // first); a good one stays, since what the game makes of the main may yet lose to it.
    T probe{};
    const FileRead backup = ReadRecordFile(backupPath, useCustomSerializer, probe);
    if (backup == FileRead::Unusable) KeepDamagedCopy(backupPath);
    if (backup != FileRead::Loaded) CopyFileIfExists(mainPath, backupPath);
    return data;
  }
  if (main == FileRead::Unusable) KeepDamagedCopy(mainPath);
  // A key with neither file on disk is a save not made yet (a first start), not a damaged one.
  const engine::LogLevel level =
      !FileExists(mainPath) && !FileExists(backupPath) ? engine::LogLevel::Info : engine::LogLevel::Warning;
  engine::Log::Write(level, "Main save '" + fileName + "' is missing or corrupted. Trying backup.");
  const FileRead backup = ReadRecordFile(backupPath, useCustomSerializer, data);
  if (backup == FileRead::Loaded) {
    NoteLoadedFrom(fileName, backupPath);
    CopyFileIfExists(backupPath, mainPath);
    return data;
  }
  if (backup == FileRead::Unusable) KeepDamagedCopy(backupPath);
  engine::Log::Write(level, "Both main and backup save '" + fileName + "' are missing or corrupted. Skipping.");
  return std::nullopt;
}

template <serial::detail::Record T>
bool SaveDataService::TryLoadFromPath(const std::string& filePath, bool useCustomSerializer, T& data) const {
  return ReadRecordFile(filePath, useCustomSerializer, data) == FileRead::Loaded;
}

template <serial::detail::Record T>
SaveDataService::FileRead SaveDataService::ReadRecordFile(const std::string& filePath, bool useCustomSerializer,
                                                          T& data) const {
  if (!FileExists(filePath)) return FileRead::Absent;
  std::string text;
  std::string error;
  if (!ReadFileText(filePath, text, error)) {
    LogLoadFailure(filePath, error);
    return FileRead::Unusable;
  }
  if (IsBlank(text)) return FileRead::Absent;
  T record{};
  bool ok = false;
  if (useCustomSerializer) {
    ok = _customSerializer.Deserialize(text, record, &error);
  } else if constexpr (detail::PlainStorable<T>()) {
    ok = serial::FromJson(text, record, &error, serial::Fields::Required);
  } else {
    error = "The record needs the structured serializer.";
  }
  if (ok) {
    if (const std::string_view fault = detail::LengthFaultOf(record, kMaxListLength); !fault.empty()) {
      ok = false;
      error = fault;
    } else if (const std::string_view fault = detail::RangeFaultOf(record); !fault.empty()) {
      ok = false;
      error = fault;
    }
  }
  if (!ok) {
    LogLoadFailure(filePath, error);
    return FileRead::Unusable;
  }
  data = std::move(record);
  return FileRead::Loaded;
}

}  // namespace Services
