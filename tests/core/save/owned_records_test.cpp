// What the player owns survives bad files and bad game data, booted through the real game on a
// save folder that owns something of every kind: every save key the game wrote, spoilt one way at
// a time, with its good backup and without, and every catalog broken, emptied or short of an entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/collectables/collection_screen.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "assets/islands/islands_screen.h"
#include "assets/nft/nft_screen.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "assets/stocks/my_stock.h"
#include "assets/vehicles/vehicle_shop_screen.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/save/save_data_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/json/plain.h"
#include "progression/achievements/trophy_handler.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "tests/support/harness.h"
#include "tests/support/saved_records.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The cases boot the game on a few hundred save folders, each saved durably: on a memory file
// system, where there is one and no temporary folder was chosen, those syncs cost nothing.
[[maybe_unused]] const bool kFoldersInMemory = [] {
  if (std::getenv("TMPDIR") || ::access("/dev/shm", W_OK) != 0) return false;
  return ::setenv("TMPDIR", "/dev/shm", 0) == 0;
}();

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

json ReadJson(const fs::path& path) { return json::parse(ReadText(path), nullptr, false); }

// What the player owns, as the running game holds it.
struct Owned {
  double balance = 0;
  size_t businesses = 0, vehicles = 0, islands = 0, tokens = 0, collectables = 0, buildings = 0;
  int trophies = 0;
  int64_t shares = 0, coins = 0;

  // Everything of `other` is here too; the balance is never more than `other`'s by a bad value.
  bool Holds(const Owned& other) const {
    return businesses >= other.businesses && vehicles >= other.vehicles && islands >= other.islands &&
           tokens >= other.tokens && collectables >= other.collectables && buildings >= other.buildings &&
           trophies >= other.trophies && shares >= other.shares && coins >= other.coins &&
           balance >= other.balance - 1;
  }
  std::string Text() const {
    std::ostringstream s;
    s << "balance " << balance << ", businesses " << businesses << ", vehicles " << vehicles << ", islands "
      << islands << ", tokens " << tokens << ", collectables " << collectables << ", buildings " << buildings
      << ", trophies " << trophies << ", shares " << shares << ", coins " << coins;
    return s.str();
  }
};

template <class T>
T* Find(testsupport::GameHarness& h) {
  return h.FindObjectOfType<T>();
}

Owned OwnedIn(testsupport::GameHarness& h) {
  Owned o;
  if (auto* w = Find<PlayerWallet>(h)) o.balance = w->BalanceValue();
  if (auto* p = Find<Companies::MyCompanies>(h)) o.businesses = p->MyBusinessCompanies().size();
  if (auto* v = Find<Screens::VehicleShopScreen>(h)) o.vehicles = v->CollectionList().size();
  if (auto* i = Find<Screens::IslandsScreen>(h)) o.islands = static_cast<size_t>(i->OwnedCount());
  if (auto* n = Find<Screens::NFTScreen>(h)) o.tokens = n->CollectionList().size();
  if (auto* c = Find<Screens::CollectionScreen>(h)) o.collectables = c->CollectionList().size();
  if (auto* b = Find<Items::MyProperty>(h)) o.buildings = static_cast<size_t>(b->BuildingCount());
  if (auto* t = Find<Items::TrophyHandler>(h)) o.trophies = t->OpenedCount();
  if (auto* s = Find<Items::MyShares>(h))
    for (const Items::MyStock* stock : s->OwnedStocks()) o.shares += stock->BuyedStockAmount();
  if (auto* m = Find<Items::MyCoins>(h))
    for (const auto& [id, coin] : m->Coins()) o.coins += coin->BuyedCoinsAmount();
  return o;
}

fs::path Source(const std::string& relative) { return fs::path(GM_SOURCE_DIR) / relative; }

