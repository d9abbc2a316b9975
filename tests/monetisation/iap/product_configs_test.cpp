/*
 * Loads the product catalogue from the source tree's data folder and checks what the purchase code
 * takes for granted about it, such as unique ids, positive boosts and one product for each
 * specialist. The fixture builds an engine that reads that data folder and saves to a temporary
 * one. The owned-card test then saves a card id, builds a boost state on the same save folder and
 * hands it the catalogue. The last test asks for paths that have no asset.
 */
#include "monetisation/iap/product_configs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/save/save_data_service.h"
#include "monetisation/iap/purchase_save.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"

namespace {

using namespace IAP::Configs;

class ProductCatalogTest : public ::testing::Test {
 protected:
  // The cache is reached through a static call and not through the fixture's engine, so it is
  // emptied on both sides of a test to keep assets from passing between tests.
  void SetUp() override { engine::Resources::ClearCache(); }
  void TearDown() override { engine::Resources::ClearCache(); }

  testsupport::TempDir dir;
  engine::ManualClock clock;
  // Declared last because its initialiser uses the clock and the folder; members are destroyed in
  // reverse order, so both also outlive the engine.
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = dir.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
};

// Whether the asset was read as the kind its Type names.
bool KindMatchesType(const IAPProductConfig& product) {
  switch (product.Type) {
    case RewardType::NoAds:
      // An exact type check, because a cast to the base class would succeed for every derived
      // config as well.
      return typeid(product) == typeid(IAPProductConfig);
    case RewardType::AutoClicker:
      return dynamic_cast<const IAPAutoclickerConfig*>(&product) != nullptr;
    case RewardType::RewardAdSkips:
      return dynamic_cast<const IAPRewardAdSkipsConfig*>(&product) != nullptr;
    case RewardType::PermanentBoost:
      return dynamic_cast<const IAPPermanentBoostsConfig*>(&product) != nullptr;
    case RewardType::BusinessSlot:
      return dynamic_cast<const IAPBusinessSlotsConfig*>(&product) != nullptr;
    case RewardType::StarterPack:
      return dynamic_cast<const IAPStarterPackConfig*>(&product) != nullptr;
    case RewardType::Specialist:
      return dynamic_cast<const IAPSpecialistsConfig*>(&product) != nullptr;
  }
  return false;
}

TEST_F(ProductCatalogTest, CatalogueKeepsTheRulesTheStatesRelyOn) {
  const ProductList products = LoadCatalog("IAP/ProductCatalog");
  ASSERT_FALSE(products.empty());
  const auto catalog = engine::Resources::Load<IAPProductCatalog>("IAP/ProductCatalog");
  EXPECT_EQ(products.size(), catalog->Products.size());  // every listed asset loads

  std::set<std::string> ids;
  std::map<SpecialistType, int> specialists;
  std::set<RewardType> kinds;
  bool hasBlack = false;
  for (const auto& product : products) {
    SCOPED_TRACE(product->ProductId());
    EXPECT_TRUE(KindMatchesType(*product));
    EXPECT_TRUE(ids.insert(product->ProductId()).second);
    kinds.insert(product->Type);
    if (const auto* s = dynamic_cast<const IAPSpecialistsConfig*>(product.get())) {
      ++specialists[s->Specialist];
      EXPECT_GT(s->BoostValue, 0);
    }
    if (const auto* card = dynamic_cast<const IAPPermanentBoostsConfig*>(product.get())) {
      EXPECT_GT(card->BoostValue, 0);
      if (card->BoostType == PermanentBoostType::Black) {
        hasBlack = true;
        // The next test saves this id as a literal, so the two have to change together.
        EXPECT_EQ(card->ProductId(), "com.moxell.gildmoor.permanent_black");
      }
    }
  }
  EXPECT_TRUE(hasBlack);
  // Seven is the number of cases in KindMatchesType, so a new RewardType changes both.
  EXPECT_EQ(kinds.size(), 7u);  // every kind of product is on sale
  EXPECT_EQ(specialists.size(), 5u);
  for (const auto& [type, count] : specialists) EXPECT_EQ(count, 1) << static_cast<int>(type);
}

TEST_F(ProductCatalogTest, OwnedBlackCardFromTheCatalogue) {
  Services::SaveDataService save(dir.Path().string(), nullptr);
  Services::SavePermanentBoostData(save, {.PermanentBoostId = "com.moxell.gildmoor.permanent_black"});
  IAP::IAPPermanentBoostState state(save);
  state.Initialize(LoadCatalog("IAP/ProductCatalog"));
  ASSERT_NE(state.CurrentConfig(), nullptr);
  EXPECT_GT(state.CurrentBoostMultiplier(), 0.0f);
  EXPECT_EQ(state.ImagePath(), "Sprites/Cards/" + state.CurrentConfig()->CardImage);
}

TEST_F(ProductCatalogTest, MissingAssetsLoadAsNothing) {
  EXPECT_EQ(LoadProductConfig("IAP/Products/NoSuchProduct"), nullptr);
  EXPECT_TRUE(LoadCatalog("IAP/NoSuchCatalog").empty());
}

}  // namespace
