// The mergers through the real main scene, with small test kinds in the places the later kinds
// take (fleets, construction firms, banks, clinics) beside the real stores, factories and salons.
#include "companies/mergers/company_merger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/markets/market_configs.h"
#include "assets/stocks/my_shares.h"
#include "businesses/services/bank/bank_config.h"
#include "businesses/services/bank/my_bank_company.h"
#include "companies/capabilities.h"
#include "companies/clothing_holding/my_clothing_holding_company.h"
#include "companies/mergers/companies_screen.h"
#include "companies/mergers/type_merge_screen.h"
#include "companies/space_agency/my_space_agency_company.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/companies/portfolio/portfolio_fixture.h"

namespace {

using Companies::BusinessConfig;
using Companies::BusinessType;
using Companies::BusinessFamily;
using Companies::FamilyOrder;
using Companies::MyCompanies;
using Companies::MyCompany;
using Companies::TypeOfTransport;

// ---- The test kinds: the least of what the mergers read of each later kind.

struct TestConfig : BusinessConfig {};

// Both counts are plain fields, so a test sets exactly the numbers a recipe reads through
// IFleetCarCounts, without buying any vehicles.
class TestFleet : public MyCompany, public Companies::IFleetCarCounts {
 public:
  int longDistance = 0;
  int city = 0;
  int GetCarCountByType(TypeOfTransport type) const override {
    // Any transport type other than LongDistance is answered with the city count, so a recipe
    // asking for a third type would also see `city`.
    return type == TypeOfTransport::LongDistance ? longDistance : city;
  }
};
// Adds no members of its own. What the space recipe reads is the inherited TotalEarning, which
// Construction() sets directly.
class TestConstruction : public MyCompany, public Companies::IConstructionFirm {};
// The bank is the game's own kind.
using TestBank = Companies::MyBankCompany;
class TestClinic : public MyCompany, public Companies::IClinic {
 public:
  // Gives null when the current configuration is not a clinic's, so this class can be made from
  // any BusinessConfig without a bad cast.
  const Companies::ClinicConfig* ClinicConfig() const override {
    return dynamic_cast<const Companies::ClinicConfig*>(CurrentConfig);
  }
};

// A family that makes businesses of its class from the configurations `creates` accepts.
template <class Company>
class TestFamily : public BusinessFamily {
 public:
  // The template argument decides which class is made and `creates` decides for which
  // configurations. Two families can therefore share a class and differ only in what they accept.
  TestFamily(FamilyOrder order, std::function<bool(const BusinessConfig&)> creates)
      : _order(order), _creates(std::move(creates)) {}
  FamilyOrder Order() const override { return _order; }
  std::string_view SaveKey() const override { return "TestKind"; }
  bool Creates(const BusinessConfig& config) const override { return _creates(config); }
  // Goes by the class of the business, not by its configuration. A hospital and a plastic-surgery
  // clinic, both TestClinic, are held by the same family.
  bool Holds(const MyCompany& company) const override { return dynamic_cast<const Company*>(&company); }
  MyCompany* Create(MyCompanies& portfolio, const BusinessConfig& config, const std::string& name, int id,
                    int idForStars) override {
    // The prefab's callback puts the Company component on the new row's root object, which is how
    // one family template serves every test kind.
    MyCompany* company = portfolio.MakeBusiness(
        engine::Prefab{"TestRow", [](engine::GameObject& root) { root.AddComponent<Company>(); }});
    // MakeBusiness may return null; then nothing is initialized and the null goes back to the
    // caller, which sees that no business was made.
    if (company) company->Initialize(&config, name, id, idForStars);
    return company;
  }
  // Restore and Save report success without touching any data, so the test kinds never make a load
  // or a save fail.
  bool Restore(MyCompanies& /*portfolio*/) override { return true; }
  bool Save(Services::SaveDataService& /*service*/, const std::vector<MyCompany*>& /*companies*/) override {
    return true;
  }
  // Without a screen, buying a test kind leaves the businesses list uncovered, and a test can go
  // on clicking there at once.
  engine::GameObject* OpenScreen(const BusinessConfig&, MyCompany&, int) override { return nullptr; }