// One owned thing of every kind, written as the game writes it.
void SeedOwnedRecords(const fs::path& folder) {
  const int64_t bought = 1772400000;
  const json building = ReadJson(Source("data/resources/Investments/BuildingsCatalog.json"))["_buildings"][0];
  const json vehicle = ReadJson(Source("data/resources/Items/VehicleCatalog.json"))["_vehicleConfigs"][0];
  const std::map<std::string, json> files = {
      {"PlayerBalance",
       {{"Balance", 5000}, {"MaxBalance", 0}, {"Tickets", 2}, {"LastOfflineIncomeTransactionId", ""},
        {"LastQuestRewardTransactionId", ""}}},
      {"StoreFabricaSalonData",
       json::parse(serial::ToJson(SaveWrappers::SFSListWrapper{{testsupport::StoreRecord("Corner Shop", 1)}}))},
      {"VehicleData",
       {{"VehicleData",
         {{{"Id", 0}, {"Category", vehicle["Category"]}, {"SellingPrice", vehicle["Price"].get<double>() * 0.85},
           {"VehicleConfiguration", "Basic"}, {"EngineConfiguration", "Standart"}, {"IsRewardVehicle", false},
           {"PurchaseTimeUnix", bought}}}}}},
      {"NFTData", {{"NFTID", {0}}}},
      {"IslandData", {{"IslandsId", {0}}, {"PurchaseTimeUnix", {bought}}}},
      {"CollectionData", {{"ItemsId", {0}}, {"PurchaseTimeUnix", {bought}}}},
      {"BuildingsData",
       {{"Buildings",
         {{{"BuildingViewPath", building["BuildingView"]}, {"Income", building["Income"]},
           {"StartPrice", building["Price"]}, {"Location", building["Location"]},
           {"Improvements", building["Improvements"]}, {"Id", 0}, {"BuyedImprovements", json::array()},
           {"PurchaseTimeUnix", bought}}}}}},
      {"TrophiesData", {{"Trophies", {{{"Id", 0}, {"AchievementDate", "02.03.2026"}, {"IsReached", true}}}}}},
  };
  for (const auto& [key, record] : files) WriteText(folder / (key + ".json"), record.dump());
}

// Main files only: what a game that closed cleanly and lost its backups would leave.
void KeepOnlyMainFiles(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    for (const char* suffix : {".backup.json", ".tmp.json", ".damaged.json", ".part"})
      if (name.ends_with(suffix)) fs::remove(entry.path());
  }
}

// A save folder that owns something of every kind, the texts the game wrote for it, what the game
// holds on it, and the keys the save service touched: made once for all the cases.
struct GoodSave {
  testsupport::TempDir folder;
  std::vector<std::string> keys;
  std::map<std::string, std::string> texts;  // key: main file
  Owned owned;

  GoodSave() {
    SeedOwnedRecords(folder.Path());
    {
      testsupport::GameHarness h(Options());
      if (!h.BootToMain()) return;
      h.Pause();
    }
    // Shares and coins held: 25 of the first company, 3 of the first coin.
    json stocks = ReadJson(folder.Path() / "StocksData.json");
    stocks["Stocks"][0]["OwnedAmount"] = 25;
    stocks["Stocks"][0]["Amount"] = stocks["Stocks"][0]["Amount"].get<int64_t>() - 25;
    WriteText(folder.Path() / "StocksData.json", stocks.dump());
    json coins = ReadJson(folder.Path() / "CryptocurrencyData.json");
    coins["Coins"][0]["Amount"] = coins["Coins"][0]["Amount"].get<int64_t>() - 3;
    WriteText(folder.Path() / "CryptocurrencyData.json", coins.dump());
    KeepOnlyMainFiles(folder.Path());
    {
      testsupport::GameHarness h(Options());
      if (!h.BootToMain()) return;
      owned = OwnedIn(h);
      h.Pause();
      keys = h.FindObjectOfType<Companies::MyCompanies>()->MyBusinessCompanies().at(0)->SaveDataService()->KnownKeys();
    }
    KeepOnlyMainFiles(folder.Path());
    for (const std::string& key : keys)
      if (fs::exists(folder.Path() / (key + ".json"))) texts[key] = ReadText(folder.Path() / (key + ".json"));
  }

