#pragma once
// The passive income in a scene of its own: the real wallet and holdings (the wallet's scene
// builder), the journal, the purchase states and a small portfolio of businesses that earn fixed
// amounts per hour, on a manual clock. A loopback time server answers once the test lets the
// network in. The game can be quit, crashed and started again on the same save folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analytic_events_service.h"
#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/signals/signal_bus.h"
#include "economy/passive_income/passive_income.h"
#include "economy/passive_income/pending_offline_income_data.h"
#include "economy/portfolio_income.h"
#include "economy/update_income_timer.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"
#include "tests/support/udp_peer.h"

namespace Items {
class MyProperty;
class MyShares;
}  // namespace Items
class PlayerWallet;

namespace passive_income_test {

inline const base::DateTime kStart = base::DateTime::FromCivil(2026, 3, 2, 10);

struct RecordingSink : AnalyticEvents::AnalyticEventsService {
  struct Event {
    std::string name;
    AnalyticEvents::AnalyticParams params;
  };
  std::vector<Event> events;

  void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
  void LogEvent(const std::string& name, const AnalyticEvents::AnalyticParams& params) override {
    events.push_back({name, params});
  }
  std::vector<AnalyticEvents::AnalyticParams> Named(const std::string& name) const;
};

// The value of one parameter, or monostate when it is not there.
AnalyticEvents::AnalyticValue Param(const AnalyticEvents::AnalyticParams& params, const std::string& name);

// Businesses that earn a fixed amount per hour, online and offline, one money part each.
class FakePortfolio : public engine::Behaviour, public di::IInjectable, public IPortfolioIncome {
 public:
  struct Business {
    int id;
    float perHour;
  };
  std::vector<Business> businesses;
  // When set, the parts of every online payout instead of one per business.
  std::optional<std::vector<Services::MoneyMovementPart>> onlineParts;
  // When set, the hourly total instead of the businesses' sum.
  std::optional<float> boostedPerHour;

  struct OfflineCall {
    base::DateTime from, to;
    bool limited;
  };
  std::vector<OfflineCall> offlineCalls;
  std::vector<base::DateTime> synchronized;
  std::vector<int> reducedUpgrades;
  std::vector<std::pair<int, float>> reducedEarnings;

  void Construct(di::Container& container) override;
  float GetTotalIncomePerHour() const override { return Sum(); }
  float GetBoostedTotalIncomePerHour() const override { return boostedPerHour.value_or(Sum()); }
  float CalculateOfflineEarning(const SaveWrappers::TimeData* data,
                                std::optional<base::DateTime> endTime) override;
  float CalculateLimitedOfflineEarning(const SaveWrappers::TimeData* data, base::DateTime paidStart,
                                       base::DateTime paidEnd, base::DateTime actualReturnTime) override;
  float GetLastOfflineBaseIncome() const override { return _lastBase; }
  float GetLastOfflineCompaniesIncomeAdBoostBonus() const override { return 0; }
  const std::vector<Services::MoneyMovementPart>& GetLastOfflineMoneyMovements() const override {
    return _parts;
  }
  void SynchronizeMovieStudioTimers(base::DateTime currentTime) override {
    synchronized.push_back(currentTime);
  }
  std::vector<Services::MoneyMovementPart> CreateOnlineMoneyMovements(int countPiece) override;
  bool ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& record) override;
  bool ReduceCompanyEarning(int companyId, float income) override;
  void SaveAll() override { ++saves; }
  int saves = 0;

 private:
  float Sum() const;
  float Offline(base::DateTime from, base::DateTime to, bool limited);
  Services::TimeService* _time = nullptr;
  std::vector<Services::MoneyMovementPart> _parts;
  float _lastBase = 0;
};

struct SceneOptions {
  int countPiece = 1;
  std::vector<FakePortfolio::Business> businesses = {{1, 700}, {2, 70}};
  float rentPerHour = 0;
  // When above 0, the player owns a premium card of this boost percent.
  int cardBoostPercent = 0;
  // The text of "remote_config.json"; empty: no remote configuration at all.
  std::string remoteConfig = R"({"offline_income_limit_enabled": false})";
};

class PassiveIncomeScene : public ::testing::Test {
 protected:
  PassiveIncomeScene();
  ~PassiveIncomeScene() override;

  // Starts the game on the save folder: the project services, then the scene, up to its first
  // frame (creation, start and the offline return).
  void Boot(const SceneOptions& options = {});
  // Stops as a quit does (saves at quit), or with no callbacks at all, as a crash does.
  void Quit();
  void Crash();
  // Empties the save folder, as before the first start.
  void FreshSaveFolder();
  // Quit, `seconds` pass, start again.
  void ReturnAfter(double seconds, const SceneOptions& options = {});

  // Frames of `step` seconds until `seconds` of play have passed; the clock moves with them.
  void Play(double seconds, double step = 0.25);
  // The application goes to the background for `seconds`, then comes back.
  void PauseFor(double seconds);
  // Lets the network in and plays frames until the loopback time server's answer has arrived.
  void NetworkReturns();

  PassiveIncome& Income() const;
  PlayerWallet& Wallet() const;
  FakePortfolio& Portfolio() const;
  Items::MyProperty& Property() const;
  Items::MyShares& Shares() const;
  di::Container& Container() const;

  std::optional<SaveWrappers::PendingOfflineIncomeData> PendingFile() const;
  std::filesystem::path SaveFile(const std::string& name) const { return dir.Path() / name; }
  // The offline money movements fired since the fixture began.
  std::vector<const Services::MoneyMovementArgs*> Movements(Services::MoneyMovementCatalog::Mode mode) const;

  testsupport::TempDir dir;
  engine::ManualClock clock{kStart};
  // The trusted time the loopback server answers with (Unix seconds).
  std::atomic<int64_t> trustedUnix{kStart.UnixSeconds()};
  testsupport::UdpPeer timeServer;
  RecordingSink sink;
  engine::LogCapture logs;
  Companies::UpdateIncomeTimer timer;
  std::vector<Services::MoneyMovementArgs> movements;

 private:
  void Frame(double dt);
  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<Services::AdsRemoteConfig> _remoteConfig;
  std::unique_ptr<di::ProjectContext> _project;
  SignalBusLogic::SignalSubscription _movementsSubscription;
};

}  // namespace passive_income_test
