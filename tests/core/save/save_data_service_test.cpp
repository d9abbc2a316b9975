/*
 * Exercises the save service on real files in a new temporary folder per test: a main file, a
 * temporary file and a backup for each key. A save checks the new text in the temporary file,
 * keeps the old main file as the backup, then renames the new file into place; a load falls back
 * to the backup and repairs the main file from it. Tests spoil files directly or stop a save
 * through its step hook, then compare file texts, loaded records and captured log lines. A second
 * service built on the same folder stands for the next run of the game.
 */
#include "core/save/save_data_service.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/json/plain.h"
#include "platform/json/record.h"

namespace savetest {

// A flat record with a whole number, a text, a fraction and a list. The defaulted equality
// compares every member, so a test can check a loaded record in one expectation.
struct Sample {
  int Count = 0;
  std::string Name;
  float Rate = 0;
  std::vector<int> Items;
  bool operator==(const Sample&) const = default;
};
// The names listed here become the JSON keys, in this order. Tests compare saved files as exact
// text, so reordering the list breaks them.
SERIAL_RECORD(Sample, Count, Name, Rate, Items)
void PrintTo(const Sample& s, std::ostream* os) { *os << serial::ToJson(s); }

// The virtual destructor makes the type polymorphic, which the dynamic_cast on a loaded entry
// needs in order to compile.
struct Entry {
  virtual ~Entry() = default;
  double Amount = 0;
};
SERIAL_RECORD(Entry, Amount)
struct IncomeEntry : Entry {
  int Source = 0;
};
// Members of the base are written before those added here: the expected text has Amount ahead of
// Source.
SERIAL_DERIVED_RECORD(IncomeEntry, Entry, Source)

struct Journal {
  // The defaults here are deliberately not zero and not false. A member left out of the file then
  // shows itself on loading: a saved 0 comes back as 7.
  int Version = 7;
  bool Enabled = true;
  std::string Note;
  std::vector<std::shared_ptr<Entry>> Records;
};
SERIAL_RECORD(Journal, Version, Enabled, Note, Records)

}  // namespace savetest

namespace {

using savetest::Sample;
using Services::SaveDataService;
using Services::SaveStep;
namespace fs = std::filesystem;

// The two records differ in every member, so a comparison tells which copy a load came from. Rates
// of 0.5 and 1.5 are exact in binary and survive the trip through text unchanged.
const Sample kFirst{1, "first", 0.5f, {1, 2}};
const Sample kSecond{2, "second", 1.5f, {3}};

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// alike here. Tests that care check existence separately.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes straight to the given name, past the service and its checks, replacing what was there. It
// creates no folders.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own folder, a service on it and a log capture. Nothing on disk or in the
// service carries over from one test to the next, but rows of a table inside one test do share all
// three.
class SaveDataServiceTest : public ::testing::Test {
 protected:
  ~SaveDataServiceTest() override { fs::remove_all(folder_); }

  std::string Main(const std::string& key = "Sample") const { return save_.GetFilePath(key); }
  std::string Temp(const std::string& key = "Sample") const { return save_.GetTempFilePath(key); }
  std::string Backup(const std::string& key = "Sample") const { return save_.GetBackupFilePath(key); }
  // What a later launch would read.
  std::optional<Sample> LoadFresh() {
    // This load has its usual side effects: it may repair the main file or refresh the backup.
    // Look at the raw files before calling it.
    SaveDataService fresh(folder_, nullptr);
    return fresh.LoadData<Sample>("Sample");
  }

  static std::string MakeFolder() {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/gm_save_test_XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
  }

  // Declaration order matters: members are built from top to bottom, and the service below takes
  // this path in its initializer.
  std::string folder_ = MakeFolder();
  SaveDataService save_{folder_, nullptr};
  engine::LogCapture log_;
};

TEST_F(SaveDataServiceTest, FilesAreNamedAfterTheKey) {
  EXPECT_EQ(save_.GetFilePath("PlayerBalance"), folder_ + "/PlayerBalance.json");
  EXPECT_EQ(save_.GetTempFilePath("PlayerBalance"), folder_ + "/PlayerBalance.tmp.json");
  EXPECT_EQ(save_.GetBackupFilePath("PlayerBalance"), folder_ + "/PlayerBalance.backup.json");
}

// The first save has no earlier main file to keep, which is why no backup appears. The exact text
// also fixes the key order and the form of the numbers.
TEST_F(SaveDataServiceTest, FirstLaunchLoadsNothingAndFirstSaveCreatesOnlyMain) {
  EXPECT_FALSE(save_.LoadData<Sample>("Sample"));
  // A save not made yet is no damage: said at info, not as a warning.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Main save 'Sample' is missing or corrupted. Trying backup."));
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Info, "Both main and backup save 'Sample' are missing or corrupted. Skipping."));
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "Sample"));
  EXPECT_FALSE(log_.Contains("Failed to load"));

  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  EXPECT_EQ(ReadText(Main()), R"({"Count":1,"Name":"first","Rate":0.5,"Items":[1,2]})");
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_FALSE(fs::exists(Temp()));
  EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);
}