 private:
  FamilyOrder _order;
  // In AddKind the predicate captures a pointer to a configuration, not a copy, so that
  // configuration has to stay alive as long as the family is asked about it.
  std::function<bool(const BusinessConfig&)> _creates;
};

struct MergerTest : portfoliotest::PortfolioTest {
  TestConfig fleetConfig, constructionConfig;
  Companies::BankConfig bankConfig;
  Companies::ClinicConfig hospitalConfig;
  Companies::CompanyMerger* merger = nullptr;

  // The scene has to be up before anything else here: the portfolio that takes the families and
  // the CompanyMerger both come from it. The configurations are filled in before any business is
  // bought from them.
  void SetUp() override {
    ASSERT_TRUE(h.BootToMain());
    fleetConfig.BusinessType = BusinessType::Delivery;
    constructionConfig.BusinessType = BusinessType::Construction;
    bankConfig.BusinessType = BusinessType::Bank;
    // A vault that never caps the funds a case sets.
    bankConfig.StartMaximumCapacity = 1e12f;
    bankConfig.MaxLevel = 5;
    hospitalConfig.BusinessType = BusinessType::Clinic;
    hospitalConfig.ClinicType = Companies::ClinicType::Hospital;
    // The fleet and construction configurations are both plain TestConfig objects, so only their
    // addresses tell the two families apart.
    AddKind<TestFleet>(FamilyOrder::DeliveryTaxi, &fleetConfig);
    AddKind<TestConstruction>(FamilyOrder::Construction, &constructionConfig);
    // Every clinic configuration, the plastic-surgery clinic's too.
    portfolio().AddFamily(std::make_unique<TestFamily<TestClinic>>(FamilyOrder::Clinics, [](const BusinessConfig& c) {
      return dynamic_cast<const Companies::ClinicConfig*>(&c) != nullptr;
    }));
    // This pointer belongs to the scene just booted. A test that restarts the game has to look the
    // merger up again before using it.
    merger = h.FindObjectOfType<Companies::CompanyMerger>();
    ASSERT_NE(merger, nullptr);
  }
  template <class Company>
  void AddKind(FamilyOrder order, const BusinessConfig* config) {
    // Compares addresses, not contents: a second configuration with the same values would not be
    // accepted.
    portfolio().AddFamily(std::make_unique<TestFamily<Company>>(
        order, [config](const BusinessConfig& c) { return &c == config; }));
  }

  template <class Company>
  Company& Make(const BusinessConfig& config, const std::string& name, int level = 1) {
    // The cast checks that the family registered for this configuration really made a business of
    // the expected class, not merely that the purchase gave something.
    auto* company = dynamic_cast<Company*>(Buy(&config, name));
    EXPECT_NE(company, nullptr) << name;
    // The level is written straight into the business, so no upgrade is paid for and no upgrade
    // limit applies.
    company->CompanyLevel = level;
    return *company;
  }
  // `stars` is an index from zero: 0 is the one-star variant, 1 the two-star and 2 the three-star.
  Companies::MyStoreFabricSalonCompany& Sfs(BusinessType type, int stars, int level, const std::string& name) {
    auto* company = dynamic_cast<Companies::MyStoreFabricSalonCompany*>(Buy(type, name, stars));
    EXPECT_NE(company, nullptr) << name;
    company->CompanyLevel = level;
    return *company;
  }
  TestFleet& Fleet(int longDistance, int city, const std::string& name = "Trucks") {
    TestFleet& fleet = Make<TestFleet>(fleetConfig, name);
    fleet.longDistance = longDistance;
    fleet.city = city;
    return fleet;
  }
  TestBank& Bank(int level, float funds, const std::string& name = "Vault") {
    TestBank& bank = Make<TestBank>(bankConfig, name, level);
    // Set after the purchase, so the figure replaces whatever funds the new bank started with.
    bank.TotalFunds = funds;
    // A bought bank opens its screen; the player goes back to the list.
    if (engine::GameObject* screen = h.Find("BankScreen"); screen && screen->activeSelf()) {
      EXPECT_TRUE(h.Click("BankScreen/BackButton")) << h.LastError();
    }
    return bank;
  }
  TestConstruction& Construction(float earning, const std::string& name = "Builders") {
    TestConstruction& firm = Make<TestConstruction>(constructionConfig, name);
    firm.TotalEarning = earning;
    return firm;
  }
  // The clothing brand and the holding company share one configuration class, so the id chooses
  // the recipe: "ClothingBrand" carries the store, factory and vehicle requirements,
  // "HoldingCompany" the bank and share ones.
  static std::shared_ptr<const Companies::ClothingHoldingConfig> Clothing(const char* id) {
    return engine::Resources::Load<Companies::ClothingHoldingConfig>(std::string("Businesses/") + id);
  }
  static std::shared_ptr<const Companies::SpaceAgencyConfig> Space() {
    return engine::Resources::Load<Companies::SpaceAgencyConfig>("Businesses/SpaceAgency");
  }

