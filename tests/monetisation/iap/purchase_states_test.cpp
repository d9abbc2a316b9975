/*
 * Drives the purchase states against real save files in a temporary folder. A test usually changes
 * ownership through a state, then reads the raw JSON or builds a second state on the same save
 * service and compares. Ownership is read from the file when a state is constructed, while boost
 * values come from the product list passed to Initialize, so cards and specialists give no
 * multiplier until both are in place. Small helpers build product lists with known values and
 * plant, read or remove save files directly.
 */
#include "monetisation/iap/purchase_states.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "core/save/save_data_service.h"
#include "monetisation/iap/purchase_save.h"
#include "platform/di/container.h"
#include "tests/support/harness.h"

namespace {

using Companies::BusinessType;
using IAP::Configs::IAPPermanentBoostsConfig;
using IAP::Configs::IAPProductConfig;
using IAP::Configs::IAPSpecialistsConfig;
using IAP::Configs::ProductList;
using IAP::Configs::SpecialistType;

class PurchaseStatesTest : public ::testing::Test {
 protected:
  std::string MainPath(const std::string& key) const { return save.GetFilePath(key); }
  void WriteMain(const std::string& key, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // state is built. Binary mode keeps the bytes exact for the string comparisons.
    std::ofstream(MainPath(key), std::ios::binary) << text;
  }
  std::string ReadMain(const std::string& key) const {
    std::ifstream in(MainPath(key), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Exists(const std::string& key) const { return std::filesystem::exists(MainPath(key)); }
  // Forgets both copies of a key, so a later file shows that something wrote it again.
  void Forget(const std::string& key) const {
    std::filesystem::remove(MainPath(key));
    std::filesystem::remove(save.GetBackupFilePath(key));
  }

  testsupport::TempDir dir;
  Services::SaveDataService save{dir.Path().string(), nullptr};
};

// A card whose percentage and image follow from the arguments: Card("platinum", 25) has the image
// Card_platinum, which a state reports as Sprites/Cards/Card_platinum.
std::shared_ptr<IAPPermanentBoostsConfig> Card(const std::string& id, int boostValue) {
  auto card = std::make_shared<IAPPermanentBoostsConfig>();
  card->AndroidProductId = id;
  card->BoostValue = boostValue;
  card->CardImage = "Card_" + id;
  return card;
}

std::shared_ptr<IAPSpecialistsConfig> Specialist(SpecialistType type, int boostValue) {
  auto specialist = std::make_shared<IAPSpecialistsConfig>();
  specialist->AndroidProductId = "specialist_" + std::to_string(static_cast<int>(type));
  specialist->Specialist = type;
  specialist->BoostValue = boostValue;
  return specialist;
}

// Cards out of order, mixed with products of other kinds that the card state must skip.
ProductList CardCatalog() {
  // Ranking has to come from the boost values 10, 25 and 50, since list order would put black
  // below gold.
  return {Card("black", 50), std::make_shared<IAPProductConfig>(), Card("gold", 10), Card("platinum", 25),
          Specialist(SpecialistType::Medic, 30)};
}

// ---- No Ads and starter pack

TEST_F(PurchaseStatesTest, NoAdsDefaultsToNotOwnedAndRaisesPurchasedOnEveryMark) {
  IAP::IAPNoAdsState state(save);
  EXPECT_FALSE(state.IsPurchased());
  int raised = 0;
  state.Purchased.Add([&] {
    EXPECT_TRUE(state.IsPurchased());  // the cache is updated before listeners run
    ++raised;
  });
  state.MarkAsPurchased();
  state.MarkAsPurchased();
  // The second mark finds No Ads already owned and still reaches the listeners, so a listener must
  // cope with repeats.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(ReadMain("NoAdsData"), R"({"IsPurchased":true})");
  EXPECT_TRUE(IAP::IAPNoAdsState(save).IsPurchased());
}

TEST_F(PurchaseStatesTest, StarterPackRoundTrip) {
  IAP::IAPStarterPackState state(save);
  EXPECT_FALSE(state.IsPurchased());
  state.MarkAsPurchased();
  EXPECT_EQ(ReadMain("StarterPackData"), R"({"IsPurchased":true})");
  EXPECT_TRUE(IAP::IAPStarterPackState(save).IsPurchased());
  EXPECT_FALSE(IAP::IAPNoAdsState(save).IsPurchased());  // the two files are separate
}

TEST_F(PurchaseStatesTest, BrokenFilesYieldNothingOwned) {
  // Each file gets JSON cut off inside a literal, so parsing fails. The folder is new and holds no
  // earlier save, and each state must fall back to its empty default without throwing.
  for (const char* key : {"NoAdsData", "StarterPackData", "PurchasedPermanentBoostData", "Specialists"})
    WriteMain(key, "{\"IsPurchased\": tr");
  EXPECT_FALSE(IAP::IAPNoAdsState(save).IsPurchased());
  EXPECT_FALSE(IAP::IAPStarterPackState(save).IsPurchased());
  EXPECT_TRUE(IAP::IAPPermanentBoostState(save).PermanentBoostId().empty());
  EXPECT_TRUE(IAP::IAPSpecialistsState(save).Specialists().empty());
}

TEST_F(PurchaseStatesTest, ContainerCreatesStatesWithTheSaveService) {
  IAP::IAPNoAdsState(save).MarkAsPurchased();
  di::Container c;
  // The service is a member of the fixture, so the shared pointer gets a deleter that does
  // nothing; the default one would delete an object that was never allocated with new.
  c.Bind<Services::SaveDataService>().FromInstance(std::shared_ptr<Services::SaveDataService>(&save, [](auto*) {}));
  c.Bind<IAP::IAPNoAdsState>().AsSingle();
  c.Bind<IAP::IAPSpecialistsState>().AsSingle();
  EXPECT_TRUE(c.Resolve<IAP::IAPNoAdsState>().IsPurchased());
  EXPECT_TRUE(c.Resolve<IAP::IAPSpecialistsState>().Specialists().empty());
}

// ---- Premium card

TEST_F(PurchaseStatesTest, CardsForSaleRankAboveTheOwnedOne) {
  struct Case {
    std::string owned;
    bool gold, platinum, black;
  };
  // A card is for sale if its boost ranks above the owned one: with platinum at 25, gold at 10 is
  // not and black at 50 is. An empty id means no card, which leaves all three open, while an id
  // that the catalogue lacks closes all three.
  const Case cases[] = {
      {"", true, true, true},
      {"gold", false, true, true},
      {"platinum", false, false, true},
      {"black", false, false, false},
      {"unknown_card", false, false, false},
  };
  const ProductList catalog = CardCatalog();
  for (const Case& c : cases) {
    SCOPED_TRACE("owned: " + c.owned);
    Services::SavePermanentBoostData(save, {.PermanentBoostId = c.owned});
    IAP::IAPPermanentBoostState state(save);
    state.Initialize(catalog);
    EXPECT_EQ(state.IsBoostAvailable("gold"), c.gold);
    EXPECT_EQ(state.IsBoostAvailable("platinum"), c.platinum);
    EXPECT_EQ(state.IsBoostAvailable("black"), c.black);
  }
}

TEST_F(PurchaseStatesTest, CardMultiplierAndImageFollowTheOwnedCard) {
  IAP::IAPPermanentBoostState state(save);
  state.Initialize(CardCatalog());
  EXPECT_EQ(state.CurrentBoostMultiplier(), 0.0f);
  EXPECT_EQ(state.ImagePath(), "");
  EXPECT_EQ(state.CurrentConfig(), nullptr);

  state.SaveBoost(*Card("platinum", 25));
  // BoostValue is a whole percentage and the multiplier a fraction, so 25 gives 0.25.
  EXPECT_FLOAT_EQ(state.CurrentBoostMultiplier(), 0.25f);
  EXPECT_EQ(state.ImagePath(), "Sprites/Cards/Card_platinum");
  ASSERT_NE(state.CurrentConfig(), nullptr);
  EXPECT_EQ(state.CurrentConfig()->AndroidProductId, "platinum");

  IAP::IAPPermanentBoostState reloaded(save);
  EXPECT_EQ(reloaded.PermanentBoostId(), "platinum");
  // Until the store controller installs the cards, an owned card gives nothing.
  EXPECT_EQ(reloaded.CurrentBoostMultiplier(), 0.0f);
  EXPECT_EQ(reloaded.ImagePath(), "");
  reloaded.Initialize(CardCatalog());
  EXPECT_FLOAT_EQ(reloaded.CurrentBoostMultiplier(), 0.25f);
}

TEST_F(PurchaseStatesTest, SaveBoostIgnoresTheOwnedAndLowerCards) {
  IAP::IAPPermanentBoostState state(save);
  state.Initialize(CardCatalog());
  state.SaveBoost(*Card("gold", 10));
  ASSERT_EQ(state.PermanentBoostId(), "gold");

  Forget("PurchasedPermanentBoostData");
  // The owned id would be gold whether or not this call saved, so the missing file is what shows
  // that nothing was written.
  state.SaveBoost(*Card("gold", 10));
  EXPECT_FALSE(Exists("PurchasedPermanentBoostData"));

  state.SaveBoost(*Card("black", 50));
  state.SaveBoost(*Card("platinum", 25));
  EXPECT_EQ(state.PermanentBoostId(), "black");
  EXPECT_EQ(IAP::IAPPermanentBoostState(save).PermanentBoostId(), "black");
}

TEST_F(PurchaseStatesTest, EqualCardsRankInCatalogueOrder) {
  // With equal boosts the later entry ranks higher: owning first leaves second for sale, and
  // owning second closes first.
  const ProductList catalog = {Card("first", 20), Card("second", 20)};
  for (const auto& [owned, other, available] :
       {std::tuple{"first", "second", true}, std::tuple{"second", "first", false}}) {
    SCOPED_TRACE(owned);
    Services::SavePermanentBoostData(save, {.PermanentBoostId = owned});
    IAP::IAPPermanentBoostState state(save);
    state.Initialize(catalog);
    EXPECT_EQ(state.IsBoostAvailable(other), available);
  }
}

TEST_F(PurchaseStatesTest, UnknownSavedCardGivesNothing) {
  Services::SavePermanentBoostData(save, {.PermanentBoostId = "retired_card"});
  IAP::IAPPermanentBoostState state(save);
  state.Initialize(CardCatalog());
  EXPECT_EQ(state.CurrentBoostMultiplier(), 0.0f);
  EXPECT_EQ(state.ImagePath(), "");
  // As in the unknown_card row above, no card ranks over an id the catalogue lacks, so even black
  // leaves the saved id in place.
  state.SaveBoost(*Card("black", 50));
  EXPECT_EQ(state.PermanentBoostId(), "retired_card");
}

// ---- Specialists

ProductList AllSpecialists() {
  // The five specialists have different values, so a lookup that returns the wrong one is noticed.
  // The card at the end is another kind of product, which the specialist state has to pass over.
  return {Specialist(SpecialistType::Mechanic, 10),    Specialist(SpecialistType::Medic, 20),
          Specialist(SpecialistType::Logistician, 30), Specialist(SpecialistType::Engineer, 40),
          Specialist(SpecialistType::BusinessAnalyst, 25), Card("gold", 10)};
}

TEST_F(PurchaseStatesTest, SpecialistsAddOnceAndRoundTrip) {
  IAP::IAPSpecialistsState state(save);
  EXPECT_TRUE(state.Specialists().empty());
  EXPECT_TRUE(state.TryAddSpecialist(SpecialistType::Engineer));
  EXPECT_TRUE(state.TryAddSpecialist(SpecialistType::Mechanic));
  // Specialists are stored as enum numbers in the order they were added, here Engineer 3 and then
  // Mechanic 0. Renumbering SpecialistType would change what existing saves mean.
  EXPECT_EQ(ReadMain("Specialists"), R"({"Specialists":[3,0]})");

  Forget("Specialists");
  EXPECT_FALSE(state.TryAddSpecialist(SpecialistType::Engineer));
  EXPECT_FALSE(Exists("Specialists"));

  // The file was removed above, so the reload below finds all three only if this save writes the
  // whole list.
  state.TryAddSpecialist(SpecialistType::Medic);
  IAP::IAPSpecialistsState reloaded(save);
  EXPECT_EQ(reloaded.Specialists(),
            (std::vector{SpecialistType::Engineer, SpecialistType::Mechanic, SpecialistType::Medic}));
  EXPECT_TRUE(reloaded.IsPurchased(SpecialistType::Medic));
  EXPECT_FALSE(reloaded.IsPurchased(SpecialistType::Logistician));
}

TEST_F(PurchaseStatesTest, RepeatedSpecialistsAreDroppedAndOnlyThenRewritten) {
  // The first of each repeated number stays, in order, and the shorter list is written back while
  // the state is built. Saved text has no spaces, so the spaces that survive in the second part
  // prove that a list without repeats is left untouched.
  WriteMain("Specialists", R"({"Specialists": [2, 2, 3]})");
  EXPECT_EQ(IAP::IAPSpecialistsState(save).Specialists(),
            (std::vector{SpecialistType::Logistician, SpecialistType::Engineer}));
  EXPECT_EQ(ReadMain("Specialists"), R"({"Specialists":[2,3]})");

  WriteMain("Specialists", R"({"Specialists": [2, 3]})");
  IAP::IAPSpecialistsState state(save);
  EXPECT_EQ(ReadMain("Specialists"), R"({"Specialists": [2, 3]})");

  WriteMain("Specialists", R"({"Specialists": null})");
  EXPECT_TRUE(IAP::IAPSpecialistsState(save).Specialists().empty());
}

TEST_F(PurchaseStatesTest, BusinessKindsMapToTheirSpecialists) {
  using S = SpecialistType;
  using B = BusinessType;
  const std::pair<B, S> mapped[] = {
      {B::Salon, S::Logistician},        {B::Factory, S::Logistician},    {B::Store, S::Logistician},
      {B::ClothingBrand, S::Logistician}, {B::GasAndOil, S::Logistician},  {B::HoldingCompany, S::BusinessAnalyst},
      {B::Bank, S::BusinessAnalyst},     {B::SpaceCompany, S::Engineer},  {B::Construction, S::Engineer},
      {B::ITCompany, S::Engineer},       {B::Clinic, S::Medic},           {B::VetClinic, S::Medic},
      {B::PlasticSurgery, S::Medic},     {B::MMA, S::Medic},              {B::Delivery, S::Mechanic},
      {B::Taxi, S::Mechanic},            {B::AutoRepair, S::Mechanic},
  };
  for (const auto& [business, specialist] : mapped) {
    SCOPED_TRACE(static_cast<int>(business));
    S out = S::BusinessAnalyst;
    EXPECT_TRUE(IAP::IAPSpecialistsState::TryGetSpecialistForBusiness(business, out));
    EXPECT_EQ(out, specialist);
  }
  // A business without a specialist returns false and sets out to Mechanic, which is also a real
  // specialist, so callers must look at the result first. The preset value differs from Mechanic
  // to show that the call wrote it.
  for (B business : {B::MovieStudio, static_cast<B>(18), static_cast<B>(-1)}) {
    S out = S::BusinessAnalyst;
    EXPECT_FALSE(IAP::IAPSpecialistsState::TryGetSpecialistForBusiness(business, out));
    EXPECT_EQ(out, S::Mechanic);
  }
}

TEST_F(PurchaseStatesTest, SpecialistMultipliersNeedOwnershipAndTheCatalogue) {
  IAP::IAPSpecialistsState state(save);
  state.TryAddSpecialist(SpecialistType::BusinessAnalyst);
  EXPECT_EQ(state.GetMultiplierForSpecialist(SpecialistType::BusinessAnalyst), 0.0f);  // not installed yet

  state.Initialize(AllSpecialists());
  EXPECT_FLOAT_EQ(state.GetMultiplierForSpecialist(SpecialistType::BusinessAnalyst), 0.25f);
  EXPECT_FLOAT_EQ(state.GetMultiplierForBusiness(BusinessType::Bank), 0.25f);
  EXPECT_EQ(state.GetMultiplierForSpecialist(SpecialistType::Engineer), 0.0f);  // not owned
  EXPECT_EQ(state.GetMultiplierForBusiness(BusinessType::ITCompany), 0.0f);

  for (int s = 0; s <= 4; ++s) state.TryAddSpecialist(static_cast<SpecialistType>(s));
  EXPECT_FLOAT_EQ(state.GetMultiplierForBusiness(BusinessType::ITCompany), 0.40f);
  EXPECT_EQ(state.GetMultiplierForBusiness(BusinessType::MovieStudio), 0.0f);
}

TEST_F(PurchaseStatesTest, SpecialistConfigLookups) {
  IAP::IAPSpecialistsState state(save);
  state.TryAddSpecialist(SpecialistType::Medic);
  // Starts as a non-null config with a value of 1, so the null after a failed lookup and the 20
  // after a good one must both come from the state.
  IAP::IAPSpecialistsState::ConfigPtr config = Specialist(SpecialistType::Medic, 1);
  EXPECT_FALSE(state.TryGetSpecialistOfferConfig(SpecialistType::Medic, config));  // not installed yet
  EXPECT_EQ(config, nullptr);

  state.Initialize(AllSpecialists());
  ASSERT_TRUE(state.TryGetSpecialistConfig(SpecialistType::Medic, config));
  EXPECT_EQ(config->BoostValue, 20);
  ASSERT_TRUE(state.TryGetSpecialistConfigForBusiness(BusinessType::Clinic, config));
  EXPECT_EQ(config->Specialist, SpecialistType::Medic);

  // Engineer is in the catalogue but not owned. The plain lookups need ownership, while the offer
  // lookup below returns the same product without it.
  EXPECT_FALSE(state.TryGetSpecialistConfig(SpecialistType::Engineer, config));
  EXPECT_EQ(config, nullptr);
  EXPECT_FALSE(state.TryGetSpecialistConfigForBusiness(BusinessType::ITCompany, config));
  ASSERT_TRUE(state.TryGetSpecialistOfferConfig(SpecialistType::Engineer, config));
  EXPECT_EQ(config->Specialist, SpecialistType::Engineer);
  EXPECT_FALSE(state.TryGetSpecialistConfigForBusiness(BusinessType::MovieStudio, config));
  EXPECT_EQ(config, nullptr);
}

}  // namespace