TEST_F(SaveDataServiceTest, NextSaveKeepsThePreviousMainAsBackup) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  // Read between the two saves, because the second one puts another file under the main name.
  const std::string firstText = ReadText(Main());
  ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
  EXPECT_EQ(ReadText(Backup()), firstText);
  EXPECT_FALSE(fs::exists(Backup() + ".part"));
  EXPECT_EQ(LoadFresh(), kSecond);
}

// An inode number identifies a file whatever its name. If the backup has the inode the main file
// had before the second save, the old file was given a new name; a link count of 1 shows that the
// main name now belongs to a different file.
TEST_F(SaveDataServiceTest, TheBackupIsThePreviousMainFileItself) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  struct stat before {};
  ASSERT_EQ(::stat(Main().c_str(), &before), 0);
  ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
  struct stat backup {};
  ASSERT_EQ(::stat(Backup().c_str(), &backup), 0);
  EXPECT_EQ(backup.st_ino, before.st_ino);  // no bytes copied
  EXPECT_EQ(backup.st_nlink, 1u);           // and no second name left behind
  EXPECT_FALSE(fs::exists(Backup() + ".part"));
}

TEST_F(SaveDataServiceTest, AFileThatFailsIsKeptAsideBeforeAnythingReplacesIt) {
  // Each row spoils at most one of the two copies, so the other still holds the good record and a
  // load must return it. The empty main file has no content worth keeping, so no copy is expected
  // for it.
  struct Case {
    const char* name;
    const char* mainText;    // null: a good main file
    const char* backupText;  // null: a good backup
    bool load;               // else a save comes first
    const char* kept;        // the copy set aside, null: none
  };
  const Case cases[] = {
      {"main, by a load", R"({"Count":"x"})", nullptr, true, "Sample.damaged.json"},
      {"backup, by a load", nullptr, "{}", true, "Sample.backup.damaged.json"},
      {"main, by a save", "null", nullptr, false, "Sample.damaged.json"},
      {"an empty main", "", nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies set aside for an earlier row would otherwise satisfy, or fail, the existence checks
    // of this one.
    for (const char* leftover : {"Sample.damaged.json", "Sample.backup.damaged.json"}) fs::remove(folder_ + "/" + leftover);
    // The second save turns the first one's file into the backup, so both copies hold kFirst
    // before either is spoilt.
    ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
    ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
    if (c.mainText) WriteText(Main(), c.mainText);
    if (c.backupText) WriteText(Backup(), c.backupText);
    if (c.load) {
      EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);
    } else {
      // A save checks the old main file too. The text null is valid JSON but not a usable record,
      // so it is set aside and not made the backup.
      ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
    }
    // Both names are checked for every row, so a copy kept under the wrong name fails as well as a
    // missing one. The kept text must equal the spoilt text byte for byte.
    for (const char* name : {"Sample.damaged.json", "Sample.backup.damaged.json"}) {
      const bool kept = c.kept && std::string(name) == c.kept;
      EXPECT_EQ(fs::exists(folder_ + "/" + name), kept) << name;
      if (kept) {
        EXPECT_EQ(ReadText(folder_ + "/" + name), c.mainText ? c.mainText : c.backupText);
      }
    }
  }
}