  // Ingredients that meet each recipe.
  void ClothingIngredients() {
    // Levels and vehicle counts are taken from the shipped recipe and met exactly, never exceeded,
    // so tests built on these ingredients also show that reaching a requirement is enough.
    const auto config = Clothing("ClothingBrand");
    Sfs(BusinessType::Store, 2, config->RequireStoreLvl, "Store");
    Sfs(BusinessType::Factory, 0, config->RequireFactoryLvl, "Factory");
    Fleet(config->RequireNumLongDistanceCars, config->RequireNumCityCars);
  }
  void SpaceIngredients() {
    const auto config = Space();
    // Earnings have to be above the requirement, not equal to it, hence the factor. With a
    // requirement of 100 the firm gets 150.
    Construction(static_cast<float>(config->RequireConstructionEarning) * 1.5f);
    Sfs(BusinessType::Factory, 1, config->RequireFactoryLvl, "Works");
    Fleet(config->RequireNumLongDistanceCars, config->RequireNumCityCars, "Rockets by road");
  }
  // Funds exactly equal to the requirement are enough for the bank, unlike the construction firm's
  // earnings.
  void HoldingIngredients() { Bank(1, Clothing("HoldingCompany")->RequireBankFund); }
  void HoldShares(float value) {
    // One company of 100 shares listed at value / 100, which stays put without generated steps;
    // the player buys all of it.
    static Items::StockConfig config;
    // With a value of 1,000 and 100 shares each share costs 10, and holding all 100 is worth 1,000
    // again. Both price coefficients are 1. The configuration is static, so it outlives this call,
    // and a later call overwrites it.
    config = {.Name = "Test", .Capitalization = value, .Amount = 100, .GenerateCount = 0, .Divestments = 2,
              .MinPriceCoef = 1, .MaxPriceCoef = 1};
    auto& shares = *h.FindObjectOfType<Items::MyShares>();
    auto& stock = shares.gameObject().AddComponent<Items::Stock>();
    stock.Initialize(config);
    stock.SetId(99);
    ASSERT_TRUE(stock.BuyStock(100));
    using BuyArgs = SignalBusLogic::SignalArgs<Items::Stock*, int64_t>;
    // The stock is bought directly and not through a screen, so the signal that announces a
    // purchase is fired by hand. The portfolio is recalculated last, once the shares are owned.
    SignalBusLogic::SignalBus<BuyArgs>::Fire(SignalBusLogic::SignalNames::BUY_STOCK, BuyArgs(&stock, 100));
    shares.UpdatePortfolio();
  }
  void PlasticIngredients() {
    auto* card = h.FindObjectOfType<Companies::PlasticSurgery>();
    // The required levels come from the card in the scene, not from a configuration as in the
    // other ingredient helpers.
    Make<TestClinic>(hospitalConfig, "Hospital", card->RequireHospitalLvl());
    Sfs(BusinessType::Salon, 0, card->RequireBeautySaloonLvl(), "Salon");
  }
  // Credit adds to the balance instead of setting it, so tests that compare money read the balance
  // afterwards.
  static void Rich() { Credit(5e9); }

