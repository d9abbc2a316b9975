/*
 * Writes the new text to a neighbour file, then renames and syncs in a fixed order: a rename ahead
 * of the first sync could expose a file whose contents aren't on disk yet. A failed step ends the
 * sequence and is reported through Check.
 */
#include "platform/base/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace base {
namespace {

// Passes a file step's result on; a failure names the step, the path and the system's reason.
bool Check(bool ok, const char* what, const std::string& path, std::string& error) {
  if (!ok) error = std::string(what) + " '" + path + "': " + std::strerror(errno);
  return ok;
}

bool WriteSynced(const std::string& path, std::string_view text, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (!Check(fd >= 0, "can't create", path, error)) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even when the write
  // failed.
  return Check(::close(fd) == 0 && written, "can't write", path, error);
}

}  // namespace

bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error) {
  const std::string temp = file.string() + ".tmp";
  if (!WriteSynced(temp, text, error)) return false;
  if (!Check(std::rename(temp.c_str(), file.c_str()) == 0, "can't replace", file.string(), error)) return false;
  std::filesystem::path folder = file.parent_path();
  // A bare name such as "save.json" has an empty parent path, which open can't take.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  // The rename is already done here, so false can also mean that the new text is in place but
  // might not survive a power loss.
  return Check(synced, "can't sync the folder", folder.string(), error);
}

}  // namespace base