// A load the game changed (a record kept aside, a value held in range) keeps the file as read
// aside, from the copy it came from, and no save of that run replaces the backup; a good older
// backup also outlives the load itself. A service of the next run, loading cleanly, moves on.
TEST_F(SaveDataServiceTest, AChangedLoadKeepsItsFileAsideAndTheBackupAsItWas) {
  const Sample older{7, "older", 0, {7}};
  // In the first pass the main file is good and the backup holds the older record. In the second,
  // the main file is refused and the backup holds kFirst, so both passes load the same record from
  // different copies.
  for (const bool fromBackup : {false, true}) {
    SCOPED_TRACE(fromBackup ? "read from the backup" : "read from the main file");
    for (const char* name : {"Sample.damaged.json", "Sample.backup.damaged.json"}) fs::remove(folder_ + "/" + name);
    SaveDataService run(folder_, nullptr);
    ASSERT_TRUE(run.SaveData(older, "Sample"));
    ASSERT_TRUE(run.SaveData(kFirst, "Sample"));  // backup: older
    if (fromBackup) {
      WriteText(Backup(), serial::ToJson(kFirst));
      WriteText(Main(), "{}");
    }
    // Taken before the load, since a load that falls back to the backup rewrites the main file.
    const std::string read = fromBackup ? ReadText(Backup()) : ReadText(Main());
    const std::string backupBefore = ReadText(Backup());
    SaveDataService changed(folder_, nullptr);
    ASSERT_EQ(changed.LoadData<Sample>("Sample"), kFirst);
    if (!fromBackup) {
      EXPECT_EQ(ReadText(Backup()), backupBefore);  // a good backup is not replaced by a load
    }
    // Noted twice on purpose: the same reason for the same key is logged once. The capture is not
    // cleared between passes, so the count below is 1 after the first pass and 2 after the second.
    changed.NoteLoadChanged("Sample", "an item the catalog does not hold");
    changed.NoteLoadChanged("Sample", "an item the catalog does not hold");
    EXPECT_TRUE(changed.IsBackupHeld("Sample"));
    const std::string aside = folder_ + (fromBackup ? "/Sample.backup.damaged.json" : "/Sample.damaged.json");
    EXPECT_EQ(ReadText(aside), read);
    // Two saves, because each one would normally push the previous main file into the backup. With
    // the backup held, neither may do so.
    for (const Sample& next : {kSecond, Sample{3, "third"}}) ASSERT_TRUE(changed.SaveData(next, "Sample"));
    EXPECT_EQ(ReadText(Backup()), fromBackup ? read : backupBefore);
    EXPECT_EQ(changed.LoadData<Sample>("Sample"), (Sample{3, "third"}));
    EXPECT_EQ(log_.Count("an item the catalog does not hold"), fromBackup ? 2u : 1u);
    // The next run's load is clean: its first save keeps the main file as the backup again.
    SaveDataService next(folder_, nullptr);
    // The hold belongs to the service that noted the change, so this new one starts without it.
    // Its save moves the main file, holding the third record, into the backup.
    ASSERT_TRUE(next.LoadData<Sample>("Sample"));
    ASSERT_TRUE(next.SaveData(kFirst, "Sample"));
    EXPECT_EQ(next.LoadData<Sample>(std::string("Sample")), kFirst);
    Sample backup;
    ASSERT_TRUE(next.TryLoadFromPath(Backup(), false, backup));
    EXPECT_EQ(backup, (Sample{3, "third"}));
  }
}

// A list longer than any save holds makes its file damaged: the backup wins.
TEST_F(SaveDataServiceTest, AListPastTheBoundLosesToTheBackup) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  // Tries both sides of the limit: a list of exactly kMaxListLength items loads, one item more
  // makes the file damaged. The load in the first pass leaves the good older backup alone, so the
  // second pass still finds kFirst there.
  for (const size_t length : {SaveDataService::kMaxListLength, SaveDataService::kMaxListLength + 1}) {
    Sample big = kSecond;
    big.Items.assign(length, 1);
    WriteText(Main(), serial::ToJson(big));
    SaveDataService fresh(folder_, nullptr);
    EXPECT_EQ(fresh.LoadData<Sample>("Sample"), length > SaveDataService::kMaxListLength ? kFirst : big) << length;
  }
  EXPECT_TRUE(log_.Contains("a list longer than any save holds"));
}

