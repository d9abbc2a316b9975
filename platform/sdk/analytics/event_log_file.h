#pragma once
// The traffic of a service stand-in: one JSON line per call in a file of the save folder.
// Each line is appended with one write on a file kept open between lines (opened again when the
// save folder changes or the file was removed), so a crash never loses a line that was handed
// over, and a save folder that changes between runs is followed.
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

class EventLogFile {
 public:
  // `fileName` inside the save folder; `serviceName` prefixes the warning.
  EventLogFile(std::string fileName, std::string serviceName);
  ~EventLogFile();
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  // Adds "time" (the device's UTC now, ISO 8601) as the last member and appends the line. A
  // line that can't be written is dropped: the first failure on a path logs one warning, the
  // following ones are silent until a line gets through again. Never throws.
  bool Append(nlohmann::ordered_json line);
  // The file in the current save folder; empty without a running engine or save folder.
  std::string Path() const;

 private:
  std::string fileName_;
  std::string serviceName_;
  std::string warnedPath_;  // the path whose failure was already reported
  std::string openPath_;    // the file `fd_` holds open
  int fd_ = -1;
};

}  // namespace sdk
