#pragma once
// What the game asks of the device: folders, connectivity, language, platform, quitting and
// opening links.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace engine {

struct Application {
  // The save folder.
  static const std::string& persistentDataPath() { return Engine::Current().config().saveDir; }
  static const std::string& dataPath() { return Engine::Current().config().dataDir; }
  static NetworkReachability internetReachability() { return Engine::Current().Reachability(); }
  static const std::string& systemLanguage() { return Engine::Current().config().systemLanguage; }
  static RuntimePlatform platform() { return Engine::Current().config().platform; }
  // The application package's identifier, as the stores list it.
  static constexpr std::string_view identifier() { return "com.gildmoor.game"; }
  static bool isHeadless() { return Engine::Current().config().headless; }
  static void Quit() { Engine::Current().RequestQuit(); }
  static int targetFrameRate() { return Engine::Current().targetFrameRate(); }
  static void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }

  // Opens http, https, mailto and market links; anything else is refused and logged. Returns
  // whether the link was handed on.
  static bool OpenURL(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Where links go: by default xdg-open, run with the link as its one argument and no shell.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

// The device language as the engine names it ("German", "Portuguese", "Unknown" for one it has no
// name for), from a locale such as "de_DE.UTF-8"; the C and POSIX locales speak "English".
std::string LanguageOfLocale(std::string_view locale);
// The device language of this process: the locale of the first of LC_ALL, LC_MESSAGES and LANG
// that is set and is neither "C" nor "POSIX"; "English" when none is.
std::string ReadSystemLanguage();

// True when a network interface other than loopback is up with an address.
bool ProbeNetworkInterfaces();

}  // namespace engine