// Puts something other than a plain file under the main name. Opening a fifo for reading waits for
// a writer, so a service that simply opened it would hang here instead of failing.
TEST_F(SaveDataServiceTest, OnlyRegularFilesAreRead) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  // Lives in a second temporary folder, which the fixture does not know about; the last line of
  // the test removes it.
  const std::string outside = MakeFolder() + "/elsewhere.json";
  WriteText(outside, serial::ToJson(kSecond));
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(Main().c_str(), 0644), 0); }, "is not a regular file"},
      {"link out", [&] { fs::create_symlink(outside, Main()); }, "is a symbolic link"},
      {"link nowhere", [&] { fs::create_symlink(folder_ + "/none.json", Main()); }, "is a symbolic link"},
      {"folder", [&] { fs::create_directory(Main()); }, "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    // Removes the link itself and not its target. From the second row on, what goes is the regular
    // file that the previous row's repair left.
    fs::remove(Main());
    c.make();
    EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);  // from the backup
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, c.warning));
    // symlink_status does not follow links, so a link that leads to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Main())));  // repaired in its place
    EXPECT_FALSE(fs::exists(folder_ + "/Sample.damaged.json"));
  }
  // The repair must replace the link. Had it written through the link, this file would now hold
  // kFirst.
  EXPECT_EQ(ReadText(outside), serial::ToJson(kSecond));
  fs::remove_all(fs::path(outside).parent_path());
}

// Covers both ways to save raw text. A refusal must leave the main file and the backup exactly as
// they were and the temporary file gone.
TEST_F(SaveDataServiceTest, RefusedSaveChangesNoFile) {
  struct Case {
    const char* name;
    std::string json;
    SaveDataService::Validator validator;  // null: the text form of SaveData
    const char* message;
  };
  // Its row uses well-formed JSON, so only the validator can be the cause of the refusal.
  const auto rejectAll = [](const std::string&) { return false; };
  const std::vector<Case> cases = {
      {"empty", "", nullptr, "Skip saving empty data 'Sample'."},
      {"white space", " \n\t ", nullptr, "Skip saving empty data 'Sample'."},
      {"broken json", R"({"Count": 3,)", nullptr, "Skip saving invalid json 'Sample'."},
      {"validator refuses", R"({"Count":3})", rejectAll, "Skip saving invalid json 'Sample'."},
  };
  // Two saves, so that there is a backup to compare as well as a main file.
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
  const std::string mainText = ReadText(Main());
  const std::string backupText = ReadText(Backup());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    const bool saved =
        c.validator ? save_.SaveJsonSafely(c.json, "Sample", c.validator) : save_.SaveData(c.json, "Sample");
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, c.message));
    EXPECT_EQ(ReadText(Main()), mainText);
    EXPECT_EQ(ReadText(Backup()), backupText);
    EXPECT_FALSE(fs::exists(Temp()));
  }
}

TEST_F(SaveDataServiceTest, TypedCheckRefusesTextOfAnotherShape) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  ASSERT_TRUE(
      save_.SaveData(std::string(R"({"Count":"three"})"), "Sample"));  // any JSON passes the text check
  // The validator is handed the path of the temporary file, as the logged name shows. Loading it
  // as a Sample refuses a text that the plain JSON check above let through.
  EXPECT_FALSE(save_.SaveJsonSafely(R"({"Count":"three"})", "Sample", [&](const std::string& path) {
    Sample probe;
    return save_.TryLoadFromPath(path, false, probe);
  }));
  EXPECT_TRUE(log_.Contains("Failed to load save file '" + Temp() + "'. Count: expected integer"));
}

TEST_F(SaveDataServiceTest, BadMainIsRepairedFromBackup) {
  struct Case {
    const char* name;
    const char* mainText;  // null: no main file
    // A missing or blank file is passed over without a load failure in the log; a file with
    // content that does not parse, or does not fit the record, is reported by path.
    bool logsLoadFailure;
  };
  const std::vector<Case> cases = {
      {"missing", nullptr, false},
      {"blank", "  \n", false},
      {"broken", "{\"Count\":", true},
      {"wrong shape", R"({"Count":"many"})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
    ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));  // backup: kFirst
    if (c.mainText) {
      WriteText(Main(), c.mainText);
    } else {
      fs::remove(Main());
    }
    EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);
    // The same message comes at info level on a first launch, where there is no save yet. Here a
    // save was lost, so it must be a warning.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Main save 'Sample' is missing or corrupted. Trying backup."));
    EXPECT_EQ(log_.Contains("Failed to load save file '" + Main() + "'."), c.logsLoadFailure);
    EXPECT_FALSE(log_.Contains("Both main"));
    // The repair copies the text of the backup as it stands, so the two files match exactly.
    EXPECT_EQ(ReadText(Main()), ReadText(Backup()));

    // The repaired main is good, so the next save keeps it as the backup.
    ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
    Sample backup;
    ASSERT_TRUE(save_.TryLoadFromPath(Backup(), false, backup));
    EXPECT_EQ(backup, kFirst);
  }
}

