/*
 * Keeps the notification schedule in a JSON file and logs requests to a second one.
 * SendNotification, DropPast and TakeDue each read the whole schedule, change the copy and write
 * it back, while a cache checked against the file's time and size spares the parsing when nothing
 * changed. Showing a notification is separate: Display and TakeRefused only pass through to the
 * display that was set, and don't touch the schedule.
 */
#include "platform/sdk/notifications/local_notifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics/event_log_file.h"
#include "platform/sdk/settings_reader.h"
#include "platform/text/date_format.h"

namespace sdk {

namespace {

constexpr const char* kScheduleFile = "notifications.json";
constexpr const char* kProduct = "Notifications";
// Used both to write and to parse fire times, as in 2026-03-02T09:00:00. If it changes, files
// written with the old pattern no longer parse and are set aside as damaged.
constexpr const char* kTimePattern = "yyyy-MM-ddTHH:mm:ss";

std::shared_ptr<INotificationDisplay>& DisplayService() {
  static std::shared_ptr<INotificationDisplay> display;
  return display;
}

void LogRequest(nlohmann::ordered_json line) {
  static EventLogFile log("notifications_log.jsonl", kProduct);
  log.Append(std::move(line));
}

// An empty path means there is no running engine or save folder; ReadSchedule then gives an empty
// schedule and WriteSchedule does nothing.
std::filesystem::path SchedulePath() {
  if (!engine::Engine::HasCurrent() || engine::Application::persistentDataPath().empty()) return {};
  return std::filesystem::path(engine::Application::persistentDataPath()) / kScheduleFile;
}

// The schedule as last read or written, with the file's time and size then: it is polled every
// second, and read again only when the file changed.
struct ScheduleCache {
  std::filesystem::path path;
  std::filesystem::file_time_type time;
  uintmax_t size = 0;
  std::vector<ScheduledNotification> entries;
};

std::optional<ScheduleCache>& Cache() {
  static std::optional<ScheduleCache> cache;
  return cache;
}

// Notes the file as it is on disk now as holding `entries`.
void Remember(const std::filesystem::path& path, const std::vector<ScheduledNotification>& entries) {
  std::error_code timeError, sizeError;
  const auto time = std::filesystem::last_write_time(path, timeError);
  const uintmax_t size = std::filesystem::file_size(path, sizeError);
  // Without both the time and the size a later change could not be noticed, so nothing is cached
  // and the next read parses the file.
  if (timeError || sizeError) Cache().reset();
  else Cache() = ScheduleCache{path, time, size, entries};
}

bool Unchanged(const std::filesystem::path& path) {
  const std::optional<ScheduleCache>& cache = Cache();
  if (!cache || cache->path != path) return false;
  std::error_code timeError, sizeError;
  const auto time = std::filesystem::last_write_time(path, timeError);
  const uintmax_t size = std::filesystem::file_size(path, sizeError);
  // Comparing the size as well catches a rewrite that leaves the same time stamp but a different
  // length.
  return !timeError && !sizeError && time == cache->time && size == cache->size;
}

// The schedule; a file that is not one is moved aside (never overwritten unread) and the
// schedule starts empty.
std::vector<ScheduledNotification> ReadSchedule(const std::filesystem::path& path) {
  std::vector<ScheduledNotification> entries;
  if (!path.empty() && Unchanged(path)) return Cache()->entries;
  // From here on the cache is stale; it is filled again only after a complete, valid read.
  Cache().reset();
  std::string text, error;
  if (path.empty() || !ReadWholeFile(path, text, error)) return entries;
  // With exceptions off, broken JSON gives a discarded value, which fails the is_object test
  // below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  // The order matters: indexing a const object with a key it lacks is undefined, so contains must
  // be asked first.
  bool ok = doc.is_object() && doc.contains("Scheduled") && doc["Scheduled"].is_array();
  if (ok)
    for (const auto& e : doc["Scheduled"]) {
      ScheduledNotification entry;
      // Copies one text member, or clears `ok` when the entry is not an object or the member is
      // missing or not a string. It doesn't stop the loop itself; the check after all members
      // does.
      const auto str = [&](const char* key, std::string& out) {
        if (e.is_object() && e.contains(key) && e[key].is_string()) out = e[key].get<std::string>();
        else ok = false;
      };
      std::string fireTime;
      str("Channel", entry.channelId);
      str("Title", entry.notification.title);
      str("Text", entry.notification.text);
      str("SmallIcon", entry.notification.smallIcon);
      str("LargeIcon", entry.notification.largeIcon);
      str("FireTime", fireTime);
      if (ok && e.contains("Delivered") && e["Delivered"].is_boolean()) entry.delivered = e["Delivered"].get<bool>();
      else ok = false;
      // One bad entry condemns the whole file: with three entries and a fault in the second, none
      // is kept, and the file is moved aside for inspection.
      if (!ok || !text::TryParseDate(fireTime, kTimePattern, entry.notification.fireTime)) {
        ok = false;
        break;
      }
      entries.push_back(std::move(entry));
    }
  if (!ok) {
    std::filesystem::path aside = path;
    // notifications.json becomes notifications.damaged.json in the same folder.
    aside.replace_extension(".damaged.json");
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    engine::Log::Warning(std::string("[") + kProduct + "] '" + path.string() + "' is not a schedule; set aside as '" +
                         aside.string() + "'");
    // Drops the entries read before the fault, so callers get all of a schedule or nothing. The
    // cache stays empty as well.
    entries.clear();
  } else {
    Remember(path, entries);
  }
  return entries;
}

void WriteSchedule(const std::filesystem::path& path, const std::vector<ScheduledNotification>& entries) {
  if (path.empty()) return;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& e : entries)
    list.push_back({{"Channel", e.channelId},
                    {"Title", e.notification.title},
                    {"Text", e.notification.text},
                    {"SmallIcon", e.notification.smallIcon},
                    {"LargeIcon", e.notification.largeIcon},
                    {"FireTime", text::FormatDate(e.notification.fireTime, kTimePattern)},
                    {"Delivered", e.delivered}});
  const nlohmann::ordered_json doc = {{"Scheduled", list}};
  // The text goes to notifications.json.part first and is then renamed over the schedule, so a
  // failure while writing leaves the previous file in place.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The enclosing block closes the stream before the rename, so that buffered text reaches the
    // file first.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << doc.dump(2);
    if (!out) {
      engine::Log::Warning(std::string("[") + kProduct + "] Can't write '" + temp.string() + "'");
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The file on disk may no longer match what was cached, so the next read goes back to it.
    Cache().reset();
    engine::Log::Warning(std::string("[") + kProduct + "] Can't replace '" + path.string() + "': " + ec.message());
    return;
  }
  // Notes the new time and size, so the next poll is answered from the cache instead of parsing
  // what was just written.
  Remember(path, entries);
}

}  // namespace

