// Save files a player's game could meet after a crash, a bad disk or a meddling hand, booted
// through the real game: a main file that is not its record goes to the good backup and stays
// aside, and a save file that is not a regular file is refused without holding the boot.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "companies/portfolio/portfolio_records.h"
#include "companies/store_fabric_salon/store_fabric_salon_records.h"
#include "economy/wallet/player_wallet.h"
#include "economy/wallet/wallet_records.h"
#include "platform/json/plain.h"
#include "tests/support/harness.h"
#include "tests/support/saved_records.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as empty text, so comparing it with non-empty content fails.
// Binary mode keeps the bytes as they are.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// 157 and 3 are the numbers the test's balance check looks for; change them together.
std::string GoodBalance() {
  SaveWrappers::BalanceData balance;
  balance.Balance = 157;
  balance.Tickets = 3;
  return serial::ToJson(balance);
}

std::string GoodBusinesses() {
  SaveWrappers::SFSListWrapper wrapper;
  wrapper.StoreFabricSalonData = {testsupport::StoreRecord("Corner Shop", 1)};
  return serial::ToJson(wrapper, true);
}

std::string GoodSlots() { return serial::ToJson(SaveWrappers::BusinessUnlockData{12, 1}); }

// Looks the objects up on each call instead of keeping them, as a restart builds new ones. Both
// methods follow the pointer unchecked, so they need a game that has booted to the main scene.
struct Game {
  testsupport::GameHarness& h;
  PlayerWallet& wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  Companies::MyCompanies& portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }
};

struct DamagedCase {
  // The save's name, from which the test forms the main, ".backup" and ".damaged" file names.
  const char* key;
  std::string damaged;
  std::string good;                       // the backup
  std::function<bool(Game&)> hasTheGood;  // the game holds the backup's record
};

TEST(DamagedSaves, AMainFileThatIsNotTheRecordGivesWayToTheBackupAndIsKeptAside) {
  const auto balance = [](Game& g) { return g.wallet().BalanceValue() == 157 && g.wallet().Tickets() == 3; };
  const auto businesses = [](Game& g) {
    const auto& owned = g.portfolio().MyBusinessCompanies();
    return owned.size() == 1 && owned[0]->CompanyName == "Corner Shop";
  };
  const auto slots = [](Game& g) { return g.portfolio().MaxNumberOfBusinesses() == 12; };
  // The remaining fields of a complete balance record. With them present, only the one bad field,
  // such as "Tickets":-1, can be the reason for refusing the file.
  const std::string balanceFields = R"("MaxBalance":0,"LastOfflineIncomeTransactionId":"","LastQuestRewardTransactionId":"")";
  // Some rows parse as JSON but aren't the record: null, an array, or an object with fields
  // missing. Others have a field of the wrong type or out of range: 1e400 is too large for a
  // double, 1.5 tickets is not a whole number, and 99 slots unlocked by ads is more than the 12
  // slots in total.
  const std::vector<DamagedCase> cases = {
      {"PlayerBalance", "{}", GoodBalance(), balance},
      {"PlayerBalance", "null", GoodBalance(), balance},
      {"PlayerBalance", "[]", GoodBalance(), balance},
      {"PlayerBalance", R"({"Balance":0})", GoodBalance(), balance},
      {"PlayerBalance", R"({"Balance":"lots","Tickets":3,)" + balanceFields + "}", GoodBalance(), balance},
      {"PlayerBalance", R"({"Balance":5,"Tickets":-1,)" + balanceFields + "}", GoodBalance(), balance},
      {"PlayerBalance", R"({"Balance":1e400,"Tickets":1,)" + balanceFields + "}", GoodBalance(), balance},
      {"PlayerBalance", R"({"Balance":5,"Tickets":1.5,)" + balanceFields + "}", GoodBalance(), balance},
      {"StoreFabricaSalonData", "{}", GoodBusinesses(), businesses},
      {"StoreFabricaSalonData", "null", GoodBusinesses(), businesses},
      {"StoreFabricaSalonData", R"({"StoreFabricSalonData":[{"IdForStars":0}]})", GoodBusinesses(), businesses},
      {"StoreFabricaSalonData", R"({"StoreFabricSalonData":{}})", GoodBusinesses(), businesses},
      {"BusinessUnlockData", "{}", GoodSlots(), slots},
      {"BusinessUnlockData", R"({"BusinessSlots":-4,"BusinessSlotsUnlockedByAds":0})", GoodSlots(), slots},
      {"BusinessUnlockData", R"({"BusinessSlots":12,"BusinessSlotsUnlockedByAds":99})", GoodSlots(), slots},
      {"BusinessUnlockData", R"({"BusinessSlots":"12","BusinessSlotsUnlockedByAds":1})", GoodSlots(), slots},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.damaged);
    // A new harness for each row, so that no save file is left over from the row before.
    testsupport::GameHarness h;
    const std::string key = c.key;
    // Both files have to be in place before the boot, which is when the saves are read.
    WriteText(h.SaveFile(key + ".json"), c.damaged);
    WriteText(h.SaveFile(key + ".backup.json"), c.good);
    ASSERT_TRUE(h.BootToMain());
    Game game{h};
    EXPECT_TRUE(c.hasTheGood(game));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Main save '" + key + "' is missing or corrupted."));
    // The refused text is kept byte for byte under another name, not overwritten by the recovered
    // record.
    EXPECT_EQ(ReadText(h.SaveFile(key + ".damaged.json")), c.damaged);
    // Saving again keeps the good record in both files.
    h.Pause();
    EXPECT_TRUE(c.hasTheGood(game));
    EXPECT_EQ(ReadText(h.SaveFile(key + ".damaged.json")), c.damaged);
    // The restart loads from disk again, so it shows that the recovered record was really saved
    // and not just held in memory.
    ASSERT_TRUE(h.Restart());
    Game again{h};
    EXPECT_TRUE(c.hasTheGood(again));
  }
}

TEST(DamagedSaves, AFifoOrALinkOutOfTheFolderIsRefusedAndTheBootGoesOn) {
  testsupport::TempDir outside;
  const std::string elsewhere = outside / "balance.json";
  SaveWrappers::BalanceData planted;
  // A valid record with a balance no new game has: if the link were followed, the wallet would
  // show 1e9 instead of 0.
  planted.Balance = 1e9;
  const std::string plantedText = serial::ToJson(planted);
  WriteText(elsewhere, plantedText);

  testsupport::GameHarness h;
  // Opening a FIFO for reading normally blocks until something opens it for writing, so a boot
  // that simply opened this path would hang.
  ASSERT_EQ(::mkfifo(h.SaveFile("StoreFabricaSalonData.json").c_str(), 0644), 0);
  fs::create_symlink(elsewhere, h.SaveFile("PlayerBalance.json"));
  ASSERT_TRUE(h.BootToMain());
  // There is no backup here, so refusing the link leaves the wallet at its starting balance.
  EXPECT_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), 0);
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "StoreFabricaSalonData.json' is not a regular file"));
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "PlayerBalance.json' is a symbolic link"));

  // Saving replaces the link itself; the file it led to stays as it was.
  h.Pause();
  // Writing through the link would have changed this file outside the save folder.
  EXPECT_EQ(ReadText(elsewhere), plantedText);
  // symlink_status looks at the path itself; a plain status check would follow a remaining link
  // and report its target as a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(h.SaveFile("PlayerBalance.json"))));
}

}  // namespace