// Before the third save the backup holds kFirst and the main file is garbage. Keeping the main
// file as usual would destroy the only good older copy, so the save must leave the backup alone.
TEST_F(SaveDataServiceTest, BadMainIsNotKeptAsBackup) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  ASSERT_TRUE(save_.SaveData(kSecond, "Sample"));
  WriteText(Main(), "garbage");
  ASSERT_TRUE(save_.SaveData(Sample{3, "third"}, "Sample"));
  Sample backup;
  ASSERT_TRUE(save_.TryLoadFromPath(Backup(), false, backup));
  EXPECT_EQ(backup, kFirst);
}

// After a single save there is no backup, and the text written here is not JSON. A load of a good
// main file replaces such a backup, while a good older one is left as it is.
TEST_F(SaveDataServiceTest, GoodMainRefreshesBackupOnLoad) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  WriteText(Backup(), "stale");
  EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);
  EXPECT_EQ(ReadText(Backup()), ReadText(Main()));
  EXPECT_FALSE(log_.Contains("Trying backup"));
}

TEST_F(SaveDataServiceTest, BothBadYieldsNothing) {
  WriteText(Main(), "{");
  WriteText(Backup(), "");
  EXPECT_FALSE(save_.LoadData<Sample>("Sample"));
  EXPECT_TRUE(log_.Contains("Both main and backup save 'Sample' are missing or corrupted. Skipping."));
  // With no good copy to repair from, the load leaves the bad main file untouched.
  EXPECT_EQ(ReadText(Main()), "{");
}

// A temporary file belongs to a save that did not finish. Even when it holds a complete and newer
// record, a load must not use it, nor remove it.
TEST_F(SaveDataServiceTest, LeftoverTempFileIsIgnoredThenOverwritten) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  WriteText(Temp(), serial::ToJson(kSecond));
  // This load also makes the backup that the next part relies on, since only one save has been
  // made so far.
  EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);
  EXPECT_EQ(ReadText(Temp()), serial::ToJson(kSecond));

  WriteText(Temp(), "half a rec");
  WriteText(Main(), "");
  EXPECT_EQ(save_.LoadData<Sample>("Sample"), kFirst);  // from the backup, never from the temp file

  const Sample third{3, "third"};
  ASSERT_TRUE(save_.SaveData(third, "Sample"));
  EXPECT_FALSE(fs::exists(Temp()));
  EXPECT_EQ(LoadFresh(), third);
}

// A save stopped after any step, as by a crash, leaves a loadable file with the last good record:
// the old one until the rename, the new one from then on.
TEST_F(SaveDataServiceTest, InterruptedSaveLeavesLastGoodRecord) {
  // In the order a save goes through them. A step added to the service needs a place here to be
  // covered.
  const SaveStep steps[] = {SaveStep::TempWritten,  SaveStep::Validated,     SaveStep::BackupLinked,
                            SaveStep::BackupCopied, SaveStep::BeforeReplace, SaveStep::Replaced};
  for (const bool durable : {false, true}) {
    for (const SaveStep stopAt : steps) {
      SCOPED_TRACE(::testing::Message() << "durable " << durable << ", step " << static_cast<int>(stopAt));
      fs::remove(Main());
      fs::remove(Backup());
      fs::remove(Temp());
      // The hook of the previous pass is still set and would stop the preparing saves too.
      save_.SetStepHook(nullptr);
      ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
      ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));  // main and backup both hold kFirst

      save_.SetDurable(durable);
      // The hook is asked after each step: true lets the save go on, false abandons it there with
      // the files as they are.
      save_.SetStepHook([stopAt](SaveStep step) { return step != stopAt; });
      // The save reports failure even when stopped after the rename, although the new record is by
      // then on disk.
      EXPECT_FALSE(save_.SaveData(kSecond, "Sample"));
      save_.SetDurable(false);

      // The rename is the moment of change. Of the six steps only Replaced comes after it, so only
      // there is kSecond expected.
      const Sample expected = stopAt == SaveStep::Replaced ? kSecond : kFirst;
      Sample main, backup;
      EXPECT_TRUE(save_.TryLoadFromPath(Main(), false, main));
      EXPECT_EQ(main, expected);
      ASSERT_TRUE(save_.TryLoadFromPath(Backup(), false, backup));
      EXPECT_EQ(backup, kFirst);
      // Comes after the checks of the single files, because this load may change them.
      EXPECT_EQ(LoadFresh(), expected);

      save_.SetStepHook(nullptr);
      // What the stopped save left behind must not get in the way of the next one, which reuses
      // the temporary name and clears it.
      const Sample next{4, "after the crash"};
      ASSERT_TRUE(save_.SaveData(next, "Sample"));
      EXPECT_FALSE(fs::exists(Temp()));
      EXPECT_EQ(LoadFresh(), next);
    }
  }
}