PermissionRequest::PermissionRequest() : frame_(engine::Engine::HasCurrent() ? engine::Time::FrameCount() : 0) {}

PermissionStatus PermissionRequest::Status() const {
  // A request made in frame 100 is Pending for the rest of that frame and Allowed from frame 101.
  // Without an engine there are no frames to wait for, and it is Allowed at once.
  if (engine::Engine::HasCurrent() && engine::Time::FrameCount() <= frame_) return PermissionStatus::Pending;
  return PermissionStatus::Allowed;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& c) {
  LogRequest({{"request", "register_channel"},
              {"id", c.id},
              {"name", c.name},
              {"description", c.description},
              {"importance", c.importance},
              {"show_badge", c.canShowBadge},
              {"lights", c.enableLights},
              {"vibration", c.enableVibration},
              {"bypass_dnd", c.canBypassDnd}});
}

void LocalNotifications::SendNotification(const LocalNotification& n, const std::string& channelId) {
  const std::filesystem::path path = SchedulePath();
  std::vector<ScheduledNotification> entries = ReadSchedule(path);
  // Entries are not compared, so sending the same notification twice schedules it twice.
  entries.push_back({channelId, n, false});
  WriteSchedule(path, entries);
  LogRequest({{"request", "send_notification"},
              {"channel", channelId},
              {"title", n.title},
              {"text", n.text},
              {"small_icon", n.smallIcon},
              {"large_icon", n.largeIcon},
              {"fire_time", text::FormatDate(n.fireTime, kTimePattern)}});
}

PermissionRequest LocalNotifications::RequestPermission() {
  LogRequest({{"request", "permission"}});
  return PermissionRequest();
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return ReadSchedule(SchedulePath()); }

int LocalNotifications::DropPast(base::DateTime localNow) {
  const std::filesystem::path path = SchedulePath();
  std::vector<ScheduledNotification> entries = ReadSchedule(path);
  int missed = 0;
  // Selects and counts in one pass, which works because erase_if calls the predicate exactly once
  // per entry. Three past entries of which one was delivered give a result of 2.
  const auto past = [&](const ScheduledNotification& e) {
    // An entry due exactly at `localNow` stays, and TakeDue, which includes that moment, can still
    // hand it over.
    if (e.notification.fireTime >= localNow) return false;
    missed += !e.delivered;
    return true;
  };
  const size_t before = entries.size();
  std::erase_if(entries, past);
  // Rewrites the file only when something was removed.
  if (entries.size() != before) WriteSchedule(path, entries);
  return missed;
}

std::vector<ScheduledNotification> LocalNotifications::TakeDue(base::DateTime localNow) {
  const std::filesystem::path path = SchedulePath();
  std::vector<ScheduledNotification> entries = ReadSchedule(path);
  std::vector<ScheduledNotification> due;
  for (auto& e : entries)
    if (!e.delivered && e.notification.fireTime <= localNow) {
      // Marked before it is copied, so the returned entry also says delivered. It stays in the
      // file until DropPast removes it; the mark is what keeps the next TakeDue from returning it
      // again.
      e.delivered = true;
      due.push_back(e);
    }
  if (!due.empty()) WriteSchedule(path, entries);
  return due;
}

// Replaces the display set before; a null pointer leaves none, and Display then returns false.
void LocalNotifications::SetDisplay(std::shared_ptr<INotificationDisplay> display) { DisplayService() = std::move(display); }

bool LocalNotifications::Display(const LocalNotification& n) {
  const auto& display = DisplayService();
  return display && display->Show(n);
}

std::vector<LocalNotification> LocalNotifications::TakeRefused() {
  const auto& display = DisplayService();
  return display ? display->TakeRefused() : std::vector<LocalNotification>{};
}

}  // namespace sdk
