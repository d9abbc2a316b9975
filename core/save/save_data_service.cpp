#include "core/save/save_data_service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "platform/json/detail.h"

namespace Services {

namespace {

std::string Failure(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " '" + path + "': " + std::strerror(error);
}

// Writes `text` to a new file, synced to storage when `sync`. Whatever had the name before (a
// leftover, or a link, FIFO or device put there) is removed first, never written through.
bool WriteFile(const std::string& path, std::string_view text, bool sync, std::string& error) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), kFlags, 0644);
  if (fd < 0) {
    error = Failure("Can't create", path, errno);
    return false;
  }
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Failure("Can't write", path, errno);
      ::close(fd);
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  if (sync && ::fsync(fd) != 0) {
    error = Failure("Can't sync", path, errno);
    ::close(fd);
    return false;
  }
  // close reports delayed write errors on some file systems.
  if (::close(fd) != 0) {
    error = Failure("Can't write", path, errno);
    return false;
  }
  return true;
}

// Makes the names in a folder (a rename's result) survive a power loss.
bool SyncFolderOf(const std::string& path, std::string& error) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Failure("Can't open folder", folder, errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = Failure("Can't sync folder", folder, errno);
  ::close(fd);
  return ok;
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = Failure("Can't rename '" + from + "' to", to, errno);
  return false;
}

// Puts `from` in the place of `to` in one step, like Rename. A rename over an existing file makes
// ext4 write the new file out first (auto_da_alloc), which would double the cost of a save; a
// copy does not need that, because its source stays in place. So an existing destination is
// swapped in and the old one, now under `from`, removed; where the file system can't swap,
// this is a plain rename.
bool SwapIn(const std::string& from, const std::string& to, std::string& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0)
    return Rename(from, to, error);
  ::unlink(from.c_str());  // a leftover is overwritten by the next copy
  return true;
}

}  // namespace

SaveDataService::SaveDataService(std::string saveFolder, TimeService* timeService)
    : _timeService(timeService), _saveFolder(std::move(saveFolder)) {
  FinishTogetherAfterCrash();
}

std::string SaveDataService::GetFilePath(std::string_view fileName) const {
  return (std::filesystem::path(_saveFolder) / (std::string(fileName) + ".json")).string();
}

std::string SaveDataService::GetTempFilePath(std::string_view fileName) const {
  return (std::filesystem::path(_saveFolder) / (std::string(fileName) + ".tmp" + ".json")).string();
}

std::string SaveDataService::GetBackupFilePath(std::string_view fileName) const {
  return (std::filesystem::path(_saveFolder) / (std::string(fileName) + ".backup" + ".json")).string();
}

bool SaveDataService::SaveData(const std::string& jsonData, const std::string& fileName) {
  return SaveJsonSafely(jsonData, fileName, &SaveDataService::IsValidJsonText);
}

