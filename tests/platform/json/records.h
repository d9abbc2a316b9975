#pragma once
// Records the JSON tests share, spread over namespaces as game code spreads them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace game::records {

enum class Rank : int32_t { None = 0, Bronze = 1, Gold = 3 };

struct Trophy {
  int32_t Id = 0;
  std::string Title;
  Rank Level = Rank::None;
  bool operator==(const Trophy&) const = default;
};
SERIAL_RECORD(Trophy, Id, Title, Level)

struct Profile {
  std::string Name = "player";
  bool Tutorial = true;
  int32_t Level = 1;
  int64_t Coins = 0;
  uint32_t Gems = 0;
  float Speed = 1.5f;
  double Balance = 0;
  base::DateTime LastSeen;
  Trophy Best;
  std::vector<Trophy> Trophies;
  std::vector<int32_t> Days;
  std::map<std::string, double> Prices;
  bool operator==(const Profile&) const = default;
};
SERIAL_RECORD(Profile, Name, Tutorial, Level, Coins, Gems, Speed, Balance, LastSeen, Best, Trophies, Days,
              Prices)

}  // namespace game::records

namespace game::wide {

// More fields than most records, and a derived record whose base lives in another namespace.
struct Wide {
  int32_t F01 = 1, F02 = 2, F03 = 3, F04 = 4, F05 = 5, F06 = 6, F07 = 7, F08 = 8, F09 = 9, F10 = 10;
  int32_t F11 = 11, F12 = 12, F13 = 13, F14 = 14, F15 = 15, F16 = 16, F17 = 17, F18 = 18, F19 = 19;
  int32_t F20 = 20, F21 = 21, F22 = 22, F23 = 23, F24 = 24, F25 = 25, F26 = 26;
  bool operator==(const Wide&) const = default;
};
SERIAL_RECORD(Wide, F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, F12, F13, F14, F15, F16, F17, F18,
              F19, F20, F21, F22, F23, F24, F25, F26)

struct Ranked : records::Trophy {
  double Score = 0;
  std::vector<records::Trophy> Extra;
  bool operator==(const Ranked&) const = default;
};
SERIAL_DERIVED_RECORD(Ranked, records::Trophy, Score, Extra)

// A record that holds itself: the readers recurse as deep as the text does.
struct Node {
  std::vector<Node> Children;
};
SERIAL_RECORD(Node, Children)

}  // namespace game::wide

namespace Services::PiggyBank {

// An abstract root with a child, a grandchild and a second child.
struct PiggyBankRecord {
  virtual ~PiggyBankRecord() = default;
  virtual int Kind() const = 0;
  double Amount = 0;
  base::DateTime Time;
};
SERIAL_RECORD(PiggyBankRecord, Amount, Time)

struct CompanyIncomeRecord : PiggyBankRecord {
  int Kind() const override { return 1; }
  std::string Company;
  int32_t Level = 0;
};
SERIAL_DERIVED_RECORD(CompanyIncomeRecord, PiggyBankRecord, Company, Level)

struct BonusIncomeRecord : CompanyIncomeRecord {
  int Kind() const override { return 2; }
  float Bonus = 0;
};
SERIAL_DERIVED_RECORD(BonusIncomeRecord, CompanyIncomeRecord, Bonus)

struct SpendingRecord : PiggyBankRecord {
  int Kind() const override { return 3; }
  std::vector<std::string> Items;
};
SERIAL_DERIVED_RECORD(SpendingRecord, PiggyBankRecord, Items)

struct Bank {
  std::vector<std::shared_ptr<PiggyBankRecord>> Records;
  std::unique_ptr<PiggyBankRecord> Last;
  std::map<std::string, std::shared_ptr<PiggyBankRecord>> ByCompany;
};
SERIAL_RECORD(Bank, Records, Last, ByCompany)

}  // namespace Services::PiggyBank

namespace Services::Notes {

// A concrete polymorphic base: an object without "$type" is the base itself.
struct Note {
  virtual ~Note() = default;
  std::string Text;
};
SERIAL_RECORD(Note, Text)

struct PinnedNote : Note {
  int32_t Order = 0;
};
SERIAL_DERIVED_RECORD(PinnedNote, Note, Order)

struct Board {
  std::vector<std::shared_ptr<Note>> Notes;
};
SERIAL_RECORD(Board, Notes)

}  // namespace Services::Notes

namespace game::records {

// Every kind of member the structured serializer may leave out.
struct Settings {
  bool Sound = false;
  int32_t Volume = 0;
  uint32_t Seed = 0;
  double Rate = 0;
  float Scale = 0;
  Rank Tier = Rank::None;
  std::string Title;
  base::DateTime Since;
  std::optional<int32_t> Limit;
  std::shared_ptr<Trophy> Featured;
  std::vector<int32_t> Days;
  std::map<std::string, int32_t> Counts;
  Trophy Best;
};
SERIAL_RECORD(Settings, Sound, Volume, Seed, Rate, Scale, Tier, Title, Since, Limit, Featured, Days, Counts,
              Best)

}  // namespace game::records
