// The portfolio's businesses through the real main scene: buying, ids, restore, the files it
// keeps and what it does with files it cannot use.
#include <algorithm>
#include <set>
#include <tuple>

#include "companies/catalog/business_info_screen.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_records.h"
#include "companies/store_fabric_salon/store_fabric_salon_screen.h"
#include "core/signals/quest_events.h"
#include "platform/json/plain.h"
#include "platform/ui/text.h"
#include "tests/companies/portfolio/portfolio_fixture.h"

namespace portfoliotest {
namespace {

using Companies::MyStoreFabricSalonCompany;

// The name is spelled differently from the list inside the file, whose key is
// StoreFabricSalonData. Both have to stay as they are, or the tests that write the file before the
// boot would not reach the restore.
constexpr const char* kSfsFile = "StoreFabricaSalonData.json";

// A salon's figures for every kind, since the tests that use it look at ids, names and kinds and
// not at amounts.
SaveWrappers::StoreFabricSalonData Record(int id, const std::string& name, BusinessType type,
                                          int idForStars = 0) {
  SaveWrappers::StoreFabricSalonData record;
  record.BusinessData.CompanyName = name;
  record.BusinessData.CompanyID = id;
  record.BusinessData.CompanyLevel = 1;
  record.BusinessData.IncomePerHour = 30;
  record.BusinessData.BaseIncomePerHour = 30;
  record.BusinessData.Capitalization = 300;
  record.IdForStars = idForStars;
  // Stored as a plain number, which lets a test write a kind that does not exist, such as 9.
  record.BusinessType = static_cast<int>(type);
  return record;
}

// Builds the text of a whole save file. A test keeps this text and later compares it with the copy
// set aside, character by character.
std::string RecordsFile(const std::vector<SaveWrappers::StoreFabricSalonData>& records) {
  SaveWrappers::SFSListWrapper wrapper;
  wrapper.StoreFabricSalonData = records;
  return serial::ToJson(wrapper, true);
}

std::vector<std::string> Names(const std::vector<MyCompany*>& companies) {
  std::vector<std::string> names;
  for (const MyCompany* c : companies) names.push_back(c->CompanyName);
  return names;
}

// The listeners are created before the purchase, because a signal fired earlier would not reach
// them. The purchase then has to show in the list, on the screen, in the signals and on disk.
TEST_F(PortfolioTest, BuyingMakesTheRowOpensTheScreenAndReportsThePurchase) {
  ASSERT_TRUE(h.BootToMain());
  SignalLog<SignalArgs<TrophyType>> trophies(SignalNames::REACH_ACHIEVEMENT);
  SignalLog<Quests::QuestActionArgs> quests(SignalNames::QUEST_ACTION_COMPLETED);
  SignalCount incomeUpdates(SignalNames::UPDATE_BUSINESS_INCOME);

  MyCompany* salon = Buy(BusinessType::Salon, "Hair Haven");
  ASSERT_NE(salon, nullptr);
  EXPECT_EQ(salon->CompanyID, 1);
  EXPECT_EQ(salon->CompanyName, "Hair Haven");
  // The new row is the last child, so the list shows businesses in the order of purchase.
  EXPECT_EQ(portfolio()._parentObject->children().back().get(), &salon->gameObject());
  EXPECT_EQ(portfolio().NumberOfBusinesses(), 1);
  EXPECT_GE(incomeUpdates.count, 1);

  auto& screen = *h.FindObjectOfType<Screens::StoreFabricSalonScreen>();
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_EQ(screen.CurrentCompany(), salon);
  EXPECT_EQ(h.FindObjectOfType<Screens::BusinessInfoScreen>()->CurrentCompany(), salon);

  const auto fired = [&](TrophyType t) {
    // A first purchase reaches more than one achievement, so the log is searched and its order
    // does not matter.
    return std::any_of(trophies.fired.begin(), trophies.fired.end(),
                       [t](const auto& a) { return a.Value == t; });
  };
  EXPECT_TRUE(fired(TrophyType::OpenFirstBusiness));
  EXPECT_TRUE(fired(TrophyType::OpenSalon));
  ASSERT_EQ(quests.fired.size(), 1u);
  EXPECT_EQ(quests.fired[0].Type, Quests::QuestActionType::BuyBusiness);
  EXPECT_EQ(quests.fired[0].Amount, 1);

  // Written by the purchase itself, as no pause has happened yet. The file keeps the kinds ever
  // bought as numbers, here 0 for the salon, together with the last id handed out.
  const nlohmann::json purchased = SavedJson("PurchasedBusinesses");
  EXPECT_EQ(purchased["PurchasedBusinesses"], nlohmann::json::array({0}));
  EXPECT_EQ(purchased["LastCompanyID"], 1);

  // The row opens the business's screen again once it was closed.
  screen.gameObject().SetActive(false);
  // The row can be clicked only when the tab that holds the list is open.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  ASSERT_TRUE(h.Click(salon->Button()->gameObject().Path())) << h.LastError();
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_EQ(screen.CurrentCompany(), salon);
}

// Three purchases that must fail: a configuration type unknown to the families, a store with a
// star variant 5, and no configuration at all.
TEST_F(PortfolioTest, AConfigurationNoFamilyMakesOrAStarVariantThatDoesNotExistCreatesNothing) {
  ASSERT_TRUE(h.BootToMain());
  // Derives from the base alone, so no family recognises its type.
  class UnknownConfig : public Companies::BusinessConfig {
  } unknown;
  EXPECT_EQ(Buy(&unknown, "Nobody"), nullptr);
  EXPECT_EQ(Buy(BusinessType::Store, "Five Stars", 5), nullptr);
  EXPECT_EQ(Buy(nullptr, "Null"), nullptr);
  // Gives a row that was made and then rejected the time to be destroyed before the children are
  // counted.
  h.Frames(1);
  EXPECT_EQ(portfolio()._parentObject->childCount(), 0);
  // The failed attempts used up no id, so the first real business still gets 1.
  EXPECT_EQ(Buy(BusinessType::Store, "Corner Shop")->CompanyID, 1);
}

// What counts is the number of different kinds, not of businesses: three purchases with two salons
// make two kinds and no signal, and the factory brings the third kind.
TEST_F(PortfolioTest, TheThirdKindEverOwnedAnnouncesItselfAndSecondBusinessesOfAKindDoNot) {
  ASSERT_TRUE(h.BootToMain());
  SignalCount third(SignalNames::THIRD_BUSINESS_BOUGHT);
  Buy(BusinessType::Salon, "One");
  Buy(BusinessType::Salon, "Two");
  Buy(BusinessType::Store, "Three");
  EXPECT_EQ(third.count, 0);
  EXPECT_EQ(portfolio().PurchasedBusinessTypes(),
            (std::set<BusinessType>{BusinessType::Salon, BusinessType::Store}));
  Buy(BusinessType::Factory, "Four");
  EXPECT_GE(third.count, 1);
}

// An id stays used after its business is sold. Analytics ids such as "salon_2" contain it, so
// giving it out again would mix two businesses under one name.
TEST_F(PortfolioTest, IdsAreNeverGivenTwiceAcrossSalesAndRestarts) {
  ASSERT_TRUE(h.BootToMain());
  Buy(BusinessType::Salon, "One");
  MyCompany* two = Buy(BusinessType::Salon, "Two");
  Close(two);
  // Lets the sold business's object go before the next purchase is made.
  h.Frames(1);
  MyCompany* three = Buy(BusinessType::Salon, "Three");
  EXPECT_EQ(three->CompanyID, 3);
  Close(three);
  h.Frames(1);
  // The highest id left is 1, but 3 was handed out.
  ASSERT_TRUE(h.Restart());
  // The 3 comes from the counter in the purchases file. Taken from the remaining business alone,
  // the next id would have been 2.
  EXPECT_EQ(portfolio().LastCompanyId(), 3);
  EXPECT_EQ(Buy(BusinessType::Salon, "Four")->CompanyID, 4);
}

// The rule is the larger of the saved counter and the highest restored id, plus one. With
// businesses 2 and 5, a counter of 9 gives 10, while a counter of 3 is behind the businesses and
// gives 6. Without a counter the businesses decide alone: 5 gives 6, and 4 gives 5.
TEST_F(PortfolioTest, TheNextIdFollowsTheHighestOfTheSavedCounterAndTheRestoredBusinesses) {
  struct Case {
    const char* purchased;  // "PurchasedBusinesses"; empty: no file
    std::vector<int> ids;   // the restored businesses
    int next;
  };
  const Case cases[] = {
      {R"({"PurchasedBusinesses":[0]})", {2, 5}, 6},  // a file from before the counter
      {R"({"PurchasedBusinesses":[0],"LastCompanyID":9})", {2, 5}, 10},
      {R"({"PurchasedBusinesses":[0],"LastCompanyID":3})", {2, 5}, 6},
      {"", {4}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purchased);
    testsupport::GameHarness run;
    std::vector<SaveWrappers::StoreFabricSalonData> records;
    for (int id : c.ids) records.push_back(Record(id, "Salon " + std::to_string(id), BusinessType::Salon));
    // Must be written before the boot, as the businesses are restored while the main scene starts.
    WriteFile(run.SaveFile(kSfsFile), RecordsFile(records));
    // Looks at the first character, which is the terminating zero for an empty text, and then
    // writes no file.
    if (*c.purchased) WriteFile(run.SaveFile("PurchasedBusinesses.json"), c.purchased);
    ASSERT_TRUE(run.BootToMain());
    auto& p = *run.FindObjectOfType<Companies::MyCompanies>();
    // Makes sure that the ids under test were really restored. Otherwise a wrong next id could
    // come from missing businesses.
    ASSERT_EQ(p.MyBusinessCompanies().size(), c.ids.size());
    p.Initialize(p._businessConfigsList.front().get(), "New", 0);
    EXPECT_EQ(p.MyBusinessCompanies().back()->CompanyID, c.next);
  }
}

// One business of each kind, in different states: the salon has a running upgrade, the store a
// star variant, the factory a variant and an income raised by an ad.
TEST_F(PortfolioTest, ARestartRestoresEveryBusinessAsItWas) {
  ASSERT_TRUE(h.BootToMain());
  Credit(100000);
  MyCompany* salon = Buy(BusinessType::Salon, "Hair Haven");
  Buy(BusinessType::Store, "Corner Shop", 2);
  MyCompany* factory = Buy(BusinessType::Factory, "Steel Works", 1);
  salon->StartUpgrade();
  factory->OnAdBoostIncome();
  h.Frames(1);

  using Row = std::tuple<std::string, int, int, int, BusinessType, bool, bool, float, float>;
  // Asks for the businesses anew at each call, so the same function describes them before and
  // after the restart.
  const auto rows = [this] {
    std::vector<Row> out;
    for (MyCompany* c : businesses()) {
      // -1 marks a business of another class, which has no star variant, and keeps it apart from
      // variant 0.
      auto* sfs = dynamic_cast<MyStoreFabricSalonCompany*>(c);
      out.emplace_back(c->CompanyName, c->CompanyID, c->CompanyLevel, sfs ? sfs->IdForStars : -1,
                       c->CurrentConfig->BusinessType, c->IsTimerRunning, c->IsIncomeIncreased,
                       c->IncomePerHour, c->Capitalization);
    }
    return out;
  };
  // Values, not pointers, because the restart replaces the company objects.
  const std::vector<Row> before = rows();
  const float capitalization = portfolio().TotalCapitalization;
  const float income = portfolio().TotalIncomePerHour;

  ASSERT_TRUE(h.Restart());
  // The tuples are compared exactly, the floats included, so income and capitalization must come
  // through the save file without any loss. The order of the businesses is compared as well.
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(portfolio().PurchasedBusinessTypes().size(), 3u);
  EXPECT_FLOAT_EQ(portfolio().TotalCapitalization, capitalization);
  EXPECT_FLOAT_EQ(portfolio().TotalIncomePerHour, income);
  // The rows stand in the list in the same order.
  const auto& rowsInList = portfolio()._parentObject->children();
  // Checked fatally, since the loop below uses the same index for the rows and the businesses.
  ASSERT_EQ(rowsInList.size(), 3u);
  for (size_t i = 0; i < rowsInList.size(); ++i)
    EXPECT_EQ(rowsInList[i].get(), &businesses()[i]->gameObject());
  // Restored businesses open no screen.
  EXPECT_FALSE(h.FindObjectOfType<Screens::StoreFabricSalonScreen>()->gameObject().activeSelf());
}

// Of four records the second has an unknown kind and the third a star variant that does not exist.
// A bad record must cost only itself, not those after it.
TEST_F(PortfolioTest, RecordsThatCannotBeRestoredAreSkippedAndKeptAside) {
  const std::string file = RecordsFile(
      {Record(1, "Good One", BusinessType::Salon), Record(2, "Unknown Kind", static_cast<BusinessType>(9)),
       Record(3, "Seven Stars", BusinessType::Store, 7), Record(4, "Good Two", BusinessType::Store)});
  WriteFile(h.SaveFile(kSfsFile), file);
  ASSERT_TRUE(h.BootToMain());

  EXPECT_EQ(Names(businesses()), (std::vector<std::string>{"Good One", "Good Two"}));
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Unknown Kind"));
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Seven Stars"));
  // The copy is the complete original, good records included, because the next save writes only
  // the businesses that were restored.
  EXPECT_EQ(ReadFile(h.SaveFile("StoreFabricaSalonData.damaged.json")), file);
  h.Frames(1);
  // Only two rows stand in the list, so the skipped records have left no empty ones behind.
  EXPECT_EQ(portfolio()._parentObject->childCount(), 2);
  // The highest restored id is 4, so the next is 5, and the ids of the skipped records 2 and 3 are
  // not filled in.
  EXPECT_EQ(Buy(BusinessType::Salon, "Next")->CompanyID, 5);
}

// The text breaks off in the middle, so the whole list is unreadable, unlike a list with single
// bad records. The portfolio starts empty, and a normal save at that moment would replace the
// player's data with an empty list.
TEST_F(PortfolioTest, AFamilyWhoseFileCannotBeReadIsNotWrittenBackEmpty) {
  const std::string broken = R"({"StoreFabricSalonData": [ {"BusinessData": )";
  WriteFile(h.SaveFile(kSfsFile), broken);
  ASSERT_TRUE(h.BootToMain());
  EXPECT_TRUE(businesses().empty());
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "cannot be read"));