// Saves made together and stopped after any step, as by a crash: the next service on the folder
// finds all of them or none, and no note is left behind.
TEST_F(SaveDataServiceTest, SavesMadeTogetherTakeEffectAllOrNone) {
  // The scope ends when the lambda returns, so the three saves form one group. The last record for
  // First is the same as the one for Second, and equal files afterwards mean the group was not
  // split.
  const auto both = [this](const Sample& first, const Sample& second) {
    SaveDataService::TogetherScope together(save_);
    save_.SaveData(first, "First");
    save_.SaveData(second, "Second");
    save_.SaveData(second, "First");  // a key saved twice is replaced once, with its last record
  };
  ASSERT_TRUE(save_.SaveData(kFirst, "First"));
  ASSERT_TRUE(save_.SaveData(kFirst, "Second"));
  int steps = 0;
  // A rehearsal that stops nothing and only counts how often the hook is called, so the loop below
  // covers every step without a fixed number. The comma expression counts and then returns true.
  save_.SetStepHook([&](SaveStep) { return ++steps, true; });
  both(kFirst, kFirst);
  save_.SetStepHook(nullptr);
  bool sawAll = false, sawNone = false;
  // Stops at step 1, then step 2, and so on. The extra round, steps + 1, is never stopped and must
  // show the new records.
  for (int crashAt = 1; crashAt <= steps + 1; ++crashAt) {
    SCOPED_TRACE(crashAt);
    ASSERT_TRUE(save_.SaveData(kFirst, "First"));
    ASSERT_TRUE(save_.SaveData(kFirst, "Second"));
    int step = 0;
    // Once the count reaches crashAt it only grows, so every later call also gets false, as if the
    // process had ended there.
    save_.SetStepHook([&](SaveStep) { return ++step < crashAt; });
    both(kSecond, kSecond);
    save_.SetStepHook(nullptr);
    SaveDataService next(folder_, nullptr);
    const std::optional<Sample> first = next.LoadData<Sample>("First");
    const std::optional<Sample> second = next.LoadData<Sample>("Second");
    ASSERT_TRUE(first && second);
    // Before the group both keys hold kFirst, after it both hold kSecond. One of each would be a
    // half-applied group.
    EXPECT_EQ(*first, *second);
    sawAll |= *first == kSecond;
    sawNone |= *first == kFirst;
    // The note that ties the group together is a file under this key. Once the next service has
    // loaded, it must be gone, or a later run could act on it again.
    EXPECT_FALSE(fs::exists(Main("SaveTogether")));
  }
  // Without these two checks the loop could pass while stopping only before, or only after, the
  // point where the group takes effect.
  EXPECT_TRUE(sawAll);
  EXPECT_TRUE(sawNone);
}