  // The purchase as a player makes it: the mergers screen, the card, its confirmation, a name.
  // Either merger button: the small one beside the new-business button while a slot is free.
  bool OpenMergers() {
    // If neither button is shown the large one is still tried; the click then fails and the caller
    // gets false.
    return h.Click(Shown("BusinessesCanvas/BusinessMergersButtonSmall") ? "BusinessesCanvas/BusinessMergersButtonSmall"
                                                                        : "BusinessesCanvas/BusinessMergersButtonLarge");
  }
  bool BuyMerger(int card, const std::string& panel, const std::string& name = "Merged") {
    // The chain stops at the first step that fails, so later clicks don't run on the wrong screen.
    // True means that each click and the typing went through; whether the merger happened is
    // checked separately by the tests.
    return OpenMergers() &&
           h.Click("MergersScreen/Cards/Card" + std::to_string(card) + "/BusinessMergersButton") &&
           h.Click("MergeConfirmScreen/" + panel + "/MergeButton") && h.Type("TypeMergeScreen/Panel/NameField", name) &&
           h.Click("TypeMergeScreen/Panel/BuyButton");
  }
  // The Businesses tab, with the screen a purchase opened closed as its back button would.
  bool OpenBusinessesTab() {
    for (const char* screen : {"StoreFabricSalonScreen", "ClothingHoldingScreen", "SpaceAgencyScreen"})
      if (engine::GameObject* object = h.Find(screen)) object->SetActive(false);
    const bool ok = h.Click("TabBar/Dock/Panel/BusinessesTab");
    // Half a second of game time passes before the next step, while the result returned is that of
    // the click.
    h.Play(0.5);
    return ok;
  }
  // Names are in portfolio order, and a merged business is expected at the end. The tests compare
  // the whole list, so order matters as well as content.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const MyCompany* company : businesses()) names.push_back(company->CompanyName);
    return names;
  }
};

TEST_F(MergerTest, ConstructionEarningMustExceedAndBankFundsMustReachTheirRequirement) {
  Rich();
  const float earning = static_cast<float>(Space()->RequireConstructionEarning);
  const float funds = Clothing("HoldingCompany")->RequireBankFund;
  Sfs(BusinessType::Factory, 1, Space()->RequireFactoryLvl, "Works");
  Fleet(Space()->RequireNumLongDistanceCars, Space()->RequireNumCityCars);
  HoldShares(Clothing("HoldingCompany")->RequireStockPortfolio);
  TestConstruction& firm = Construction(earning);
  TestBank& bank = Bank(1, funds);
  auto* space = h.FindObjectOfType<Companies::SpaceAgency>();
  auto* holding = h.FindObjectOfType<Companies::HoldingCompany>();
  struct Case {
    float earning, funds;
    bool space, holding;
  };
  // The first case sits exactly on both requirements: the earnings fail and the funds pass. The
  // second moves each by 64 and both answers flip. A step of 1 could be lost in a large float:
  // between 2^29 and 2^30 neighbouring floats are 64 apart.
  for (const Case& c : {Case{earning, funds, false, true}, Case{earning + 64, funds - 64, true, false}}) {
    firm.TotalEarning = c.earning;
    bank.TotalFunds = c.funds;
    // The merger's verdict and the card's own flag are checked together. The factory, fleet and
    // shares stay sufficient throughout, so only the firm or the bank can change the outcome.
    EXPECT_EQ(merger->CheckCanMergeSpaceAgency(), c.space) << c.earning;
    EXPECT_EQ(space->IsConstructionSuitable(), c.space);
    EXPECT_EQ(merger->CheckCanMergeHoldingCompany(), c.holding) << c.funds;
    EXPECT_EQ(holding->IsBankSuitable(), c.holding);
  }
}