  // The pause is the moment of saving, and the unreadable file has to come through it unchanged.
  h.Pause();
  h.Resume();
  EXPECT_EQ(ReadFile(h.SaveFile(kSfsFile)), broken);

  // Once there is a business of the family to keep, the file is written; the old one stays aside.
  Buy(BusinessType::Salon, "Fresh Start");
  // Now there is one business to keep, so the save goes ahead. The player's unreadable text
  // survives in the damaged copy only.
  h.Pause();
  const nlohmann::json saved = SavedJson("StoreFabricaSalonData");
  ASSERT_EQ(saved["StoreFabricSalonData"].size(), 1u);
  EXPECT_EQ(saved["StoreFabricSalonData"][0]["BusinessData"]["CompanyName"], "Fresh Start");
  EXPECT_EQ(ReadFile(h.SaveFile("StoreFabricaSalonData.damaged.json")), broken);
}

TEST_F(PortfolioTest, EveryFileIsWrittenAtPauseAndQuitAndAMissingFamilyRestoresNothing) {
  ASSERT_TRUE(h.BootToMain());
  // Without any save files the restore gives an empty portfolio and no failure.
  EXPECT_TRUE(businesses().empty());
  Buy(BusinessType::Store, "Corner Shop");
  h.Pause();
  for (const char* key :
       {"StoreFabricaSalonData", "BusinessUnlockData", "BusinessEarningData", "PurchasedBusinesses"})
    EXPECT_FALSE(SavedJson(key).is_discarded()) << key;
  // The values of a new game: nine slots, none of them won by an ad.
  EXPECT_EQ(SavedJson("BusinessUnlockData"),
            nlohmann::json::parse(R"({"BusinessSlots":9,"BusinessSlotsUnlockedByAds":0})"));
  h.Resume();
}

