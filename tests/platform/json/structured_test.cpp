/*
 * Checks a serializer that leaves default values out of the text and stores the concrete class
 * behind a base pointer in a "$type" tag. MakeSerializer registers the derived kinds first,
 * because both reading and writing need them; the last test shows what an empty serializer does
 * instead. MixedBank supplies the shared sample, which holds base pointers in a list, a unique_ptr
 * and a map. Written texts are compared whole, which fixes member order and the form of numbers
 * and dates, while failed reads are judged by the exact path and reason they report.
 */
#include "platform/json/structured.h"

#include <gtest/gtest.h>

#include "tests/platform/json/records.h"

namespace {

using game::records::Rank;
using game::records::Settings;
using game::records::Trophy;
using namespace Services::PiggyBank;
using Services::Notes::Board;
using Services::Notes::Note;
using Services::Notes::PinnedNote;

// These tags are part of the saved format: the expected texts contain them whole, including the
// part after the comma.
constexpr const char* kCompany = "Services.PiggyBank.CompanyIncomeRecord, Gildmoor";
constexpr const char* kBonus = "Services.PiggyBank.BonusIncomeRecord, Gildmoor";
constexpr const char* kSpending = "Services.PiggyBank.SpendingRecord, Gildmoor";
constexpr const char* kPinned = "Services.Notes.PinnedNote, Gildmoor";

serial::StructuredSerializer MakeSerializer() {
  serial::StructuredSerializer s;
  // The grandchild first: registrations compose in any order.
  s.Register<BonusIncomeRecord, CompanyIncomeRecord>(kBonus);
  // Completes the chain for the grandchild: BonusIncomeRecord is registered only under
  // CompanyIncomeRecord, but MixedBank holds it through a PiggyBankRecord pointer, so both steps
  // have to be followed.
  s.Register<CompanyIncomeRecord, PiggyBankRecord>(kCompany);
  s.Register<SpendingRecord, PiggyBankRecord>(kSpending);
  s.Register<PinnedNote, Note>(kPinned);
  return s;
}

TEST(StructuredJson, LeavesOutDefaultsButAlwaysWritesNestedRecords) {
  const auto s = MakeSerializer();
  // Best is held by value and keeps its braces with nothing inside, while the unset Limit and
  // Featured and the empty Days and Counts vanish.
  EXPECT_EQ(s.Serialize(Settings{}, false), R"({"Best":{}})");

  Settings set;
  set.Sound = true;
  set.Volume = -3;
  set.Seed = 7;
  set.Rate = 0.25;
  // Has to be written with float precision: the same value widened to double would print as
  // 0.10000000149011612.
  set.Scale = 0.1f;
  set.Tier = Rank::Gold;
  set.Title = "x";
  set.Since = base::DateTime::FromCivil(2024, 3, 5, 7, 8, 9);
  // From here to Counts, being present is what matters, not the value. A Limit set to 0 is written
  // though a Volume of 0 would not be, and a pointer to a default Trophy becomes {}.
  set.Limit = 0;
  set.Featured = std::make_shared<Trophy>();
  set.Days = {0};
  set.Counts = {{"a", 0}};
  set.Best.Id = 4;
  EXPECT_EQ(s.Serialize(set, false),
            R"({"Sound":true,"Volume":-3,"Seed":7,"Rate":0.25,"Scale":0.1,"Tier":3,"Title":"x",)"
            R"("Since":"2024-03-05T07:08:09Z","Limit":0,"Featured":{},"Days":[0],"Counts":{"a":0},)"
            R"("Best":{"Id":4}})");

  // Reads the indented form, so the round trip covers that layout as well as the compact one
  // compared above.
  const auto back = s.Deserialize<Settings>(s.Serialize(set, true));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Since, set.Since);
  EXPECT_EQ(back->Limit, 0);
  // The text held only {} for Featured, which must come back as an object and not as a null
  // pointer.
  ASSERT_TRUE(back->Featured);
  EXPECT_EQ(back->Counts, set.Counts);
  EXPECT_EQ(back->Best, set.Best);
  EXPECT_EQ(back->Scale, 0.1f);
}

TEST(StructuredJson, IndentsByTwoSpaces) {
  const auto s = MakeSerializer();
  // The empty Title and Rank::None are defaults and drop out, leaving one member to show the
  // indentation.
  Trophy t{1, "", Rank::None};
  EXPECT_EQ(s.Serialize(t, true), "{\n  \"Id\": 1\n}");
}