TEST_F(MergerTest, TheBankOfTheHigherLevelDecides) {
  Rich();
  HoldShares(Clothing("HoldingCompany")->RequireStockPortfolio);
  const float need = Clothing("HoldingCompany")->RequireBankFund;
  Bank(1, need * 10, "Rich but small");
  // With a requirement of 100, the level 1 bank holds 1,000 and the level 3 bank 90. The answer is
  // no, because the richer bank is not considered. Raising the level 3 bank to 100 turns it to
  // yes.
  TestBank& poorer = Bank(3, need * 0.9f, "Big but poor");
  EXPECT_FALSE(merger->CheckCanMergeHoldingCompany());
  poorer.TotalFunds = need;
  EXPECT_TRUE(merger->CheckCanMergeHoldingCompany());
  // Only the bank is listed for closing; the shares are a condition and add no company id.
  EXPECT_EQ(h.FindObjectOfType<Companies::HoldingCompany>()->ChosenCompanies(),
            (std::vector<int>{poorer.CompanyID}));
}

TEST_F(MergerTest, TheFirstQualifyingFleetIsChosenAndClosedAndTheBrandOpens) {
  const auto config = Clothing("ClothingBrand");
  Sfs(BusinessType::Store, 2, config->RequireStoreLvl, "Store");
  Sfs(BusinessType::Factory, 0, config->RequireFactoryLvl, "Factory");
  // Five spare long-distance vehicles do not make up for one missing city car: each count has to
  // be met by itself, within one fleet.
  Fleet(config->RequireNumLongDistanceCars + 5, config->RequireNumCityCars - 1, "Short of city cars");
  Fleet(config->RequireNumLongDistanceCars, config->RequireNumCityCars, "Enough");
  Fleet(config->RequireNumLongDistanceCars, config->RequireNumCityCars, "Also enough");
  // The price plus 100, so that exactly 100 must be left after the merger. This shows that the
  // price was charged once and that closing the ingredients paid nothing back.
  Credit(config->Price + 100);
  ASSERT_TRUE(OpenBusinessesTab());
  ASSERT_TRUE(BuyMerger(2, "ClothingBrandPanel", "House of Threads")) << h.LastError();
  h.Frames(1);
  // The store, the factory and the fleet "Enough" are gone. The fleet that falls short and the
  // second qualifying one stay.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Short of city cars", "Also enough", "House of Threads"}));
  auto* brand = dynamic_cast<Companies::MyClothingHoldingCompany*>(businesses().back());
  ASSERT_NE(brand, nullptr);
  EXPECT_EQ(brand->BusinessType, BusinessType::ClothingBrand);
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), 100);
  EXPECT_FALSE(Shown("MergersScreen"));
  EXPECT_FALSE(Shown("TypeMergeScreen"));
  EXPECT_TRUE(Shown("ClothingHoldingScreen"));
  // Saved with its payment, the ingredients gone from their file.
  EXPECT_EQ(SavedJson("ClothingHoldingData")["ClothingHoldingData"].size(), 1u);
  EXPECT_EQ(SavedJson("StoreFabricaSalonData")["StoreFabricSalonData"].size(), 0u);
  const auto opened = Events("business_opened");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["type"], "clothing_brand");
  ASSERT_EQ(Events("business_type_selected").size(), 1u);
  EXPECT_EQ(Events("business_type_selected")[0]["can_afford"], 1);
}

TEST_F(MergerTest, StarVariantsCountOnlyForTheirRecipe) {
  Rich();
  const auto clothing = Clothing("ClothingBrand");
  const auto space = Space();
  Sfs(BusinessType::Store, 2, 20, "Store");
  Fleet(20, 20);
  Construction(static_cast<float>(space->RequireConstructionEarning) * 2);
  // The same factory level is used for both star variants, so only the star index can explain the
  // different answers below.
  auto& factory = Sfs(BusinessType::Factory, 1, 20, "Two stars");
  EXPECT_FALSE(merger->CheckCanMergeClothingBrand());
  EXPECT_TRUE(merger->CheckCanMergeSpaceAgency());
  // The two-star factory goes before the one-star one is bought, so each pair of checks sees a
  // single factory.
  Close(&factory);
  Sfs(BusinessType::Factory, 0, 20, "One star");
  EXPECT_TRUE(merger->CheckCanMergeClothingBrand());
  EXPECT_FALSE(merger->CheckCanMergeSpaceAgency());
  // A two-star store does not count for the clothing brand either.
  Close(businesses().front());
  Sfs(BusinessType::Store, 1, 20, "Two-star store");
  EXPECT_FALSE(merger->CheckCanMergeClothingBrand());
  EXPECT_FALSE(h.FindObjectOfType<Companies::ClothingBrand>()->IsStoreSuitable());
}

