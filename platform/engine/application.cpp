/*
 * Implements link opening, system language lookup and the network probe. OpenURL passes a link
 * through IsOpenableUrl before it reaches the opener, a process-wide function that SetUrlOpener
 * can swap. The language functions cut a locale down to its leading code and look that up in a
 * fixed table. The probe asks the system afresh on each call and keeps no state.
 */
#include "platform/engine/application.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/engine/log.h"

extern char** environ;

namespace engine {
namespace {

void SpawnXdgOpen(const std::string& url) {
  // No shell: the link is one argument, so nothing in it can become a command.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Gives the child an empty standard input, so it can't read from the game's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Returns the error number itself rather than setting errno, hence strerror(rc) below.
  const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::Warning(std::string("Could not open the link: ") + std::strerror(rc));
    return;
  }
  // Reap it without blocking the frame: xdg-open forks the browser and exits quickly.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
}

// Returns a reference so that SetUrlOpener can assign through it; the static is built on first
// use, with xdg-open as its start value.
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener = SpawnXdgOpen;
  return opener;
}

// ISO 639-1 codes, as locales begin, and the engine's names of those languages.
constexpr std::pair<std::string_view, std::string_view> kLocaleLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},        {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},    {"in", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},
    {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},
};

// The language part of a locale: "pt" of "pt_BR.UTF-8", "sr" of "sr_RS@latin".
std::string_view LocaleCode(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

// Compares the code before any lowercasing: "C.UTF-8" is cut to "C" and matches, while "c" does
// not.
bool NamesNoLanguage(std::string_view locale) {
  const std::string_view code = LocaleCode(locale);
  return code.empty() || code == "C" || code == "POSIX";
}

}  // namespace

// "pt_BR.UTF-8" gives "pt" and so "Portuguese"; "DE" is lowercased first and gives "German"; "xx"
// is not in the table and gives "Unknown".
std::string LanguageOfLocale(std::string_view locale) {
  if (NamesNoLanguage(locale)) return "English";
  std::string code(LocaleCode(locale));
  for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const auto& [iso, name] : kLocaleLanguages)
    if (code == iso) return std::string(name);
  return "Unknown";
}

std::string ReadSystemLanguage() {
  // A variable that names no language is passed over rather than ending the search: LC_ALL=C with
  // LANG=de_DE.UTF-8 gives "German".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* locale = std::getenv(variable); locale && !NamesNoLanguage(locale)) return LanguageOfLocale(locale);
  return "English";
}

bool Application::IsOpenableUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://", "mailto:", "market://"}) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
      // Control characters have no place in a link and could confuse the opener.
      for (unsigned char ch : url)
        if (ch < 0x20 || ch == 0x7f) return false;
      return true;
    }
  }
  return false;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Refused to open a link that is not http, https, mailto or market.");
    return false;
  }
  Opener()(std::string(url));
  return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
  // An empty function restores the default, so Opener() always holds something callable.
  Opener() = opener ? std::move(opener) : SpawnXdgOpen;
}

bool ProbeNetworkInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An entry may carry no address, so the pointer is tested before its family is read.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    const int family = a->ifa_addr->sa_family;
    // Only IPv4 and IPv6 entries count; the first one found ends the loop.
    up = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return up;
}

}  // namespace engine