TEST(StructuredJson, AbsentMembersKeepInitializersAndNullClearsOptionals) {
  const auto s = MakeSerializer();
  // For the plain string Name, null acts like an absent member and "player" stays. The unknown key
  // is skipped together with everything nested in it.
  const auto p = s.Deserialize<game::records::Profile>(R"({"Level":4,"Unknown":{"deep":[1]},"Name":null})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Name, "player");
  EXPECT_EQ(p->Level, 4);
  EXPECT_EQ(p->Speed, 1.5f);

  Settings set;
  // Set beforehand so that the null is seen to clear it; an optional that was already empty would
  // prove nothing.
  set.Limit = 3;
  ASSERT_TRUE(s.Deserialize(R"({"Limit":null,"Featured":null})", set));
  EXPECT_FALSE(set.Limit);
  EXPECT_FALSE(set.Featured);
}

Bank MixedBank() {
  Bank bank;
  auto company = std::make_shared<CompanyIncomeRecord>();
  company->Amount = 10;
  company->Company = "Mill";
  auto bonus = std::make_shared<BonusIncomeRecord>();
  bonus->Company = "Bakery";
  bonus->Bonus = 1.5f;
  // The half second is written as .500000, six digits, whereas the whole-second date in the
  // Settings test has no fraction at all.
  bonus->Time = base::DateTime::FromCivil(2023, 12, 31, 23, 59, 59, 500000);
  auto spending = std::make_shared<SpendingRecord>();
  spending->Items = {"oven"};
  // The null has to keep its place as the third element, or the spending record would move from
  // index 3 to 2.
  bank.Records = {company, bonus, nullptr, spending};
  auto last = std::make_unique<BonusIncomeRecord>();
  last->Level = 2;
  bank.Last = std::move(last);
  // This is the same object as Records[0]. The text has no way to refer back to it, so it is
  // written out in full in both places.
  bank.ByCompany = {{"Mill", company}};
  return bank;
}

TEST(StructuredJson, TypeTagsRoundTripAListOfBasePointers) {
  const auto s = MakeSerializer();
  const std::string text = s.Serialize(MixedBank(), false);
  // The tag comes first, then the members of the base before those of the derived class, as in
  // Amount before Company. Whole doubles keep a decimal point, so 10 becomes 10.0, and defaults
  // such as the company's Level are missing.
  EXPECT_EQ(text, std::string(R"({"Records":[{"$type":")") + kCompany +
                      R"(","Amount":10.0,"Company":"Mill"},)" + R"({"$type":")" + kBonus +
                      R"(","Time":"2023-12-31T23:59:59.500000Z","Company":"Bakery","Bonus":1.5},)" +
                      R"(null,{"$type":")" + kSpending + R"(","Items":["oven"]}],"Last":{"$type":")" +
                      kBonus + R"(","Level":2},"ByCompany":{"Mill":{"$type":")" + kCompany +
                      R"(","Amount":10.0,"Company":"Mill"}}})");

  Bank bank;
  std::string error;
  ASSERT_TRUE(s.Deserialize(text, bank, &error)) << error;
  ASSERT_EQ(bank.Records.size(), 4u);
  const auto* company = dynamic_cast<const CompanyIncomeRecord*>(bank.Records[0].get());
  const auto* bonus = dynamic_cast<const BonusIncomeRecord*>(bank.Records[1].get());
  const auto* spending = dynamic_cast<const SpendingRecord*>(bank.Records[3].get());
  // Stops the test here if a cast failed, since the lines below dereference all three pointers.
  ASSERT_TRUE(company && bonus && spending);
  EXPECT_EQ(company->Kind(), 1);
  EXPECT_EQ(company->Amount, 10);
  EXPECT_EQ(bonus->Company, "Bakery");
  EXPECT_EQ(bonus->Bonus, 1.5f);
  EXPECT_EQ(bonus->Time, base::DateTime::FromCivil(2023, 12, 31, 23, 59, 59, 500000));
  EXPECT_FALSE(bank.Records[2]);
  EXPECT_EQ(spending->Items, std::vector<std::string>{"oven"});
  ASSERT_TRUE(bank.Last);
  EXPECT_EQ(bank.Last->Kind(), 2);
  // Writing the restored bank again catches losses in members that are not checked one by one,
  // such as ByCompany.
  EXPECT_EQ(s.Serialize(bank, false), text);
}