  testsupport::HarnessOptions Options(const std::string& saveDir = {}, const std::string& dataDir = {}) const {
    testsupport::HarnessOptions options;
    options.saveDir = saveDir.empty() ? folder.Path().string() : saveDir;
    options.dataDir = dataDir;
    return options;
  }
  // A folder of the good main files.
  void CopyTo(const fs::path& to) const {
    for (const auto& [key, text] : texts) WriteText(to / (key + ".json"), text);
  }
};

const GoodSave& Good() {
  static const GoodSave* save = new GoodSave();  // kept for the whole run: every case reads it
  return *save;
}

// ---- spoiling a file

json* FirstOf(json& value, const std::function<bool(const json&)>& wanted) {
  if (wanted(value)) return &value;
  if (value.is_structured())
    for (auto& child : value)
      if (json* found = FirstOf(child, wanted)) return found;
  return nullptr;
}

bool IsRecordList(const json& v) {
  return v.is_array() && !v.empty() && (v[0].is_object() || v[0].is_number_integer());
}

// Gives an element another id: each integer member named like an id, one level into records.
void ChangeIds(json& element) {
  if (element.is_number_integer()) {
    element = 99999;
    return;
  }
  for (auto& [name, member] : element.items()) {
    if (member.is_number_integer() && (name.ends_with("Id") || name.ends_with("ID"))) member = 99999;
    if (member.is_object()) ChangeIds(member);
  }
}

enum class Spoil { Empty, MissingField, OutOfRange, DuplicateId, UnknownId };

std::optional<std::string> Spoilt(const std::string& text, Spoil spoil) {
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || doc.empty()) return std::nullopt;
  switch (spoil) {
    case Spoil::Empty:
      return "{}";
    case Spoil::MissingField:
      doc.erase(doc.begin());
      break;
    case Spoil::OutOfRange: {
      json* number = FirstOf(doc, [](const json& v) { return v.is_number(); });
      if (!number) return std::nullopt;
      *number = number->is_number_float() ? json(-1e30) : json(-1);
      break;
    }
    case Spoil::DuplicateId:
    case Spoil::UnknownId: {
      json* list = FirstOf(doc, IsRecordList);
      if (!list) return std::nullopt;
      json copy = (*list)[0];
      if (spoil == Spoil::UnknownId) ChangeIds(copy);
      if (copy == (*list)[0] && spoil == Spoil::UnknownId) return std::nullopt;
      list->push_back(std::move(copy));
      break;
    }
  }
  return doc.dump();
}

struct SpoilCase {
  Spoil spoil;
  const char* name;
};

class SpoiltSaves : public ::testing::TestWithParam<SpoilCase> {};

