#pragma once
// The real game booted on a save folder of its own, with network time from a loopback server, for
// the exchange tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/exchange/exchange.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/sdk/store/store_settings.h"
#include "tests/support/harness.h"
#include "tests/support/udp_peer.h"

namespace exchangetest {

namespace fs = std::filesystem;

// The network's time is the harness's start.
inline constexpr int64_t kNtpEraOffset = 2'208'988'800;

// The game's data with the time server on the loopback port, and the cheats (exchanges too) on.
class TimeData {
 public:
  explicit TimeData(uint16_t port) {
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir_.Path(), fs::copy_options::recursive);
    std::ofstream(dir_.Path() / "resources/Configs/TimeServiceConfig.json")
        << R"({"Server":"127.0.0.1","Port":)" << port
        << R"(,"RealTimeRecieveTimeOutSeconds":5,"GetRealTimeTimeoutSeconds":1})";
    std::ofstream(dir_.Path() / "resources/Configs/CheatSettings.json")
        << R"({"CheatsEnabled": true, "AccessCode": "6293", "MaxCodeAttempts": 5})";
  }
  std::string Path() const { return dir_.Path().string(); }

 private:
  testsupport::TempDir dir_;
};

struct Game {
  testsupport::UdpPeer peer{[](std::span<const uint8_t> request) {
    const int64_t start = testsupport::HarnessOptions{}.start.UnixSeconds();
    return std::optional(testsupport::SntpAnswer(request, static_cast<uint32_t>(start + kNtpEraOffset), 0));
  }};
  TimeData data{peer.Port()};
  testsupport::TempDir saves;
  std::optional<testsupport::GameHarness> h;

  Game() {
    // With the offline cap on, a pending offline grant waits for the player instead of being
    // paid at the next start; with the tutorial on, its grants can be tapped.
    std::ofstream(saves.Path() / "remote_config.json")
        << R"({"offline_income_limit_enabled": true, "is_tutorial_enabled": true})";
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = data.Path();
    options.storeSettings = sdk::StoreSettings{.purchaseAnswer = sdk::StoreAnswer::Confirm};
    h.emplace(std::move(options));
    EXPECT_TRUE(h->BootToMain());
    engine::Resources::ClearCache();  // the next game's data folder is read afresh
    h->Frames(2);
  }

  di::Container& container() { return *h->FindObjectOfType<di::SceneContext>()->Container(); }
  Exchanges::ExchangeBed bed() {
    return {container(), *h->FindObjectOfType<di::SceneContext>()->gameObject().scene(),
            [this](int frames) { h->Frames(frames); }};
  }
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& save() { return container().Resolve<Services::SaveDataService>(); }
  void Credit(double amount) {
    using Services::MoneyMovementCatalog;
    wallet().Pay(MoneyMovementCatalog::Immediate(amount, MoneyMovementCatalog::TypeReward, "test_grant"));
    wallet().Save();
  }
  // The device's network comes and the trusted time arrives.
  void NetworkTimeArrives() { ASSERT_TRUE(h->NetworkTimeArrives()); }
  // Quit as a kill would leave the folder (the step hook stops every write), boot again, and
  // give the start a few frames to hand over what was pending.
  void Restart() {
    ASSERT_TRUE(h->Restart());
    h->Frames(3);
  }
};

}  // namespace exchangetest