// The service does not create a missing folder; a save there returns false and logs a warning. In
// the second row a plain file stands where a folder is needed, so that path cannot exist at all.
TEST_F(SaveDataServiceTest, UnwritableFolderFailsWithoutThrowing) {
  WriteText(folder_ + "/plainfile", "x");
  struct Case {
    const char* name;
    std::string folder;
  };
  const std::vector<Case> cases = {
      {"missing folder", folder_ + "/missing"},
      {"folder under a file", folder_ + "/plainfile/saves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    SaveDataService save(c.folder, nullptr);
    EXPECT_FALSE(save.SaveData(kFirst, "Sample"));
    EXPECT_FALSE(save.SaveData(std::string("{}"), "Text"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Failed to save 'Sample'. Can't create '"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Failed to save 'Text'."));
    EXPECT_FALSE(save.LoadData<Sample>("Sample"));
  }
}

TEST_F(SaveDataServiceTest, FailedReplaceKeepsFilesAndRemovesTemp) {
  ASSERT_TRUE(save_.SaveData(kFirst, "Sample"));
  fs::remove(Main());
  // A file cannot be renamed over a folder, so the save gets as far as its last move and fails
  // there. The child also keeps the folder from being removed as an empty one.
  fs::create_directories(Main() + "/blocked");  // the main name is taken by a folder
  EXPECT_FALSE(save_.SaveData(kSecond, "Sample"));
  EXPECT_TRUE(log_.Contains("Failed to save 'Sample'. Can't rename '"));
  EXPECT_FALSE(fs::exists(Temp()));
  EXPECT_TRUE(fs::is_directory(Main()));
}

// A missing source is normal and leaves no log line. A copy or a deletion that fails is logged as
// a warning and does not throw.
TEST_F(SaveDataServiceTest, FileStepsLogAndGoOn) {
  save_.CopyFileIfExists(folder_ + "/none.json", folder_ + "/copy.json");
  EXPECT_FALSE(fs::exists(folder_ + "/copy.json"));
  EXPECT_TRUE(log_.Lines().empty());

  WriteText(folder_ + "/source.json", "{}");
  save_.CopyFileIfExists(folder_ + "/source.json", folder_ + "/no/such/folder.json");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Failed to copy save file from '" + folder_ +
                                                           "/source.json' to '" + folder_ +
                                                           "/no/such/folder.json'. "));

  save_.DeleteFileIfExists(folder_ + "/none.json");
  // The child makes the deletion fail, since a folder with something in it is not removed by a
  // plain delete.
  fs::create_directories(folder_ + "/full/child");
  save_.DeleteFileIfExists(folder_ + "/full");
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Warning, "Failed to delete save file '" + folder_ + "/full'. "));
}

TEST_F(SaveDataServiceTest, TextCheck) {
  struct Case {
    const char* text;  // null: no file
    bool valid;
    // Blank text is invalid but not worth a log line, while broken text and a missing file are
    // both reported.
    bool logs;
  };
  // A bare number or a quoted text is a complete JSON document, so the check accepts it; it does
  // not look for an object.
  const Case cases[] = {
      {R"({"a":[1,2]})", true, false}, {"42", true, false}, {"\"text\"", true, false}, {"", false, false},
      {" \r\n", false, false},         {"{", false, true},  {"[1,]", false, true},     {nullptr, false, true},
  };
  const std::string path = folder_ + "/check.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    log_.Clear();
    fs::remove(path);
    if (c.text) WriteText(path, c.text);
    EXPECT_EQ(SaveDataService::IsValidJsonText(path), c.valid);
    EXPECT_EQ(log_.Contains("Invalid json file '" + path + "'. "), c.logs);
  }
}

TEST_F(SaveDataServiceTest, StructuredSerializerLeavesOutDefaultsAndKeepsKinds) {
  // Ties the derived type to the name written as $type. Saving an IncomeEntry through a pointer to
  // Entry depends on it.
  save_.CustomSerializer().Register<savetest::IncomeEntry, savetest::Entry>("IncomeEntry");

  savetest::Journal empty;
  // Members that are zero, false or empty are left out, whatever default the record declares. A
  // stored 0 is therefore lost: Version goes in as 0, the file is {}, and 7 comes back.
  empty.Version = 0;
  empty.Enabled = false;
  ASSERT_TRUE(save_.SaveData(empty, "Journal", true));
  EXPECT_EQ(ReadText(Main("Journal")), "{}");
  const auto back = save_.LoadData<savetest::Journal>("Journal", true);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Version, 7);  // the record's own defaults come back for members left out
  EXPECT_TRUE(back->Enabled);
  EXPECT_TRUE(back->Records.empty());

  savetest::Journal full;
  auto income = std::make_shared<savetest::IncomeEntry>();
  income->Amount = 12.5;
  income->Source = 3;
  // The second element is of the declared type and has an Amount of 0, so it needs no $type and is
  // written as {}.
  full.Records = {income, std::make_shared<savetest::Entry>()};
  ASSERT_TRUE(save_.SaveData(full, "Journal", true));
  EXPECT_EQ(
      ReadText(Main("Journal")),
      R"({"Version":7,"Enabled":true,"Records":[{"$type":"IncomeEntry","Amount":12.5,"Source":3},{}]})");
  const auto kinds = save_.LoadData<savetest::Journal>("Journal", true);
  ASSERT_TRUE(kinds && kinds->Records.size() == 2);
  // Checks the real type of the loaded object. Had only the base been rebuilt, Amount would be
  // right but Source lost.
  const auto* loaded = dynamic_cast<const savetest::IncomeEntry*>(kinds->Records[0].get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Source, 3);
  EXPECT_EQ(loaded->Amount, 12.5);
}

