#pragma once
// The least a crash-safe replace of a file needs when written by hand: temporary file, fsync when
// durable, rename, folder fsync when durable. The save benchmarks measure the service against it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace benchsupport {

inline bool HandWrittenReplace(const std::string& folder, const std::string& text, bool durable) {
  const std::string temp = folder + "/Bench.tmp.json";
  const std::string main = folder + "/Bench.json";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                       (!durable || ::fsync(fd) == 0);
  if (fd >= 0) ::close(fd);
  bool replaced = written && std::rename(temp.c_str(), main.c_str()) == 0;
  if (replaced && durable) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    replaced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
  }
  return replaced;
}

}  // namespace benchsupport