TEST_F(MergerTest, ABalanceChangeFrom700000OnReevaluatesEveryCard) {
  int evaluations = 0;
  // One counter serves all four cards, so an expected 4 means one notification from each card.
  for (auto* card : std::vector<Companies::MergerCard*>{
           h.FindObjectOfType<Companies::PlasticSurgery>(), h.FindObjectOfType<Companies::ClothingBrand>(),
           h.FindObjectOfType<Companies::HoldingCompany>(), h.FindObjectOfType<Companies::SpaceAgency>()})
    card->OnNotificationChanged().Add([&evaluations] { ++evaluations; });
  struct Case {
    double balance;
    int evaluations;
  };
  // Each card's evaluation switches its badge off at least once.
  for (const Case& c : {Case{699999.99, 0}, Case{700000, 4}, Case{650000, 0}, Case{2e6, 4}}) {
    evaluations = 0;
    // Credits the difference to the target balance, which is negative when going down: from 700000
    // to 650000 it is -50000.
    Credit(c.balance - h.FindObjectOfType<PlayerWallet>()->BalanceValue());
    EXPECT_EQ(evaluations, c.evaluations) << c.balance;
  }
}

TEST_F(MergerTest, MergersAreAvailableWithThreeOfFourAndEveryCardIsEvaluated) {
  Rich();
  PlasticIngredients();
  ClothingIngredients();
  SpaceIngredients();
  HoldingIngredients();  // no shares: the holding is the one that fails
  ASSERT_TRUE(OpenBusinessesTab());
  ASSERT_TRUE(OpenMergers()) << h.LastError();
  const auto opened = Events("mergers_screen_opened");
  ASSERT_EQ(opened.size(), 1u);
  // Three mergers are possible and the event still carries 1, so the field is a yes-or-no flag and
  // not a count.
  EXPECT_EQ(opened[0]["mergers_available"], 1);
  EXPECT_EQ(opened[0]["businesses_count"], static_cast<int>(businesses().size()));
  EXPECT_TRUE(Shown("MergersScreen"));
  for (int card = 1; card <= 4; ++card) {
    // Card 3 is the holding company; its button must be disabled and its badge hidden, while the
    // other three are lit.
    const bool possible = card != 3;
    const std::string path = "MergersScreen/Cards/Card" + std::to_string(card) + "/";
    EXPECT_EQ(h.Component<ui::Button>(path + "BusinessMergersButton")->IsInteractable(), possible) << card;
    EXPECT_EQ(Shown(path + "Badge"), possible) << card;
  }
  EXPECT_TRUE(Shown("MergersScreen/Cards/Card3/Frame2"));   // the bank is there
  EXPECT_FALSE(Shown("MergersScreen/Cards/Card3/Frame1"));  // the shares are not
  // The portfolio's merger badge counts the lit cards.
  EXPECT_EQ(h.Component<ui::Text>("BusinessesCanvas/BusinessMergersButtonSmall/Badge/Count")->text(), "3");
  EXPECT_FALSE(Shown("BusinessesCanvas/BusinessMergersButtonSmall"));  // every slot is taken
}