// Each key the game wrote, spoilt, with its good backup and without: after a run (a boot and a
// save) nothing owned is gone, money did not grow from the bad value, a file the load changed or
// refused is kept aside as read, and then the good backup is still there.
TEST_P(SpoiltSaves, LoseNothingOwnedAndKeepTheGoodBackup) {
  const GoodSave& good = Good();
  ASSERT_FALSE(good.keys.empty());
  ASSERT_GT(good.owned.shares, 0);
  ASSERT_GT(good.owned.coins, 0);
  for (const auto& [key, text] : good.texts) {
    const std::optional<std::string> bad = Spoilt(text, GetParam().spoil);
    if (!bad) continue;
    for (const bool backup : {true, false}) {
      SCOPED_TRACE(key + (backup ? " with its backup: " : " alone: ") + *bad);
      testsupport::TempDir folder;
      good.CopyTo(folder.Path());
      WriteText(folder.Path() / (key + ".json"), *bad);
      if (backup) WriteText(folder.Path() / (key + ".backup.json"), text);
      Owned owned;
      bool changedLoad = false;  // records were kept aside or held in range
      {
        testsupport::GameHarness h(good.Options(folder.Path().string()));
        ASSERT_TRUE(h.BootToMain());
        owned = OwnedIn(h);
        h.Pause();
        changedLoad = h.Logs().Contains(engine::LogLevel::Warning, "Save '" + key + "': ");
      }
      EXPECT_LE(owned.balance, good.owned.balance + 1) << owned.Text();
      const fs::path damaged = folder.Path() / (key + ".damaged.json");
      if (changedLoad) {
        // The file as read is aside, its records the game could not use are written back, and
        // the backup is as it was.
        EXPECT_EQ(ReadText(damaged), *bad);
        json written = ReadJson(folder.Path() / (key + ".json"));
        json read = json::parse(*bad);
        const json* writtenList = FirstOf(written, IsRecordList);
        ASSERT_NE(writtenList, nullptr) << ReadText(folder.Path() / (key + ".json"));
        EXPECT_GE(writtenList->size(), FirstOf(read, IsRecordList)->size()) << writtenList->dump();
        if (backup) {
          EXPECT_EQ(ReadText(folder.Path() / (key + ".backup.json")), text);
        }
      } else if (backup) {
        // A refused file gives way to the backup.
        EXPECT_TRUE(owned.Holds(good.owned)) << owned.Text() << "\nwas " << good.owned.Text();
      } else {
        // What the game does not hold now stays on disk as it was read.
        EXPECT_TRUE(owned.Holds(good.owned) || ReadText(damaged) == *bad)
            << owned.Text() << "\nwas " << good.owned.Text();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, SpoiltSaves,
                         ::testing::Values(SpoilCase{Spoil::Empty, "Empty"},
                                           SpoilCase{Spoil::MissingField, "MissingField"},
                                           SpoilCase{Spoil::OutOfRange, "OutOfRange"},
                                           SpoilCase{Spoil::DuplicateId, "DuplicateId"},
                                           SpoilCase{Spoil::UnknownId, "UnknownId"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the faults players met, each on the good save

struct Fault {
  const char* name;
  std::function<void(const fs::path& folder)> spoil;
  std::function<void(testsupport::GameHarness&)> check;  // after an hour away
};

// A text of the good save, changed by `edit`.
void Edit(const fs::path& folder, const std::string& key, const std::function<void(json&)>& edit) {
  json record = json::parse(Good().texts.at(key));
  edit(record);
  WriteText(folder / (key + ".json"), record.dump());
}

TEST(SaveFaults, NeitherLoseWhatIsOwnedNorMoveMoney) {
  const GoodSave& good = Good();
  ASSERT_FALSE(good.texts.empty());
  const int64_t far = std::numeric_limits<int64_t>::max();
  const Fault faults[] = {
      {"a building's saved rent far above its catalog entry's",
       [](const fs::path& f) { Edit(f, "BuildingsData", [](json& r) { r["Buildings"][0]["Income"] = 1e18; }); },
       [](testsupport::GameHarness& h) {
         EXPECT_EQ(Find<Items::MyProperty>(h)->BuildingCount(), 1);
         EXPECT_LT(Find<Items::MyProperty>(h)->IncomeValue(), 200);
       }},
      {"a business's saved income far above its level's",
       [](const fs::path& f) {
         Edit(f, "StoreFabricaSalonData", [](json& r) {
           r["StoreFabricSalonData"][0]["BusinessData"]["IncomePerHour"] = 1e18;
           r["StoreFabricSalonData"][0]["BusinessData"]["BaseIncomePerHour"] = 1e18;
         });
       },
       [](testsupport::GameHarness& h) {
         EXPECT_EQ(Find<Companies::MyCompanies>(h)->MyBusinessCompanies().size(), 1u);
         // Held to the store's first level.
         EXPECT_LT(Find<Companies::MyCompanies>(h)->GetTotalIncomePerHour(), 1000);
         EXPECT_TRUE(h.Logs().Contains("above what its level allows is held to it"));
       }},
      {"a negative balance, with the good backup",
       [](const fs::path& f) {
         fs::copy_file(f / "PlayerBalance.json", f / "PlayerBalance.backup.json");
         Edit(f, "PlayerBalance", [](json& r) { r["Balance"] = -1e15; });
       },
       [&](testsupport::GameHarness& h) { EXPECT_GE(Find<PlayerWallet>(h)->BalanceValue(), good.owned.balance); }},
      {"one business listed twice",
       [](const fs::path& f) {
         Edit(f, "StoreFabricaSalonData", [](json& r) { r["StoreFabricSalonData"].push_back(r["StoreFabricSalonData"][0]); });
       },
       [](testsupport::GameHarness& h) {
         EXPECT_EQ(Find<Companies::MyCompanies>(h)->MyBusinessCompanies().size(), 1u);
         EXPECT_NEAR(Find<Companies::MyCompanies>(h)->GetTotalIncomePerHour(), 30, 1);
       }},
      {"a daily calendar claimed -1 times, with the good backup",
       [](const fs::path& f) {
         WriteText(f / "DailyRewardsData.backup.json", R"({"LastClaimedDay":3,"LastClaimDate":"2026-03-01"})");
         WriteText(f / "DailyRewardsData.json", R"({"LastClaimedDay":-1,"LastClaimDate":"2026-03-01"})");
       },
       [](testsupport::GameHarness& h) {
         EXPECT_EQ(Find<DailyRewards::DailyRewardController>(h)->ClaimedRewardsCount(), 3);
       }},
      {"times at the ends of 64 bits",
       [far](const fs::path& f) {
         Edit(f, "StoreFabricaSalonData", [far](json& r) {
           json& business = r["StoreFabricSalonData"][0]["BusinessData"];
           business["TimerStartTime"] = far;
           business["TimerDuration"] = far;
           business["IsTimerRunning"] = true;
           business["RaiseTimerStartTime"] = -far;
           for (json& contract : r["StoreFabricSalonData"][0]["ActiveContracts"]) {
             contract["IsRunning"] = true;
             contract["TimerStartTime"] = -far;
             contract["DurationInSec"] = 1e30;
           }
         });
         Edit(f, "VehicleData", [far](json& r) { r["VehicleData"][0]["PurchaseTimeUnix"] = far; });
         Edit(f, "TimeData", [far](json& r) { r["TimeToExit"] = far; });
         WriteText(f / "ShopData.json", json{{"BuyTimes", {far, -far, 0}}}.dump());
         WriteText(f / "CardPopupData.json",
                   json{{"ShowTime", -far}, {"IsThirdBusinessBought", true}, {"IsCardBought", false}}.dump());
         WriteText(f / "OnlineIncomeWindowData.json",
                   json{{"HasWindow", true}, {"WindowStartUnix", -far}, {"WindowEndUnix", far},
                        {"LastIncomeAccountedUntilUnix", far}, {"OnlineSeconds", 1e300}, {"Sources", json::array()}}
                       .dump());
       },
       [](testsupport::GameHarness& h) {
         EXPECT_EQ(Find<Companies::MyCompanies>(h)->MyBusinessCompanies().size(), 1u);
         EXPECT_EQ(Find<Screens::VehicleShopScreen>(h)->CollectionList().size(), 1u);
       }},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    testsupport::TempDir folder;
    good.CopyTo(folder.Path());
    fault.spoil(folder.Path());
    testsupport::GameHarness h(good.Options(folder.Path().string()));
    ASSERT_TRUE(h.BootToMain());
    h.Play(2);
    h.Pause();
    h.AdvanceClock(3600);
    h.Resume();
    fault.check(h);
    // An hour of a store, a building and shares pays nothing near what a bad value would.
    EXPECT_LT(Find<PlayerWallet>(h)->BalanceValue(), good.owned.balance + 10000);
    h.Pause();
    const Owned owned = OwnedIn(h);
    EXPECT_TRUE(owned.Holds(good.owned)) << owned.Text() << "\nwas " << good.owned.Text();
  }
}

// ---- bad game data

// The game's data with one file replaced by `text`.
struct DataWith {
  testsupport::TempDir dir;
  DataWith(const std::string& relative, const std::string& text) {
    fs::copy(Source("data"), dir.Path(), fs::copy_options::recursive);
    WriteText(dir.Path() / relative, text);
  }
};

struct CatalogCase {
  const char* path;  // under data/
  const char* list;  // the member holding the entries
};

const CatalogCase kCatalogs[] = {
    {"resources/Items/VehicleCatalog.json", "_vehicleConfigs"},
    {"resources/Items/NFTCatalog.json", "_itemConfigs"},
    {"resources/Items/IslandsCatalog.json", "_islandConfigs"},
    {"resources/Investments/BuildingsCatalog.json", "_buildings"},
    {"resources/Collectables/CollectableItems.json", "_itemConfigs"},
    {"resources/Markets/StockCatalog.json", "Stocks"},
    {"resources/Markets/CryptoCatalog.json", "Coins"},
    {"resources/Trophies/TrophySet.json", "Trophies"},
    {"resources/Quests/QuestConfig.json", "QuestDefinitions"},
};

// Every catalog broken, empty, or without an entry (the first, and the one the save owns):
// whatever a run on that data makes of it, a run on the good data again finds everything owned.
TEST(BadGameData, LeavesWhatIsOwnedForTheRunOnGoodData) {
  const GoodSave& good = Good();
  ASSERT_FALSE(good.texts.empty());
  for (const CatalogCase& c : kCatalogs) {
    const std::string text = ReadText(Source("data") / c.path);
    json withoutFirst = json::parse(text);
    ASSERT_TRUE(withoutFirst.contains(c.list)) << c.path;
    withoutFirst[c.list].erase(withoutFirst[c.list].begin());
    const std::pair<const char*, std::string> variants[] = {
        {"broken", text.substr(0, text.size() / 2)},
        {"empty", "{}"},
        {"an empty list", json{{c.list, json::array()}}.dump()},
        {"without its first entry", withoutFirst.dump()},
    };
    for (const auto& [how, bad] : variants) {
      SCOPED_TRACE(std::string(c.path) + " " + how);
      testsupport::TempDir folder;
      good.CopyTo(folder.Path());
      try {
        DataWith data(c.path, bad);
        testsupport::GameHarness h(good.Options(folder.Path().string(), data.dir.Path().string()));
        if (h.BootToMain()) h.Pause();
      } catch (const std::exception& e) {
        // A catalog the game cannot start without stops it with its reason; the others leave
        // their feature off for the run.
        EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
      }
      testsupport::GameHarness h(good.Options(folder.Path().string()));
      ASSERT_TRUE(h.BootToMain());
      const Owned owned = OwnedIn(h);
      EXPECT_TRUE(owned.Holds(good.owned)) << owned.Text() << "\nwas " << good.owned.Text();
      // And each owned record is whole: as it was before the bad run.
      h.Pause();
      for (const char* key :
           {"VehicleData", "NFTData", "IslandData", "CollectionData", "BuildingsData", "TrophiesData"}) {
        json before = json::parse(good.texts.at(key));
        json after = ReadJson(folder.Path() / (std::string(key) + ".json"));
        const json* now = FirstOf(after, IsRecordList);
        ASSERT_NE(now, nullptr) << key;
        for (const json& record : *FirstOf(before, IsRecordList))
          EXPECT_NE(std::find(now->begin(), now->end(), record), now->end()) << key << ": " << record.dump();
      }
    }
  }
}

}  // namespace
