#include "tests/economy/passive_income/passive_income_scene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <stdexcept>

#include "assets/crypto/crypto_exchange.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_names.h"
#include "core/time/time_records.h"
#include "core/time/time_service.h"
#include "economy/passive_income/pending_offline_income_save.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/sdk/remote_config/app.h"
#include "scenes/main_scene_parts.h"

namespace passive_income_test {

using base::DateTime;
using Services::MoneyMovementPart;

namespace {
constexpr int64_t kNtpEraOffset = 2'208'988'800;  // seconds from 1900 to 1970

// Owns a premium card from its injection on, before any income is computed, as the store
// controller would have set it up.
struct CardOwner : engine::Behaviour, di::IInjectable {
  // Assigned after AddComponent returns, so injection has to run later than that for Construct to
  // read the chosen percent.
  int percent = 0;
  void Construct(di::Container& c) override {
    auto card = std::make_shared<IAP::Configs::IAPPermanentBoostsConfig>();
    card->AndroidProductId = "test.card";
    card->BoostValue = percent;
    const std::shared_ptr<const IAP::Configs::IAPProductConfig> products[] = {card};
    auto& state = c.Resolve<IAP::IAPPermanentBoostState>();
    state.Initialize(products);
    state.SaveBoost(*card);
  }
};
}  // namespace

// Copies the parameters of matching events in the order they were logged; empty when none match.
std::vector<AnalyticEvents::AnalyticParams> RecordingSink::Named(const std::string& name) const {
  std::vector<AnalyticEvents::AnalyticParams> found;
  for (const Event& e : events)
    if (e.name == name) found.push_back(e.params);
  return found;
}

// The first match wins if a name occurs twice.
AnalyticEvents::AnalyticValue Param(const AnalyticEvents::AnalyticParams& params, const std::string& name) {
  for (const auto& [key, value] : params)
    if (key == name) return value;
  return {};
}

// ---- FakePortfolio

void FakePortfolio::Construct(di::Container& container) {
  _time = &container.Resolve<Services::TimeService>();
}

float FakePortfolio::Sum() const {
  float sum = 0;
  for (const Business& b : businesses) sum += b.perHour;
  return sum;
}

// Pays from the saved exit time to endTime. The fallback argument is evaluated even when endTime
// is given, so Construct must have set _time either way.
float FakePortfolio::CalculateOfflineEarning(const SaveWrappers::TimeData* data,
                                             std::optional<DateTime> endTime) {
  return Offline(DateTime::FromUnixSeconds(data->TimeToExit), endTime.value_or(_time->CurrentTime()), false);
}

// Uses just the paid window its caller worked out; the saved data and the actual return time have
// no effect on the amount.
float FakePortfolio::CalculateLimitedOfflineEarning(const SaveWrappers::TimeData*, DateTime paidStart,
                                                    DateTime paidEnd, DateTime) {
  return Offline(paidStart, paidEnd, true);
}

// Logs the requested interval before any clamping, then replaces the parts and base total that the
// GetLastOffline getters return, so those describe the latest call alone. With rates 700 and 70
// over two hours, the parts are 1400 and 140 and the total is 1540.
float FakePortfolio::Offline(DateTime from, DateTime to, bool limited) {
  offlineCalls.push_back({from, to, limited});
  _parts.clear();
  // An interval that runs backwards counts as zero hours; each business still gets a part, with
  // amount 0.
  const float hours = static_cast<float>(std::max(0.0, (to - from).TotalHours()));
  float total = 0;
  for (const Business& b : businesses) {
    MoneyMovementPart part;
    part.Source = "business";
    part.SourceId = "business_" + std::to_string(b.id);
    part.SourceDetail2 = "income_offline";
    part.SignedAmount = part.BaseAmount = b.perHour * hours;
    total += b.perHour * hours;
    _parts.push_back(part);
  }
  _lastBase = total;
  return total;
}

// Splits each hourly rate into countPiece payouts: 700 and 70 with 7 pieces give parts of 100 and
// 10. The divisor is not checked, so it must not be 0. Parts preset by a test are returned
// undivided.
std::vector<MoneyMovementPart> FakePortfolio::CreateOnlineMoneyMovements(int countPiece) {
  if (onlineParts) return *onlineParts;
  std::vector<MoneyMovementPart> parts;
  for (const Business& b : businesses) {
    MoneyMovementPart part;
    part.Source = "business";
    part.SourceId = "business_" + std::to_string(b.id);
    part.SourceDetail2 = "income_online";
    part.SignedAmount = part.BaseAmount = b.perHour / static_cast<float>(countPiece);
    parts.push_back(part);
  }
  return parts;
}

// Notes the id and reports success; the business list and its rates stay as they were.
bool FakePortfolio::ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& record) {
  reducedUpgrades.push_back(record.CompanyId);
  return true;
}

bool FakePortfolio::ReduceCompanyEarning(int companyId, float income) {
  reducedEarnings.emplace_back(companyId, income);
  return true;
}