TEST_F(MergerTest, AnIngredientSoldBeforeThePurchaseStopsIt) {
  ClothingIngredients();
  const double balance = 1e9;
  Credit(balance);
  ASSERT_TRUE(OpenBusinessesTab());
  // Three businesses leave a slot free, so the small button is the one shown.
  ASSERT_TRUE(h.Click("BusinessesCanvas/BusinessMergersButtonSmall")) << h.LastError();
  ASSERT_TRUE(h.Click("MergersScreen/Cards/Card2/BusinessMergersButton")) << h.LastError();
  ASSERT_TRUE(h.Click("MergeConfirmScreen/ClothingBrandPanel/MergeButton")) << h.LastError();
  ASSERT_TRUE(h.Type("TypeMergeScreen/Panel/NameField", "Too late")) << h.LastError();
  // The store was the first ingredient bought, so it is at the front of the portfolio.
  MyCompany* store = businesses().front();
  Close(store);  // sold from its info panel meanwhile
  h.Frames(1);
  // Taken after the sale, so the list holds the factory and the fleet. Both must still be there
  // after the refused purchase.
  const std::vector<std::string> before = Names();
  auto& screen = *h.FindObjectOfType<Screens::TypeMergeScreen>();
  // Called directly and not through the button, so the purchase itself has to check the
  // ingredients again, whatever state the button is in.
  screen.BuyBusiness();
  EXPECT_EQ(Names(), before);
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), balance);
  EXPECT_FALSE(h.FindObjectOfType<Companies::ClothingBrand>()->IsStoreSuitable());
  EXPECT_FALSE(h.Component<ui::Button>("MergersScreen/Cards/Card2/BusinessMergersButton")->IsInteractable());
  EXPECT_TRUE(Events("business_opened").empty());
  EXPECT_FALSE(h.Component<ui::Button>("TypeMergeScreen/Panel/BuyButton")->IsInteractable());
}

TEST_F(MergerTest, TheHoldingClosesTheBankAndKeepsTheShares) {
  Rich();
  HoldingIngredients();
  HoldShares(Clothing("HoldingCompany")->RequireStockPortfolio);
  auto& shares = *h.FindObjectOfType<Items::MyShares>();
  // Read before the merger, so the comparison at the end shows that the holding leaves the shares'
  // value as it was.
  const float portfolioValue = shares.StockPortfolio();
  ASSERT_TRUE(OpenBusinessesTab());
  ASSERT_TRUE(BuyMerger(3, "HoldingCompanyPanel", "Summit Holdings")) << h.LastError();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Summit Holdings"}));
  EXPECT_EQ(dynamic_cast<Companies::MyClothingHoldingCompany*>(businesses().back())->BusinessType,
            BusinessType::HoldingCompany);
  EXPECT_EQ(shares.Shares.size(), 1u);
  EXPECT_FLOAT_EQ(shares.StockPortfolio(), portfolioValue);
}

TEST_F(MergerTest, ThePlasticSurgeryAndTheSpaceCompanyMergeTheirIngredients) {
  Rich();
  // The two recipes have no ingredient in common: a hospital and a salon here, a firm, a factory
  // and a fleet below. The first merger therefore takes nothing the second needs.
  PlasticIngredients();
  SpaceIngredients();
  ASSERT_TRUE(OpenBusinessesTab());
  ASSERT_TRUE(BuyMerger(1, "PlasticSurgeryPanel", "New Faces")) << h.LastError();
  // No return to the tab is needed in between, because the test clinic family opens no screen
  // after the purchase.
  ASSERT_TRUE(BuyMerger(4, "SpaceAgencyPanel", "Star Lines")) << h.LastError();
  EXPECT_EQ(Names(), (std::vector<std::string>{"New Faces", "Star Lines"}));
  // The merged clinic is a TestClinic because the family added in SetUp accepts any clinic
  // configuration, not just the hospital's.
  EXPECT_NE(dynamic_cast<TestClinic*>(businesses()[0]), nullptr);
  EXPECT_NE(dynamic_cast<Companies::MySpaceAgencyCompany*>(businesses()[1]), nullptr);
}

TEST_F(MergerTest, WithoutAFamilyForTheMergedKindNothingIsChargedOrClosed) {
  // The scene as it is today: no family makes a plastic-surgery clinic.
  ASSERT_TRUE(h.Restart());
  merger = h.FindObjectOfType<Companies::CompanyMerger>();
  AddKind<TestClinic>(FamilyOrder::Clinics, &hospitalConfig);  // hospitals only
  Rich();
  PlasticIngredients();
  const double balance = h.FindObjectOfType<PlayerWallet>()->BalanceValue();
  ASSERT_TRUE(OpenBusinessesTab());
  // The result is ignored on purpose: the steps may stop anywhere along the way. What counts is
  // that both ingredients and the balance are unchanged.
  BuyMerger(1, "PlasticSurgeryPanel", "Nowhere");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Hospital", "Salon"}));
  EXPECT_DOUBLE_EQ(h.FindObjectOfType<PlayerWallet>()->BalanceValue(), balance);
}