TEST_F(SaveDataServiceTest, RecordTheWriterCannotStoreIsNotSaved) {
  savetest::Journal journal;
  // This test's service has no registration for the derived type, so the structured serializer
  // refuses it. The plain one refuses any record with pointers, with its own message.
  journal.Records = {std::make_shared<savetest::IncomeEntry>()};
  EXPECT_FALSE(save_.SaveData(journal, "Journal", true));
  EXPECT_TRUE(log_.Contains("Failed to save 'Journal'. "));
  EXPECT_FALSE(save_.SaveData(journal, "Journal", false));  // the plain writer stores no pointers
  EXPECT_TRUE(log_.Contains("Failed to save 'Journal'. The record needs the structured serializer."));
  EXPECT_FALSE(fs::exists(Main("Journal")));
}

TEST_F(SaveDataServiceTest, TrophyQueriesReadTheFileUntilSaved) {
  // Asked while there is no file. This answer must not be remembered, or the queries after the
  // other service's save would still say no.
  EXPECT_FALSE(save_.IsTrophyReached(TrophyType::BuyCar));
  EXPECT_FALSE(save_.LoadTrophiesListWrapper());

  // Another writer (an earlier run) saves the file; the next query still looks for it.
  SaveDataService other(folder_, nullptr);
  // LevelUp is not reached and is left out of the file, so three states give two saved entries, in
  // the order given.
  const Services::TrophyState states[] = {
      {TrophyType::LevelUp, false, ""},
      {TrophyType::BuyCar, true, "02.03.2026"},
      {TrophyType::OpenBank, true, "03.03.2026"},
  };
  ASSERT_TRUE(other.SaveTrophiesData(states));
  EXPECT_TRUE(save_.IsTrophyReached(TrophyType::BuyCar));
  EXPECT_FALSE(save_.IsTrophyReached(TrophyType::LevelUp));

  const auto wrapper = save_.LoadTrophiesListWrapper();
  ASSERT_TRUE(wrapper);
  ASSERT_EQ(wrapper->Trophies.size(), 2u);
  EXPECT_EQ(wrapper->Trophies[0].Id, static_cast<int>(TrophyType::BuyCar));
  EXPECT_EQ(wrapper->Trophies[0].AchievementDate, "02.03.2026");
  EXPECT_TRUE(wrapper->Trophies[0].IsReached);
  EXPECT_EQ(wrapper->Trophies[1].Id, static_cast<int>(TrophyType::OpenBank));
  // The trophy file is written in the indented form, unlike the one-line records of the other
  // tests; the newline check confirms it.
  EXPECT_EQ(ReadText(Main("TrophiesData")), serial::ToJson(*wrapper, true));
  EXPECT_NE(ReadText(Main("TrophiesData")).find('\n'), std::string::npos);
}

TEST_F(SaveDataServiceTest, TrophyCacheFollowsSavesAndListedEntries) {
  WriteText(Main("TrophiesData"),
            R"({"Trophies":[{"Id":9,"AchievementDate":"","IsReached":false},{"Id":12,"IsReached":true}]})");
  // An entry counts by being in the list, which fits the writer above: it leaves unreached
  // trophies out.
  EXPECT_TRUE(save_.IsTrophyReached(TrophyType::BuyCar));  // listed, whatever its flag
  EXPECT_TRUE(save_.IsTrophyReached(TrophyType::OpenBank));

  // Once known, the cache is not refilled from the file; a save replaces it.
  WriteText(Main("TrophiesData"), R"({"Trophies":[]})");
  EXPECT_TRUE(save_.IsTrophyReached(TrophyType::BuyCar));
  // The new list takes the place of the old one and is not merged with it, so BuyCar is no longer
  // reached after this save.
  const Services::TrophyState states[] = {{TrophyType::BuyNFT, true, "01.01.2026"}};
  ASSERT_TRUE(save_.SaveTrophiesData(states));
  EXPECT_FALSE(save_.IsTrophyReached(TrophyType::BuyCar));
  EXPECT_TRUE(save_.IsTrophyReached(TrophyType::BuyNFT));
}

}  // namespace
