#include "platform/sdk/analytics/event_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace sdk {
namespace {

// Writes the whole text; false with errno set when the file can't take it.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

EventLogFile::EventLogFile(std::string fileName, std::string serviceName)
    : fileName_(std::move(fileName)), serviceName_(std::move(serviceName)) {}

EventLogFile::~EventLogFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string EventLogFile::Path() const {
  if (!engine::Engine::HasCurrent()) return {};
  const std::string& folder = engine::Application::persistentDataPath();
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / fileName_).string();
}

bool EventLogFile::Append(nlohmann::ordered_json line) {
  const std::string path = Path();
  std::string error;
  if (path.empty()) {
    error = "there is no save folder";
  } else {
    line["time"] = engine::Time::UtcNow().ToIso8601();
    // Text that is not UTF-8 (a stray byte in a name) is written with replacement characters.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // The open file serves while it is still the one at the path.
    struct stat st {};
    if (fd_ >= 0 && (path != openPath_ || ::fstat(fd_, &st) != 0 || st.st_nlink == 0)) {
      ::close(fd_);
      fd_ = -1;
    }
    // O_APPEND with a single write keeps lines whole even if another process appends too.
    if (fd_ < 0) {
      fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      openPath_ = path;
    }
    if (fd_ < 0) {
      error = std::strerror(errno);
    } else if (!WriteAll(fd_, text)) {
      error = std::strerror(errno);
      ::close(fd_);
      fd_ = -1;
    }
  }
  if (error.empty()) {
    warnedPath_.clear();
    return true;
  }
  const std::string& where = path.empty() ? fileName_ : path;
  if (where != warnedPath_) {
    engine::Log::Warning("[" + serviceName_ + "] Can't write '" + where + "' (" + error +
                         "); its events are dropped.");
    warnedPath_ = where;
  }
  return false;
}

}  // namespace sdk