// ---- The shipped recipes against what the shipped data let a player reach

// The level a store, factory or salon of that star variant can reach: its maximum, as far as its
// upgrade rows lead.
int ReachableLevel(const Companies::StoreFabricSalonSO& config, int idForStars) {
  // A star variant without rows of its own gives null, and the configuration's common upgrade rows
  // are counted instead.
  const auto* rows = config.LevelUpgradeForStars(idForStars);
  const size_t upgrades = rows ? rows->size() : config.UpgradeBusinessInfo.size();
  // Each row leads one level up from level 1, so 9 rows reach level 10. With a maximum of 8 the
  // answer is 8, with a maximum of 12 it is 10.
  return std::min(config.MaxLevelForStars(idForStars), static_cast<int>(upgrades) + 1);
}

// Every requirement of every merger card in the scene, each against the most the configurations
// allow: levels, the vault of the bank's top level (funds are capped at the vault), and the share
// market's value (every share at its starting price). The fleets, the construction firm and the
// hospital have no data yet; their vehicle counts, earnings and level are left to their data.
TEST(MergerRecipes, EveryRecipeCanBeMetWithTheShippedData) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* merger = h.FindObjectOfType<Companies::CompanyMerger>();
  ASSERT_NE(merger, nullptr);
  const auto sfs = [](const char* id) { return engine::Resources::Load<Companies::StoreFabricSalonSO>(std::string("Businesses/") + id); };
  const auto store = sfs("Store"), factory = sfs("Fabric"), salon = sfs("Salon");
  const auto bank = engine::Resources::Load<Companies::BankConfig>("Businesses/Bank");
  const auto stocks = engine::Resources::Load<Items::StockCatalog>(Items::kStockCatalogPath);
  ASSERT_TRUE(store && factory && salon && bank && stocks);
  // The sum of all capitalizations is what a player owning every share would hold, and so the
  // upper limit for the share requirement.
  double market = 0;
  for (const Items::StockConfig& stock : stocks->Stocks) market += stock.Capitalization;
  const Companies::ClothingBrand& clothing = *merger->_clothingBrand;
  const Companies::HoldingCompany& holding = *merger->_holdingCompany;
  const Companies::SpaceAgency& space = *merger->_spaceAgency;
  const Companies::PlasticSurgery& plastic = *merger->_plasticSurgery;
  // Each row pairs a requirement with the most that can be reached. The last argument of
  // ReachableLevel is the star index, so 2 stands for the three-star store.
  const struct {
    const char* requirement;
    double needed, reachable;
  } cases[] = {
      {"clothing brand: three-star store level", double(clothing.RequireStoreLvl()), double(ReachableLevel(*store, 2))},
      {"clothing brand: one-star factory level", double(clothing.RequireFactoryLvl()), double(ReachableLevel(*factory, 0))},
      {"holding: funds in the bank's vault", holding.RequireBankFund(), bank->CapacityOfLevel(bank->MaxLevel)},
      {"holding: the share portfolio's value", holding.RequireStockPortfolio(), market},
      {"space company: two-star factory level", double(space.RequireFactoryLvl()), double(ReachableLevel(*factory, 1))},
      {"plastic surgery: salon level", double(plastic.RequireBeautySaloonLvl()), double(ReachableLevel(*salon, 0))},
  };
  for (const auto& c : cases) {
    // A requirement of zero would pass the next check without meaning anything, so a value missing
    // from a card is caught here.
    EXPECT_GT(c.needed, 0) << c.requirement;
    // Equality passes: a requirement may sit exactly at the top of what a player can reach.
    EXPECT_LE(c.needed, c.reachable) << c.requirement;
  }
}

}  // namespace