// ---- PassiveIncomeScene

PassiveIncomeScene::PassiveIncomeScene()
    : timeServer([this](std::span<const uint8_t> request) {
        // Reads trustedUnix at each request, so a test may change it between answers. The sum is
        // formed in 64 bits and then cut to the 32-bit seconds field of NTP: kStart, 1772445600 in
        // Unix time, is sent as 3981434400.
        return std::optional(
            testsupport::SntpAnswer(request, static_cast<uint32_t>(trustedUnix.load() + kNtpEraOffset), 0));
      }) {
  // Subscribed once per fixture, not per boot, so movements keeps growing across restarts until a
  // test clears it.
  _movementsSubscription = SignalBusLogic::SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalBusLogic::SignalNames::CHANGE_CURRENCY_VALUE,
      [this](const Services::MoneyMovementArgs& args) { movements.push_back(args); });
}

// Stops a game the test left running; after an explicit Quit the pointer is null and nothing is
// stopped twice.
PassiveIncomeScene::~PassiveIncomeScene() {
  if (_engine) Quit();
}

void PassiveIncomeScene::Boot(const SceneOptions& options) {
  sdk::App::Reset();
  const std::filesystem::path remoteFile = SaveFile("remote_config.json");
  // The folder survives restarts, so an earlier boot's file would otherwise still be there when
  // this boot asks for no configuration.
  std::filesystem::remove(remoteFile);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // configuration is initialized.
  if (!options.remoteConfig.empty()) std::ofstream(remoteFile) << options.remoteConfig;
  timer.CountPiece = options.countPiece;

  _engine =
      std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string()});
  // Offline from the outset, before any service exists; NetworkReturns lifts this.
  _engine->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  _remoteConfig = options.remoteConfig.empty() ? nullptr : std::make_unique<Services::AdsRemoteConfig>();
  const std::string folder = dir.Path().string();
  const uint16_t port = timeServer.Port();
  _project = std::make_unique<di::ProjectContext>(
      *_engine, std::vector<di::Installer>{[this, folder, port](di::Container& c) {
        c.Bind<Services::TimeService>()
            .FromMethod([port](di::Container&) {
              return std::make_unique<Services::TimeService>(
                  ServiceConfigs::TimeServiceConfig{"127.0.0.1", port, 5, 1});
            })
            .AsSingle();
        c.Bind<Services::SaveDataService>()
            .FromMethod([folder](di::Container& k) {
              return std::make_unique<Services::SaveDataService>(folder, &k.Resolve<Services::TimeService>());
            })
            .AsSingle();
        c.Bind<AnalyticEvents::AnalyticEventsService>().FromInstance(&sink).AsSingle();
        if (_remoteConfig) c.Bind<Services::AdsRemoteConfig>().FromInstance(_remoteConfig.get()).AsSingle();
      }});
  // Zero-length frames let initialization finish without moving the game clock. On failure the
  // assertion leaves Boot before the scene is loaded.
  if (_remoteConfig) {
    _remoteConfig->Initialize();
    for (int i = 0; i < 100 && !_remoteConfig->IsInitialized(); ++i) _engine->Frame(0);
    ASSERT_TRUE(_remoteConfig->IsInitialized());
  }

  // The options are captured by value because the scene is built after registration, when a
  // caller's temporary could be gone.
  _engine->Scenes().Register("Main", [this, options](engine::Scene& scene) {
    auto& context = scene.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
    scenes::MainSceneParts parts;
    parts.scene = &scene;
    scenes::BuildWallet(parts);
    // Applied to a newly built property at each boot, so a restart that should go on earning rent
    // must pass the same options again.
    if (options.rentPerHour != 0) parts.installer._myProperty->IncreaseIncomeValue(options.rentPerHour);
    if (options.cardBoostPercent > 0)
      scene.CreateGameObject("CardOwner").AddComponent<CardOwner>().percent = options.cardBoostPercent;
    auto* portfolio = &scene.CreateGameObject("Portfolio").AddComponent<FakePortfolio>();
    portfolio->businesses = options.businesses;
    auto* income = &scene.CreateGameObject("PassiveIncome").AddComponent<PassiveIncome>();
    const DIInstallers::BindInstaller installer = parts.installer;
    context.AddInstaller([this, installer, portfolio, income](di::Container& c) {
      using DIInstallers::BindInstaller;
      BindInstaller::BindAsSingle(c, installer._wallet);
      installer.BindHoldings(c);
      BindInstaller::BindAsSingle(c, installer._cryptoExchange);
      installer.BindEarningSources(c);
      c.Bind<FakePortfolio>().AlsoAs<IPortfolioIncome>().FromInstance(portfolio).AsSingle();
      c.Bind<Companies::UpdateIncomeTimer>().FromInstance(&timer).AsSingle();
      c.Bind<IAP::IAPPermanentBoostState>().AlsoAs<IAP::IPremiumCard>().AsSingle();
      c.Bind<IAP::IAPSpecialistsState>().AlsoAs<IAP::ISpecialistMultipliers>().AsSingle();
      c.Bind<Services::PiggyBank::PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
      c.Bind<PassiveIncome>()
          .AlsoAs<Services::PiggyBank::IPiggyBankRollback>()
          .FromInstance(income)
          .AsSingle();
    });
  });
  _engine->Scenes().LoadSceneAsync("Main");
  // A frame of no duration carries the scene through start and the offline return, leaving the
  // clock where the test put it.
  _engine->Frame(0);
}

