/*
 * Checks the journal of business changes: how its records are saved, and how they are judged once
 * a trusted time is known. A record that ends after that time is handed to the rollback, the
 * rollback's changes are saved, and then the journal is emptied in memory and on disk. SaveFixture
 * supplies a temporary folder, a hand-driven clock and the log; JournalFixture adds a local time
 * server, the project services and a main scene. In the scene tests StartServices comes before
 * LoadMainScene, and a journal meant to be found at start is written before both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/piggybank/piggy_bank_records.h"
#include "core/piggybank/piggy_bank_rollback.h"
#include "core/piggybank/piggy_bank_save.h"
#include "core/piggybank/piggy_bank_service.h"
#include "core/save/save_data_service.h"
#include "core/time/time_service.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"
#include "tests/support/udp_peer.h"

namespace {

using namespace Services::PiggyBank;
using base::DateTime;
using base::TimeSpan;
using Services::SaveDataService;
using Services::TimeService;

// NTP seconds count from 1900, which is 2,208,988,800 seconds before the Unix epoch, so this is
// Unix time 1,767,011,200. It has to change together with kTrustedNow, or the expected reversals
// no longer fit the server's answer.
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // the trusted time: 2025-12-29T12:26:40Z
const DateTime kTrustedNow = DateTime::FromCivil(2025, 12, 29, 12, 26, 40);
// The player moved the phone's clock months ahead.
const DateTime kDeviceNow = DateTime::FromCivil(2026, 6, 1, 12);

// Negative hours lie in the trusted past, positive ones ahead: At(-3) is 09:26:40 and At(1) is
// 13:26:40 on the same day.
DateTime At(double hoursFromTrustedNow) { return kTrustedNow + TimeSpan::FromHours(hoursFromTrustedNow); }

// A missing file reads as an empty string, just like an empty one.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// read.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Member order matters: the engine is given the clock's address and the folder's path, so both are
// declared before it and outlive it.
struct SaveFixture : ::testing::Test {
  testsupport::TempDir dir;
  engine::ManualClock clock{kDeviceNow};
  engine::Engine engine{engine::EngineConfig{.clock = &clock, .saveDir = dir.Path().string()}};
  engine::LogCapture logs;

  std::filesystem::path JournalFile() const { return dir.Path() / "PiggyBankData.json"; }
  // The journal as the next run finds it.
  PiggyBankRecordList Reload() const {
    // A new service makes the answer come from the file, not from anything the writing service
    // might still hold.
    SaveDataService files(dir.Path().string(), nullptr);
    return LoadPiggyBank(files).PiggyBankRecords;
  }
};

// ---- The saved journal

TEST_F(SaveFixture, EveryKindRoundTripsWithItsTypeTagNewestFirstAndDefaultsLeftOut) {
  // One record of each kind, with start and end times that go back an hour per entry. Several hold
  // a zero or empty field on purpose, to show what is left out of the file.
  const PiggyBankRecordList records = {
      std::make_shared<ConstructionIncomeRecord>(At(-3), At(-2), 4, 120.5f, 30.25f),
      std::make_shared<AutoRepairUpgradeRecord>(At(-4), At(-3), 5, 900, 2, AutoRepairUpgradeType::ShowroomUpgrade),
      std::make_shared<AutoRepairIncomeRecord>(At(-5), At(-4), 5, 75, 40, 12.5f),
      std::make_shared<CompanyUpgradeRecord>(At(-6), At(-5), 0, 250, 1),  // business id 0
      std::make_shared<CompanyIncomeRecord>(At(-7), At(-6), 2, 0),        // nothing earned
      std::make_shared<PropertyIncomeRecord>(At(-8), At(-7), 64, 40.0f),
      std::make_shared<SharesIncomeRecord>(DateTime{}, At(-8), 16),  // no start, no total's share
  };
  SaveDataService save(dir.Path().string(), nullptr);
  Services::SavePiggyBank(save, records);
  const std::string text = ReadText(JournalFile());

  // The ordered variant keeps the keys as written. Plain nlohmann::json sorts them, and "$" sorts
  // before letters, so "$type" would come first whatever the writer did.
  const auto doc = nlohmann::ordered_json::parse(text);
  ASSERT_EQ(doc.size(), 1u);
  const auto& list = doc.at("PiggyBankRecords");
  // Must follow the order of the records above, since both lists are walked with the same index.
  const char* kinds[] = {"ConstructionIncomeRecord", "AutoRepairUpgradeRecord", "AutoRepairIncomeRecord",
                         "CompanyUpgradeRecord",     "CompanyIncomeRecord",     "PropertyIncomeRecord",
                         "SharesIncomeRecord"};
  ASSERT_EQ(list.size(), std::size(kinds));
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].begin().key(), "$type");
    EXPECT_EQ(list[i]["$type"], std::string("Services.PiggyBank.") + kinds[i] + ", Gildmoor");
  }
  EXPECT_EQ(list[0].dump(), R"({"$type":"Services.PiggyBank.ConstructionIncomeRecord, Gildmoor",)"
                            R"("StartTime":"2025-12-29T09:26:40Z","EndTime":"2025-12-29T10:26:40Z",)"
                            R"("CompanyId":4,"Income":120.5,"MaterialsPrice":30.25})");
  // The upgrade type is saved as its number, so renumbering the enum would change the meaning of
  // existing journals.
  EXPECT_EQ(list[1]["AutoRepairUpgrade"], 2);
  // A field equal to its default is not written: company 0, income 0, the zero start time and the
  // empty share. A reader has to take an absent field as that default, not as an error.
  EXPECT_FALSE(list[3].contains("CompanyId"));
  EXPECT_FALSE(list[4].contains("Income"));
  EXPECT_FALSE(list[6].contains("StartTime"));
  EXPECT_EQ(list[5]["TotalEarningShare"], 40.0);
  EXPECT_FALSE(list[6].contains("TotalEarningShare"));

  const PiggyBankRecordList back = Services::LoadPiggyBank(save).PiggyBankRecords;
  ASSERT_EQ(back.size(), records.size());
  // typeid of the dereferenced pointer gives the record's real type, which shows that the tag
  // chose the right class.
  for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(typeid(*back[i]), typeid(*records[i])) << i;
  const auto& construction = dynamic_cast<const ConstructionIncomeRecord&>(*back[0]);
  EXPECT_EQ(construction.StartTime, At(-3));
  EXPECT_EQ(construction.CompanyId, 4);
  EXPECT_FLOAT_EQ(construction.MaterialsPrice, 30.25f);
  EXPECT_TRUE(back[6]->StartTime.IsZero());
  EXPECT_EQ(dynamic_cast<const PropertyIncomeRecord&>(*back[5]).TotalEarningShare, 40.0f);
  EXPECT_FALSE(dynamic_cast<const SharesIncomeRecord&>(*back[6]).TotalEarningShare.has_value());
  Services::SavePiggyBank(save, back);
  EXPECT_EQ(ReadText(JournalFile()), text);  // nothing lost or added on the way back
}

TEST_F(SaveFixture, EmptyJournalIsWrittenAsAnEmptyObject) {
  SaveDataService files(dir.Path().string(), nullptr);
  SavePiggyBank(files, {});
  // The empty list is itself a default, so even the "PiggyBankRecords" key is left out.
  EXPECT_EQ(ReadText(JournalFile()), "{}");
  EXPECT_TRUE(Reload().empty());
}

TEST_F(SaveFixture, UnreadableFileGivesAnEmptyJournal) {
  // Covers text cut off midway, an unknown tag, a missing tag, text where a number belongs, and an
  // empty file. Each has to load as an empty list and must not throw.
  const std::string cases[] = {
      "{\"PiggyBankRecords\":[{\"$type\":\"Services.PiggyBank.CompanyIncomeRecord, Gildm",  // cut short
      R"({"PiggyBankRecords":[{"$type":"Services.PiggyBank.LotteryRecord, Gildmoor"}]})",
      R"({"PiggyBankRecords":[{"CompanyId":3}]})",  // no tag for the abstract record
      R"({"PiggyBankRecords":[{"$type":"Services.PiggyBank.SharesIncomeRecord, Gildmoor","Income":"lots"}]})",
      "",
  };
  for (const std::string& text : cases) {
    WriteText(JournalFile(), text);
    EXPECT_TRUE(Reload().empty()) << text;
  }
  std::filesystem::remove(JournalFile());
  EXPECT_TRUE(Reload().empty());
}

// ---- The journal in a scene

// A main-scene component that asks for the journal, as the features do, and loads its own state
// when created.
class Feature : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& c) override { bank = &c.Resolve<PiggyBankService>(); }
  // RecordingRollback reads this flag to tell whether a reversal came too early.
  void Awake() override { loaded = true; }
  PiggyBankService* bank = nullptr;
  bool loaded = false;
};

// Notes what the journal hands over for reversal; can fail on a chosen call.
struct RecordingRollback : IPiggyBankRollback {
  void RollbackChanges(const PiggyBankRecord& record) override {
    // Noted before the possible throw, so a failing call is counted and listed too.
    reversed.push_back(record.StartTime);
    // Once false it stays false, so a single early reversal is enough to fail the check.
    featureLoaded = featureLoaded && feature && feature->loaded;
    // The count is at least 1 by now, so the default of 0 never throws.
    if (static_cast<int>(reversed.size()) == failOnCall) throw std::runtime_error("business vanished");
  }
  void SaveRolledBack() override {
    ++saves;
    // Runs in the middle of the journal's check, which lets a test look at the disk between the
    // two saves.
    if (onSave) onSave();
  }
  std::vector<DateTime> reversed;  // by start time
  int saves = 0;
  std::function<void()> onSave;
  int failOnCall = 0;
  Feature* feature = nullptr;
  bool featureLoaded = true;  // whether every reversal came after the feature had loaded
};

struct JournalFixture : SaveFixture {
  testsupport::UdpPeer peer{
      [](std::span<const uint8_t> request) { return std::optional(testsupport::SntpAnswer(request, kNtpSeconds, 0)); }};
  testsupport::ProjectServices services;
  RecordingRollback rollback;

  // The engine belongs to the base fixture and so outlives the rollback, services and peer
  // declared here. Quitting now ends the scene while the objects it points to still exist.
  void TearDown() override { engine.Quit(); }

  // The trusted clock, with its answer at once or only once the network returns.
  void StartServices(bool networkTimeKnown) {
    // Set before the services start, so that they find the chosen network state from the
    // beginning.
    engine.SetReachabilityOverride(networkTimeKnown ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : engine::NetworkReachability::NotReachable);
    services.Start(engine, dir.Path().string(), {"127.0.0.1", peer.Port(), 5, 1});
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(services.time->IsCurrentTimeLoaded(), networkTimeKnown);
  }

  // Loads a main scene whose container makes the journal on a new object when Feature asks.
  PiggyBankService& LoadMainScene(bool bindRollback = true) {
    engine.Scenes().Register("Main", [this, bindRollback](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      context.AddInstaller([this, bindRollback](di::Container& c) {
        // Leaving the binding out is how a test gets a journal that has nothing to reverse with.
        if (bindRollback) c.Bind<IPiggyBankRollback>().FromInstance(&rollback);
        c.Bind<PiggyBankService>().FromNewComponentOnNewGameObject().AsSingle();
      });
      rollback.feature = &s.CreateGameObject("Feature").AddComponent<Feature>();
    });
    engine.Scenes().LoadSceneAsync("Main");
    // The load is asynchronous and needs a frame to finish; the scene is looked up only after
    // that.
    Step(0.02);
    auto* feature = engine.Scenes().GetSceneByName("Main")->FindObjectOfType<Feature>();
    // ASSERT can't be used here, because it needs a function that returns void.
    EXPECT_TRUE(feature && feature->bank);
    return *feature->bank;
  }

  void Step(double dt) {
    // The clock moves first, so the frame already sees the new time.
    clock.Advance(dt);
    engine.Frame(dt);
  }
  void NetworkReturns() {
    engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Up to 20 steps of 0.25, five seconds on the manual clock, for the time service to try again.
    // The loop ends as soon as the peer has seen a request.
    for (int i = 0; i < 20 && peer.RequestCount() == 0; ++i) Step(0.25);
    // The answer comes over a real socket, so these frames wait without moving the manual clock.
    // The limit turns a lost answer into a failure instead of a hang.
    for (int i = 0; i < 200000 && !services.time->IsCurrentTimeLoaded(); ++i) engine.Frame(0);
    ASSERT_TRUE(services.time->IsCurrentTimeLoaded());
  }
};

TEST_F(JournalFixture, KnownTimeAtCreationReversesWhatReachesPastItAndSavesTheEmptiedJournal) {
  // Start times tell the records apart; newest first.
  const PiggyBankRecordList earlier = {
      std::make_shared<CompanyUpgradeRecord>(At(+1), At(+2), 3, 500, 1),                // wholly ahead
      std::make_shared<CompanyIncomeRecord>(At(-1), kTrustedNow + TimeSpan::FromMinutes(1), 3, 80),
      std::make_shared<SharesIncomeRecord>(At(-2), kTrustedNow, 10),                     // ended by now
      std::make_shared<ConstructionIncomeRecord>(At(-4), At(-3), 2, 60, 20),             // wholly past
  };
  SaveDataService files(dir.Path().string(), nullptr);
  SavePiggyBank(files, earlier);
  StartServices(true);
  PiggyBankService& bank = LoadMainScene();

  // The end time decides, and it has to lie strictly after the trusted time. The record from
  // At(-1) ends a minute later, at 12:27:40, and is reversed although it began in the past; the
  // one ending exactly at 12:26:40 is not. By the device clock, set to June, none of them would
  // reach ahead. Reversal goes newest first.
  EXPECT_EQ(rollback.reversed, (std::vector<DateTime>{At(+1), At(-1)}));
  EXPECT_TRUE(rollback.featureLoaded);  // the scene's components were created first
  EXPECT_TRUE(bank.Records().empty());
  EXPECT_FALSE(bank.IsNeedToAddRecords());
  // On disk at once, before any pause: a stop now cannot reverse them again at the next start.
  EXPECT_EQ(ReadText(JournalFile()), "{}");
  EXPECT_TRUE(Reload().empty());
}

TEST_F(JournalFixture, WhatTheReversalChangedIsSavedDurablyBeforeTheEmptiedJournal) {
  SaveDataService files(dir.Path().string(), nullptr);
  // Only the first record reaches past the trusted time; the second shows that the journal on disk
  // is still whole at the save.
  SavePiggyBank(files, {std::make_shared<SharesIncomeRecord>(At(+1), At(+2), 10),
                        std::make_shared<SharesIncomeRecord>(At(-2), At(-1), 10)});
  const std::string before = ReadText(JournalFile());
  std::string journalAtSave;
  bool durableAtSave = false;
  rollback.onSave = [&] {
    // Both values have to be taken inside the callback, since the journal is already emptied when
    // LoadMainScene returns. The order matters if the run stops between the two saves: the records
    // are then still on disk, instead of being gone with the reversal unsaved.
    journalAtSave = ReadText(JournalFile());
    durableAtSave = services.save->IsDurable();
  };
  StartServices(true);
  LoadMainScene();
  EXPECT_EQ(rollback.saves, 1);  // once for the whole walk
  EXPECT_EQ(journalAtSave, before);  // the journal on disk still held the records
  EXPECT_TRUE(durableAtSave);
  EXPECT_TRUE(Reload().empty());
}

TEST_F(JournalFixture, NothingReversedSavesNoHolder) {
  SaveDataService files(dir.Path().string(), nullptr);
  // Ended an hour before the trusted time, so there is nothing to undo and no rollback save, but
  // the journal is emptied all the same.
  SavePiggyBank(files, {std::make_shared<SharesIncomeRecord>(At(-2), At(-1), 10)});
  StartServices(true);
  LoadMainScene();
  EXPECT_EQ(rollback.saves, 0);
  EXPECT_TRUE(Reload().empty());
}

TEST_F(JournalFixture, WithoutNetworkTimeRecordsWaitThenTheCheckRunsOnceWhenItArrives) {
  StartServices(false);
  PiggyBankService& bank = LoadMainScene();
  ASSERT_TRUE(bank.IsNeedToAddRecords());
  bank.AddCompanyChange(std::make_shared<CompanyIncomeRecord>(At(-5), At(-4), 1, 10));
  bank.AddCompanyChange(std::make_shared<CompanyUpgradeRecord>(At(+3), At(+4), 1, 100, 1));
  // A null record is ignored: the count below stays at two.
  bank.AddCompanyChange(nullptr);
  ASSERT_EQ(bank.Records().size(), 2u);
  EXPECT_EQ(bank.Records()[0]->StartTime, At(+3));  // newest first
  // Two and a half seconds of frames without a trusted time. The journal must not fall back on the
  // device clock to judge the records.
  for (int i = 0; i < 10; ++i) Step(0.25);
  EXPECT_TRUE(rollback.reversed.empty());

  NetworkReturns();
  EXPECT_EQ(rollback.reversed, std::vector<DateTime>{At(+3)});
  EXPECT_TRUE(bank.Records().empty());
  EXPECT_FALSE(bank.IsNeedToAddRecords());
  EXPECT_TRUE(Reload().empty());

  // A second check in the same run does nothing.
  bank.AddCompanyChange(std::make_shared<SharesIncomeRecord>(At(+1), At(+2), 5));
  // The new record reaches past the trusted time, so either call would reverse it if the check
  // could run again. It also shows that AddCompanyChange still accepts records after the check:
  // IsNeedToAddRecords tells callers to stop but blocks nothing.
  bank.CheckRecords();
  bank.TimeService_CurrentTimeLoaded();
  EXPECT_EQ(rollback.reversed.size(), 1u);
  EXPECT_EQ(bank.Records().size(), 1u);
}

TEST_F(JournalFixture, SavesAtPauseAndQuitButNotAtResume) {
  StartServices(false);
  PiggyBankService& bank = LoadMainScene();
  bank.AddCompanyChange(std::make_shared<PropertyIncomeRecord>(At(1), At(2), 30));
  bank.AddCompanyChange(std::make_shared<AutoRepairIncomeRecord>(At(2), At(3), 6, 90, 50, 15));
  engine.Pause(true);
  const std::string paused = ReadText(JournalFile());
  const auto list = nlohmann::ordered_json::parse(paused).at("PiggyBankRecords");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["$type"], "Services.PiggyBank.AutoRepairIncomeRecord, Gildmoor");
  EXPECT_EQ(list[1]["$type"], "Services.PiggyBank.PropertyIncomeRecord, Gildmoor");

  // Added while paused, so a save at resume would change the file. Only the quit below brings the
  // third record to disk.
  bank.AddCompanyChange(std::make_shared<SharesIncomeRecord>(At(3), At(4), 8));
  engine.Pause(false);
  EXPECT_EQ(ReadText(JournalFile()), paused);
  engine.Quit();
  const PiggyBankRecordList saved = Reload();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(typeid(*saved[0]), typeid(SharesIncomeRecord));
}

TEST_F(JournalFixture, WithNothingToReverseTheRecordsAreLoggedAndDropped) {
  SaveDataService files(dir.Path().string(), nullptr);
  // The null entry must upset neither the save nor the check.
  SavePiggyBank(files, {std::make_shared<CompanyIncomeRecord>(At(1), At(2), 9, 45), nullptr,
                      std::make_shared<SharesIncomeRecord>(At(-2), At(-1), 3)});
  StartServices(true);
  PiggyBankService& bank = LoadMainScene(/*bindRollback=*/false);
  EXPECT_TRUE(bank.Records().empty());
  // Just one line, for the record that reaches ahead; the one already over is dropped without a
  // warning.
  EXPECT_EQ(logs.Count("[PiggyBankService] Nothing reverses"), 1u);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "Nothing reverses CompanyIncomeRecord 2025-12-29T13:26:40Z - 2025-12-29T14:26:40Z"));
  EXPECT_TRUE(Reload().empty());
}

TEST_F(JournalFixture, AFailingReversalIsLoggedAndTheJournalIsEmptiedAllTheSame) {
  SaveDataService files(dir.Path().string(), nullptr);
  SavePiggyBank(files, {std::make_shared<CompanyUpgradeRecord>(At(3), At(4), 1, 10, 1),
                      std::make_shared<CompanyUpgradeRecord>(At(1), At(2), 2, 10, 1)});
  // Fails on the first record, so the one starting at At(1) is never handed over. As the journal
  // is emptied even so, the next start doesn't try either of them again.
  rollback.failOnCall = 1;
  StartServices(true);
  PiggyBankService& bank = LoadMainScene();
  EXPECT_EQ(rollback.reversed, std::vector<DateTime>{At(3)});  // the walk stopped
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "[PiggyBankService] Rollback failed: business vanished"));
  EXPECT_TRUE(bank.Records().empty());
  EXPECT_TRUE(Reload().empty());
}

}  // namespace