bool SaveDataService::SaveJsonSafely(const std::string& jsonData, const std::string& fileName,
                                     const Validator& isValidFile) {
  if (IsBlank(jsonData)) {
    engine::Log::Warning("Skip saving empty data '" + fileName + "'.");
    return false;
  }
  const std::string tempPath = GetTempFilePath(fileName);
  std::string error;
  try {
    if (WriteFile(tempPath, jsonData, _durable, error)) {
      if (!Continue(SaveStep::TempWritten)) return false;
      if (!isValidFile(tempPath)) {
        DeleteFileIfExists(tempPath);
        engine::Log::Warning("Skip saving invalid json '" + fileName + "'.");
        return false;
      }
      if (!Continue(SaveStep::Validated)) return false;
      if (_togetherDepth > 0) {
        const auto staged = std::find_if(_together.begin(), _together.end(),
                                         [&](const auto& entry) { return entry.first == fileName; });
        if (staged == _together.end()) _together.emplace_back(fileName, isValidFile);
        return true;
      }
      if (ReplaceMainWithTemp(fileName, isValidFile, error)) return true;
      if (error.empty()) return false;  // stopped by the step hook
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  DeleteFileIfExists(tempPath);
  LogSaveFailure(fileName, error);
  return false;
}

bool SaveDataService::ReplaceMainWithTemp(const std::string& fileName, const Validator& isValidFile,
                                          std::string& error) {
  const std::string mainPath = GetFilePath(fileName);
  const std::string tempPath = GetTempFilePath(fileName);
  const std::string backupPath = GetBackupFilePath(fileName);
  // A main file that fails the check is not kept, so the backup keeps the last good version;
  // a copy of it stays aside, since the rename below replaces it.
  // A backup held by a changed load stays as it is; the main file goes (kept aside at that load).
  const bool holdBackup = IsBackupHeld(fileName) && FileExists(backupPath);
  const bool keepMain = !holdBackup && (IsKnownGood(mainPath) || (FileExists(mainPath) && isValidFile(mainPath)));
  if (!holdBackup && !keepMain && FileExists(mainPath)) KeepDamagedCopy(mainPath);
  if (keepMain ? !KeepMainAsBackup(mainPath, backupPath) : !Continue(SaveStep::BackupLinked)) return false;
  if (!Continue(SaveStep::BackupCopied) || !Continue(SaveStep::BeforeReplace)) return false;
  // rename(2) replaces the main file in one step: there is no moment without one.
  if (!Rename(tempPath, mainPath, error)) return false;
  RememberGoodMain(mainPath);
  if (!Continue(SaveStep::Replaced)) return false;
  // A durable save whose folder sync fails is reported as failed, though the main file
  // already holds the new text.
  return !_durable || SyncFolderOf(mainPath, error);
}

SaveDataService::TogetherScope::TogetherScope(SaveDataService& service)
    : _service(service), _previousDurable(service.IsDurable()) {
  service.SetDurable(true);
  ++service._togetherDepth;
}

SaveDataService::TogetherScope::~TogetherScope() {
  if (--_service._togetherDepth == 0) _service.CommitTogether();
  _service.SetDurable(_previousDurable);
}

void SaveDataService::CommitTogether() {
  const auto staged = std::exchange(_together, {});
  if (staged.empty()) return;
  SaveWrappers::SaveTogetherNote note;
  for (const auto& entry : staged) note.Keys.push_back(entry.first);
  const std::string noteKey(SaveTogetherKey);
  // One replacement is a single step already; more need the note first. Without it the old main
  // files stay, and the temporary files are overwritten by the next saves.
  if (staged.size() > 1 && !SaveData(note, noteKey)) {
    engine::Log::Warning("Saves made together were not made: their note could not be written.");
    return;
  }
  for (const auto& [key, isValidFile] : staged) {
    std::string error;
    if (!ReplaceMainWithTemp(key, isValidFile, error)) {
      if (error.empty()) return;  // stopped by the step hook: the note stays for the next start
      LogSaveFailure(key, error);
    }
  }
  if (staged.size() > 1) {
    DeleteFileIfExists(GetFilePath(noteKey));
    DeleteFileIfExists(GetBackupFilePath(noteKey));
  }
}

void SaveDataService::FinishTogetherAfterCrash() {
  const std::string noteKey(SaveTogetherKey);
  if (!FileExists(GetFilePath(noteKey)) && !FileExists(GetBackupFilePath(noteKey))) return;
  const std::optional<SaveWrappers::SaveTogetherNote> note = LoadData<SaveWrappers::SaveTogetherNote>(noteKey);
  for (const std::string& key : note ? note->Keys : std::vector<std::string>{}) {
    // A key the note names is one of ours; anything else (a path) is not followed.
    if (key.empty() || key.find_first_of("/\\") != std::string::npos || key.starts_with(".")) continue;
    if (!FileExists(GetTempFilePath(key))) continue;  // replaced before the crash
    if (!IsValidJsonText(GetTempFilePath(key))) continue;
    std::string error;
    if (ReplaceMainWithTemp(key, &SaveDataService::IsValidJsonText, error))
      engine::Log::WarningFormat("Finished the save of '{0}' that a crash interrupted.", key);
    else if (!error.empty())
      LogSaveFailure(key, error);
  }
  DeleteFileIfExists(GetFilePath(noteKey));
  DeleteFileIfExists(GetBackupFilePath(noteKey));
}

// The backup becomes a second name of the main file: link it under a temporary name, then rename
// that over the backup, so there always is a backup and a main file. The main file is replaced
// by a new file right after, and the backup keeps the old one. The backup is not synced even
// when durable: after a power loss the synced main file holds the last good record, and the next
// load or save refreshes the backup from it. A failure is logged and the write goes on, since
// the main file stays good until the rename; where the file system has no hard links, the main
// file is copied.
bool SaveDataService::KeepMainAsBackup(const std::string& mainPath, const std::string& backupPath) {
  const std::string partPath = backupPath + ".part";
  std::string error;
  bool kept = false;
  // A name left from an interrupted save (or a rename between two names of one file, which
  // leaves both) is removed first.
  const auto link = [&] { return ::link(mainPath.c_str(), partPath.c_str()) == 0; };
  if (link() || (errno == EEXIST && ::unlink(partPath.c_str()) == 0 && link())) {
    if (!Continue(SaveStep::BackupLinked)) return false;
    kept = Rename(partPath, backupPath, error);
  } else {
    const int linkError = errno;
    if (linkError == EPERM || linkError == EOPNOTSUPP || linkError == EXDEV || linkError == EMLINK) {
      kept = CopyFile(mainPath, backupPath, false, error);
    } else {
      error = Failure("Can't link '" + mainPath + "' as", partPath, linkError);
    }
    if (!Continue(SaveStep::BackupLinked)) return false;
  }
  if (!kept)
    engine::Log::WarningFormat("Failed to copy save file from '{0}' to '{1}'. {2}", mainPath, backupPath, error);
  return true;
}

std::vector<std::string> SaveDataService::KnownKeys() const {
  std::vector<std::string> keys;
  for (const auto& [path, stamp] : _goodMains) {
    std::string name = std::filesystem::path(path).stem().string();
    if (name != SaveTogetherKey) keys.push_back(std::move(name));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

void SaveDataService::NoteLoadChanged(const std::string& fileName, std::string_view why) {
  if (_notedChanges.insert(fileName + '\n' + std::string(why)).second)
    engine::Log::WarningFormat("Save '{0}': {1}; the file as read is kept aside and its backup stays.", fileName,
                               std::string(why));
  if (!_heldBackups.insert(fileName).second) return;
  const auto read = _loadedFrom.find(fileName);
  KeepDamagedCopy(read != _loadedFrom.end() ? read->second : GetFilePath(fileName));
}

void SaveDataService::KeepDamagedCopy(const std::string& filePath) const {
  struct stat st {};
  if (::lstat(filePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
  std::string_view stem = filePath;
  if (stem.ends_with(".json")) stem.remove_suffix(5);
  const std::string damagedPath = std::string(stem) + ".damaged.json";
  std::string error;
  if (CopyFile(filePath, damagedPath, _durable, error)) {
    engine::Log::WarningFormat("Kept the save file '{0}' as it was read, as '{1}'.", filePath, damagedPath);
  } else {
    engine::Log::WarningFormat("Failed to copy save file from '{0}' to '{1}'. {2}", filePath, damagedPath, error);
  }
}

void SaveDataService::CopyFileIfExists(const std::string& sourcePath,
                                       const std::string& destinationPath) const {
  std::string error;
  if (!CopyFile(sourcePath, destinationPath, _durable, error))
    engine::Log::WarningFormat("Failed to copy save file from '{0}' to '{1}'. {2}", sourcePath,
                               destinationPath, error);
}

bool SaveDataService::CopyFile(const std::string& sourcePath, const std::string& destinationPath, bool sync,
                               std::string& error) const {
  if (!FileExists(sourcePath)) return true;
  const std::string partPath = destinationPath + ".part";
  try {
    std::string text;
    if (ReadFileText(sourcePath, text, error) && WriteFile(partPath, text, sync, error) &&
        SwapIn(partPath, destinationPath, error))
      return !sync || SyncFolderOf(destinationPath, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  ::unlink(partPath.c_str());
  return false;
}

void SaveDataService::DeleteFileIfExists(const std::string& filePath) {
  if (::unlink(filePath.c_str()) == 0 || errno == ENOENT) return;
  engine::Log::WarningFormat("Failed to delete save file '{0}'. {1}", filePath, std::strerror(errno));
}

bool SaveDataService::IsValidJsonText(const std::string& filePath) {
  std::string text;
  std::string error;
  if (ReadFileText(filePath, text, error)) {
    if (IsBlank(text)) return false;
    if (serial::detail::IsJson(text, error)) return true;
  }
  engine::Log::WarningFormat("Invalid json file '{0}'. {1}", filePath, error);
  return false;
}

// The name itself: a symbolic link counts as there, even when it leads nowhere, and is refused
// when read.
bool SaveDataService::FileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<SaveDataService::FileStamp> SaveDataService::StampOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  const auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                   static_cast<int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

void SaveDataService::RememberGoodMain(const std::string& mainPath) {
  if (const auto stamp = StampOf(mainPath)) {
    _goodMains[mainPath] = *stamp;
  } else {
    _goodMains.erase(mainPath);
  }
}

bool SaveDataService::IsKnownGood(const std::string& mainPath) const {
  const auto it = _goodMains.find(mainPath);
  return it != _goodMains.end() && StampOf(mainPath) == it->second;
}

// Only a regular file is read. Opening neither follows a symbolic link nor waits for a FIFO's
// writer; what it opened is then asked what it is.
bool SaveDataService::ReadFileText(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ELOOP ? "'" + path + "' is a symbolic link, not a save file" : Failure("Can't open", path, errno);
    return false;
  }
  std::string out;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "'" + path + "' is not a regular file";
    ::close(fd);
    return false;
  }
  // No save comes near this; a file that does (or grows to it while read) is not read into memory.
  constexpr size_t kMaxSaveBytes = size_t{256} << 20;
  const auto tooLarge = [&] {
    error = "'" + path + "' is larger than any save file";
    ::close(fd);
    return false;
  };
  if (static_cast<uint64_t>(std::max<off_t>(st.st_size, 0)) > kMaxSaveBytes) return tooLarge();
  // Read straight into the text, one byte more than the size: a short read means the end, so a
  // file of the size it said takes one read.
  size_t length = 0;
  out.resize(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1);
  for (;;) {
    if (length == out.size()) {
      if (length > kMaxSaveBytes) return tooLarge();
      out.resize(out.size() * 2);
    }
    const ssize_t n = ::read(fd, out.data() + length, out.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Failure("Can't read", path, errno);
      ::close(fd);
      return false;
    }
    length += static_cast<size_t>(n);
    if (n == 0 || length < out.size()) break;
  }
  out.resize(length);
  ::close(fd);
  text = std::move(out);
  return true;
}

bool SaveDataService::IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

void SaveDataService::LogLoadFailure(const std::string& path, const std::string& error) {
  engine::Log::WarningFormat("Failed to load save file '{0}'. {1}", path, error);
}

void SaveDataService::LogSaveFailure(const std::string& fileName, const std::string& error) {
  engine::Log::WarningFormat("Failed to save '{0}'. {1}", fileName, error);
}

bool SaveDataService::SaveTrophiesData(std::span<const TrophyState> trophies,
                                       std::span<const SaveWrappers::TrophyData> kept) {
  _cachedTrophies.clear();
  SaveWrappers::TrophiesListWrapper wrapper;
  for (const TrophyState& trophy : trophies) {
    if (!trophy.IsAchieved) continue;
    wrapper.Trophies.emplace_back(static_cast<int>(trophy.Type), trophy.Date, true);
    _cachedTrophies.insert(trophy.Type);
  }
  wrapper.Trophies.insert(wrapper.Trophies.end(), kept.begin(), kept.end());
  // The cache follows what the game knows even when the write fails.
  _isTrophiesLoaded = true;
  return SaveData(serial::ToJson(wrapper, true), std::string(TrophiesDataKey));
}

std::optional<SaveWrappers::TrophiesListWrapper> SaveDataService::LoadTrophiesListWrapper() {
  auto wrapper = LoadData<SaveWrappers::TrophiesListWrapper>(std::string(TrophiesDataKey));
  if (!wrapper) return std::nullopt;
  if (!_isTrophiesLoaded) {
    _cachedTrophies.clear();
    // Every listed entry counts as reached, whatever its flag says.
    for (const SaveWrappers::TrophyData& trophy : wrapper->Trophies)
      _cachedTrophies.insert(TrophyType{trophy.Id});
    _isTrophiesLoaded = true;
  }
  return wrapper;
}

bool SaveDataService::IsTrophyReached(TrophyType type) {
  if (!_isTrophiesLoaded) LoadTrophiesListWrapper();
  return _cachedTrophies.contains(type);
}

}  // namespace Services