// Goes the player's way through the screens and not through Buy. Each click needs the screen that
// the one before it opened, so the steps cannot change places.
TEST_F(PortfolioTest, ABusinessBoughtThroughTheCatalogStandsInTheListAndAfterARestart) {
  ASSERT_TRUE(h.BootToMain());
  // Enough for the store, which costs 800.
  Credit(1000);
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
  ASSERT_TRUE(h.Click("BusinessCatalog/Scroll/Grid/Store")) << h.LastError();
  ASSERT_TRUE(h.Type("TypeThreeVariantsScreen/Panel/NameField", "Corner Shop")) << h.LastError();
  ASSERT_TRUE(h.Click("TypeThreeVariantsScreen/Panel/Stars/StarButton1")) << h.LastError();
  ASSERT_TRUE(h.Click("TypeThreeVariantsScreen/Panel/BuyButton")) << h.LastError();

  ASSERT_EQ(businesses().size(), 1u);
  MyCompany* store = businesses()[0];
  EXPECT_EQ(store->CompanyName, "Corner Shop");
  EXPECT_EQ(store->CurrentConfig->BusinessType, BusinessType::Store);
  // Back from the business's screen, its row in the list opens it again.
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/BackButton")) << h.LastError();
  // Kept as text, so that it can be compared after the restart, when the object it came from is
  // gone.
  const std::string row = store->gameObject().Path();
  EXPECT_TRUE(Shown(row));
  ASSERT_TRUE(h.Click(row)) << h.LastError();
  EXPECT_TRUE(Shown("StoreFabricSalonScreen"));

  ASSERT_TRUE(h.Restart());
  ASSERT_EQ(businesses().size(), 1u);
  EXPECT_EQ(businesses()[0]->CompanyName, "Corner Shop");
  EXPECT_EQ(businesses()[0]->CurrentConfig->BusinessType, BusinessType::Store);
  // The restored row has the same place and name in the scene as before, so a path to it stays
  // usable across runs.
  EXPECT_EQ(businesses()[0]->gameObject().Path(), row);
}

}  // namespace
}  // namespace portfoliotest