TEST(StructuredJson, TypeTagIsAcceptedAnywhereAndAConcreteBaseNeedsNone) {
  const auto s = MakeSerializer();
  Board board;
  // In the second note the tag follows Order, a member that Note doesn't have, so the class must
  // be known before the members can be filled.
  ASSERT_TRUE(s.Deserialize(std::string(R"({"Notes":[{"Text":"a"},{"Order":2,"$type":")") + kPinned + "\"}]}",
                            board));
  ASSERT_EQ(board.Notes.size(), 2u);
  // Compares the exact class; a dynamic_cast to Note would also succeed for a PinnedNote.
  EXPECT_EQ(typeid(*board.Notes[0]), typeid(Note));
  EXPECT_EQ(board.Notes[0]->Text, "a");
  const auto* pinned = dynamic_cast<const PinnedNote*>(board.Notes[1].get());
  ASSERT_TRUE(pinned);
  EXPECT_EQ(pinned->Order, 2);
  // The declared class itself is written without a tag.
  EXPECT_EQ(s.Serialize(board, false),
            std::string(R"({"Notes":[{"Text":"a"},{"$type":")") + kPinned + R"(","Order":2}]})");
}

TEST(StructuredJson, RejectsKindsItWasNotToldAbout) {
  const auto s = MakeSerializer();
  // A tag must be registered and also fit the declared base: kPinned is known, but only as a kind
  // of Note. In the third case ByCompany is valid, yet the untagged Last still fails the whole
  // read.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {R"({"Records":[{"$type":"Services.PiggyBank.Forged, Gildmoor"}]})",
       R"(Records[0].$type: unknown kind "Services.PiggyBank.Forged, Gildmoor")"},
      {std::string(R"({"Records":[{"$type":")") + kPinned + "\"}]}",
       std::string("Records[0].$type: \"") + kPinned +
           "\" is not a kind of Services::PiggyBank::PiggyBankRecord"},
      {std::string(R"({"ByCompany":{"x":{"$type":")") + kSpending + "\"}},\"Last\":{\"Amount\":1}}",
       "Last: missing $type for abstract Services::PiggyBank::PiggyBankRecord"},
      {R"({"Records":[{"Amount":1}]})",
       "Records[0]: missing $type for abstract Services::PiggyBank::PiggyBankRecord"},
      {R"({"Records":[{"$type":7}]})", "Records[0].$type: expected string"},
      {R"({"Records":[7]})", "Records[0]: expected object"},
      {std::string(R"({"Records":[{"$type":")") + kBonus + R"(","Bonus":"big"}]})",
       "Records[0].Bonus: expected number"},
      {std::string(R"({"Records":[{"$type":")") + kBonus + R"(","Time":"yesterday"}]})",
       R"(Records[0].Time: bad ISO 8601 date "yesterday")"},
      {std::string(R"({"Records":[{"$type":")") + kBonus + R"(","Time":5}]})",
       "Records[0].Time: expected ISO 8601 date text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts out filled to show that a failed read leaves the old list alone. No case holds more
    // than one record, so a size of 4 can only be the original list.
    Bank bank = MixedBank();
    std::string error;
    EXPECT_FALSE(s.Deserialize(c.text, bank, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bank.Records.size(), 4u);
  }
}

TEST(StructuredJson, AnUnrelatedSerializerKnowsNoKinds) {
  const serial::StructuredSerializer bare;
  const std::string text = MakeSerializer().Serialize(MixedBank(), false);
  std::string error;
  EXPECT_FALSE(bare.Deserialize<Bank>(text, &error));
  // Reading stops at the first tag it can't resolve, so the later records add nothing to the
  // message.
  EXPECT_EQ(error, std::string("Records[0].$type: unknown kind \"") + kCompany + "\"");
  // Writing fails too, with an empty text and a reason, instead of saving the record without its
  // tag. The message uses C++ class names because this serializer has no tag to quote.
  EXPECT_EQ(bare.Serialize(MixedBank(), false, &error), "");
  EXPECT_EQ(error,
            "Records[0]: Services::PiggyBank::CompanyIncomeRecord is not registered as a kind of "
            "Services::PiggyBank::PiggyBankRecord");
}

}  // namespace