// The engine quits first, while the services still exist for the saves made at quit. The remote
// configuration goes last because the project container holds a raw pointer to it.
void PassiveIncomeScene::Quit() {
  _engine->Quit();
  _project.reset();
  _engine.reset();
  _remoteConfig.reset();
}

void PassiveIncomeScene::Crash() {
  // What is on disk at this moment is all a crash leaves; the quit's own saves are undone.
  testsupport::TempDir snapshot;
  std::filesystem::copy(dir.Path(), snapshot.Path(), std::filesystem::copy_options::recursive);
  Quit();
  // Emptying first removes files that only the quit wrote, and the plain recursive copy would fail
  // on files that already exist.
  FreshSaveFolder();
  std::filesystem::copy(snapshot.Path(), dir.Path(), std::filesystem::copy_options::recursive);
}

void PassiveIncomeScene::FreshSaveFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    std::filesystem::remove_all(entry);
}

// The clock moves while no engine exists, so the whole span counts as time away.
void PassiveIncomeScene::ReturnAfter(double seconds, const SceneOptions& options) {
  Quit();
  clock.Advance(seconds);
  Boot(options);
}

// The clock moves first, so a payout made in this frame is stamped with the frame's end time.
void PassiveIncomeScene::Frame(double dt) {
  clock.Advance(dt);
  _engine->Frame(dt);
}

void PassiveIncomeScene::Play(double seconds, double step) {
  // Rounds to whole frames, so the time played can differ slightly from the request: 1552.87
  // seconds at 0.25 become 6211 frames, or 1552.75 seconds.
  const auto frames = static_cast<int64_t>(std::llround(seconds / step));
  for (int64_t i = 0; i < frames; ++i) Frame(step);
}

// No frame runs during the absence; the game sees the clock jump between the two pause calls.
void PassiveIncomeScene::PauseFor(double seconds) {
  _engine->Pause(true);
  clock.Advance(seconds);
  _engine->Pause(false);
}

void PassiveIncomeScene::NetworkReturns() {
  _engine->SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto& time = Container().Resolve<Services::TimeService>();
  const int asked = timeServer.RequestCount();
  // Up to 20 frames, five seconds of game time, may pass before the request reaches the server.
  // The wait for the answer then uses zero-length frames, so a slow reply does not add income
  // time.
  for (int i = 0; i < 20 && timeServer.RequestCount() == asked; ++i) Frame(0.25);
  for (int i = 0; i < 200000 && !time.IsCurrentTimeLoaded(); ++i) _engine->Frame(0);
  ASSERT_TRUE(time.IsCurrentTimeLoaded());
}

di::Container& PassiveIncomeScene::Container() const {
  return *_engine->Scenes().GetSceneByName("Main")->FindObjectOfType<di::SceneContext>()->Container();
}

template <class T>
static T& Find(engine::Engine& engine) {
  // Finds the object in the current scene, so references from before a restart must not be kept.
  T* found = engine.Scenes().GetSceneByName("Main")->FindObjectOfType<T>();
  if (!found) throw std::runtime_error("not in the scene");
  return *found;
}

PassiveIncome& PassiveIncomeScene::Income() const { return Find<PassiveIncome>(*_engine); }
PlayerWallet& PassiveIncomeScene::Wallet() const { return Find<PlayerWallet>(*_engine); }
FakePortfolio& PassiveIncomeScene::Portfolio() const { return Find<FakePortfolio>(*_engine); }
Items::MyProperty& PassiveIncomeScene::Property() const { return Find<Items::MyProperty>(*_engine); }
Items::MyShares& PassiveIncomeScene::Shares() const { return Find<Items::MyShares>(*_engine); }

std::optional<SaveWrappers::PendingOfflineIncomeData> PassiveIncomeScene::PendingFile() const {
  // Opens the folder separately from the running game, so it shows what is on disk and also works
  // after Quit or Crash.
  Services::SaveDataService files(dir.Path().string(), nullptr);
  return Services::LoadPendingOfflineIncome(files);
}

// The pointers lead into the movements vector, which may reallocate on the next signal or be
// cleared; ask again after playing on.
std::vector<const Services::MoneyMovementArgs*> PassiveIncomeScene::Movements(
    Services::MoneyMovementCatalog::Mode mode) const {
  std::vector<const Services::MoneyMovementArgs*> found;
  for (const Services::MoneyMovementArgs& args : movements)
    if (args.Mode == mode) found.push_back(&args);
  return found;
}

}  // namespace passive_income_test
