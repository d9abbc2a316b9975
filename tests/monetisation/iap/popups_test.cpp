// The upsell and specialist popups through the real main scene: the premium-card popup's delay,
// snooze and end, the HUD's No Ads button, the specialist offer's gate, cooldowns and analytics,
// and the info bubble's placement. The store's answers are raised on the controller's events.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/popups/black_card_popup.h"
#include "monetisation/iap/popups/specialist_info_popup.h"
#include "monetisation/iap/popups/specialist_offer_popup.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/sdk/analytics/analytics.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/sdk/store/store_settings.h"
#include "scenes/build/ui_builder.h"
#include "tests/support/harness.h"

namespace {

using IAP::Configs::SpecialistType;
using IAP::UI::SpecialistInfoPopup;
using IAP::UI::SpecialistOfferPopup;
using nlohmann::json;

// Both popup paths end at the Visual child, so Shown follows the part the player sees. The buttons
// hang below it, under /Panel/.
constexpr const char* kCardPopup = "UpsellPopupsCanvas/BlackCardPopup/Visual";
constexpr const char* kOfferPopup = "SpecialistPopupsCanvas/SpecialistOfferPopup/Visual";
// Passed straight to the controller as a product id, both to buy and to raise a late cancellation,
// so it has to match the id of the logistician's product.
constexpr const char* kLogisticianId = "com.moxell.gildmoor.specialist_logistician";

// One running game with its own save folder. Tests write files before Start, drive the scene
// through the harness, then read back the saved JSON and the analytics log. The accessors look
// their object up on each call and dereference it unchecked, so call them only after Start has
// returned true.
struct Game {
  // Declared before the harness because the harness takes its path while being constructed.
  // Members are destroyed in reverse order, so the folder also outlives the harness.
  testsupport::TempDir dir;
  testsupport::GameHarness h;
  // `remoteConfig`: the members of "remote_config.json", none when empty. The store answers
  // every purchase with `answer`.
  explicit Game(const std::string& remoteConfig = {}, sdk::StoreAnswer answer = sdk::StoreAnswer::Confirm)
      : h(testsupport::HarnessOptions{.saveDir = dir.Path().string(), .storeSettings = sdk::StoreSettings{.purchaseAnswer = answer}}) {
    sdk::App::Reset();  // the remote configuration service keeps its values for the process
    // The braces are added here, so callers pass bare members: "specialists_enabled": true is
    // written as {"specialists_enabled": true}. With an empty argument no file is written at all.
    if (!remoteConfig.empty()) Write("remote_config.json", "{" + remoteConfig + "}");
  }
  // Replaces any earlier content. The temporary stream closes at the end of the statement, so the
  // text is in the file when this returns.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  // Parsing doesn't throw: a missing or malformed file gives a discarded value. Calling value() on
  // that, or indexing it by key when const, does throw, which fails the test that asked.
  json ReadJson(const std::string& name) {
    std::ifstream in(dir / name);
    return json::parse(in, nullptr, false);
  }

  // Boots (or restarts) to the main scene and plays until the store is connected.
  bool Start(bool restart = false) {
    // Restart reuses the same folder, so saves and the analytics log carry over from the previous
    // launch.
    if (!(restart ? h.Restart() : h.BootToMain())) return false;
    h.Frames(10);
    return Controller().IsInitialized();
  }
  // Bought through the store, as the shop's buttons buy.
  void Buy(const std::string& productId) {
    // The request is answered with the StoreAnswer chosen in the constructor. The frames after it
    // give that answer time to arrive. Nothing is returned, so the caller checks the outcome
    // itself.
    Controller().PurchaseProduct(productId);
    h.Frames(10);
  }
  template <class T>
  T& Resolve() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<T>();
  }
  // False both for an object that is hidden, by itself or through a parent, and for a path that
  // finds nothing. A false result says more when the same path has been seen true in the same
  // test.
  bool Shown(const std::string& path) {
    engine::GameObject* g = h.Find(path);
    return g && g->activeInHierarchy();
  }
  IAP::IAPController& Controller() { return *h.FindObjectOfType<IAP::IAPController>(); }
  SpecialistOfferPopup& Offer() { return *h.FindObjectOfType<SpecialistOfferPopup>(); }
  IAP::UI::IAPShopUI& Shop() { return *h.FindObjectOfType<IAP::UI::IAPShopUI>(); }

  // Null when the asset is not a permanent boost, since the cast then fails.
  static std::shared_ptr<const IAP::Configs::IAPPermanentBoostsConfig> Card(const std::string& asset) {
    return std::dynamic_pointer_cast<const IAP::Configs::IAPPermanentBoostsConfig>(
        IAP::Configs::LoadProductConfig("IAP/Products/" + asset));
  }
  // Owned without the store's purchase event, as a restore or another grant leaves it.
  void OwnCard(const std::string& asset) {
    auto card = Card(asset);
    // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
    // recorded.
    ASSERT_NE(card, nullptr);
    Resolve<IAP::IAPPermanentBoostState>().SaveBoost(*card);
  }
  // The analytics events of that name, in order.
  std::vector<json> Events(const std::string& name) {
    // The log holds one JSON object per line and is read afresh on each call. Lines that don't
    // parse to an object are skipped, and a missing file gives an empty list. Events of earlier
    // launches in the same folder are included, so counts run across restarts.
    std::vector<json> events;
    std::ifstream in(dir / sdk::Analytics::FileName);
    for (std::string line; std::getline(in, line);) {
      json event = json::parse(line, nullptr, false);
      if (event.is_object() && event.value("name", "") == name) events.push_back(event["params"]);
    }
    return events;
  }
};

// Raises the signal directly instead of buying three businesses. The bus is static, so no game
// object is needed here.
void ThreeKindsBought() {
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalBusLogic::SignalNames::THIRD_BUSINESS_BOUGHT);
}

// ---- The premium-card popup

struct CardDelayCase {
  // Becomes the suffix of the test's name, so it must be unique within the suite and made of
  // letters, digits or underscores.
  const char* name;
  bool threeKinds;
  double seconds;
  bool shown;
};

class CardPopupDelay : public ::testing::TestWithParam<CardDelayCase> {};

// The cases bracket the delay: still hidden after 170 seconds and shown after 181, so it ends
// between the two. The 400-second case shows that time alone is not enough without the signal.
TEST_P(CardPopupDelay, ShowsAfterTheDelayOnceThreeKindsAreBought) {
  const CardDelayCase& c = GetParam();
  Game game;
  ASSERT_TRUE(game.Start());
  if (c.threeKinds) ThreeKindsBought();
  game.h.Play(c.seconds);
  EXPECT_EQ(game.Shown(kCardPopup), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Popups, CardPopupDelay,
                         ::testing::Values(CardDelayCase{"ThreeKindsAfterTheDelay", true, 181, true},
                                           CardDelayCase{"ThreeKindsBeforeTheDelay", true, 170, false},
                                           CardDelayCase{"TwoKinds", false, 400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Popups, ADismissedCardPopupSnoozesForADayAcrossRestarts) {
  Game game;
  ASSERT_TRUE(game.Start());
  ThreeKindsBought();
  game.h.Play(181);
  ASSERT_TRUE(game.h.Click(std::string(kCardPopup) + "/Panel/CloseButton")) << game.h.LastError();
  EXPECT_FALSE(game.Shown(kCardPopup));

  ASSERT_TRUE(game.Start(true));  // within the day; the third kind is remembered
  // Longer than the 181 seconds that brought the popup up before, so only the snooze can be
  // holding it back.
  game.h.Play(200);
  EXPECT_FALSE(game.Shown(kCardPopup));

  game.h.Quit();
  // 86400 seconds is 24 × 60 × 60, one full day, and it passes while the game is not running. The
  // in-game delay still applies to the new launch, hence another 181 seconds of play.
  game.h.AdvanceClock(86400);
  ASSERT_TRUE(game.Start(true));
  game.h.Play(181);
  EXPECT_TRUE(game.Shown(kCardPopup));
  // Buying from the popup only leads to the shop: the popup hides and the shop opens, with no
  // purchase made yet.
  ASSERT_TRUE(game.h.Click(std::string(kCardPopup) + "/Panel/BuyButton")) << game.h.LastError();
  EXPECT_FALSE(game.Shown(kCardPopup));
  EXPECT_TRUE(game.Shop().gameObject().activeSelf());
}

struct CardOwnedCase {
  const char* name;
  // Asset name below IAP/Products/, not the store's product id.
  const char* card;  // the card that becomes owned
  bool fromStore;    // bought through the store (else granted elsewhere, or restored)
  // Whether owning this card ends the popup, which is also the expected IsCardBought in the save.
  bool stops;
};

class CardPopupEnd : public ::testing::TestWithParam<CardOwnedCase> {};

TEST_P(CardPopupEnd, EndsOnlyOnceTheBlackCardIsOwned) {
  const CardOwnedCase& c = GetParam();
  Game game;
  ASSERT_TRUE(game.Start());
  ThreeKindsBought();
  game.h.Play(181);
  // The popup has to be on screen first, or its absence later would prove nothing about ownership.
  ASSERT_TRUE(game.Shown(kCardPopup));
  if (c.fromStore)
    game.Buy(Game::Card(c.card)->AndroidProductId);
  else
    game.OwnCard(c.card);
  // The OwnCard path raises no purchase event, so the popup gets a frame in which to find the card
  // owned.
  game.h.Frames(1);
  EXPECT_EQ(game.Shown(kCardPopup), !c.stops);
  game.h.Pause();
  // A missing key reads as false here, so by itself this would accept a save without the flag. The
  // next check needs a true value, so it also proves that the file was written.
  EXPECT_EQ(game.ReadJson("CardPopupData.json").value("IsCardBought", false), c.stops);
  EXPECT_TRUE(game.ReadJson("CardPopupData.json").value("IsThirdBusinessBought", false));
}

INSTANTIATE_TEST_SUITE_P(Popups, CardPopupEnd,
                         ::testing::Values(CardOwnedCase{"BoughtThroughTheStore", "Card_Black", true, true},
                                           CardOwnedCase{"OwnedElsewhere", "Card_Black", false, true},
                                           CardOwnedCase{"AnotherCard", "Card_Platinum", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The No Ads button

TEST(Popups, TheNoAdsButtonShowsOnlyWhileNoAdsIsNotOwned) {
  {
    Game game;
    // Written before Start so that the state is there when the game boots. The scope ends this
    // game before the second one begins with an empty folder.
    game.Write("NoAdsData.json", R"({"IsPurchased": true})");
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(game.Shown("HudCanvas/NoAdsButton"));
  }
  Game game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.Shown("HudCanvas/NoAdsButton"));
  ASSERT_TRUE(game.h.Click("HudCanvas/NoAdsButton")) << game.h.LastError();
  EXPECT_TRUE(game.Shop().gameObject().activeSelf());
  game.Shop().gameObject().SetActive(false);
  // No frame is played between this and the check, so the button has to react to the change itself
  // and not to a later update.
  game.Resolve<IAP::IAPNoAdsState>().MarkAsPurchased();
  EXPECT_FALSE(game.Shown("HudCanvas/NoAdsButton"));
}

TEST(Popups, TheAdControllerShowsTheNoAdsPopupWhichLeadsToTheShop) {
  Game game;
  ASSERT_TRUE(game.Start());
  // The popup is taken from the ad controller's own field and then clicked by its scene path. That
  // it hides shows both lead to the same object.
  engine::GameObject* popup = game.h.FindObjectOfType<Ads::AdsController>()->_buyNoAdsPopUp;
  ASSERT_NE(popup, nullptr);
  popup->SetActive(true);
  ASSERT_TRUE(game.h.Click("UpsellPopupsCanvas/BuyNoAdsPopUp/Panel/ShopButton")) << game.h.LastError();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(game.Shop().gameObject().activeSelf());
}

// ---- The specialist offer

constexpr const char* kSpecialistsOn = R"("specialists_enabled": true)";

TEST(Popups, OneSpecialistOfferPerLaunchAndAgainAfterARestart) {
  Game game(kSpecialistsOn);
  ASSERT_TRUE(game.Start());
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  EXPECT_TRUE(game.Offer().IsOpened());
  ASSERT_TRUE(game.h.Click(std::string(kOfferPopup) + "/Panel/CloseButton")) << game.h.LastError();
  // A different specialist, so the logistician's cooldown can't be the reason for the refusal: the
  // launch's one offer is used up. The attempt is still logged, which gives two triggers but one
  // shown event.
  game.Offer().TryShow(SpecialistType::Medic, "clinic", "project_started", true);
  EXPECT_FALSE(game.Offer().IsOpened());
  EXPECT_EQ(game.Events("specialist_popup_trigger").size(), 2u);
  EXPECT_EQ(game.Events("specialist_popup_shown").size(), 1u);

  ASSERT_TRUE(game.Start(true));
  // The medic again, since closing the logistician's offer has put him on cooldown.
  game.Offer().TryShow(SpecialistType::Medic, "clinic", "project_started", true);
  EXPECT_TRUE(game.Offer().IsOpened());
}

// How an offer of the logistician ends, and whether it starts his cooldown.
struct OfferEndCase {
  const char* name;
  // Close refuses on the popup itself. The other three press its Buy button, which opens the shop,
  // and differ in what happens there.
  enum { Close, BuyThenCancel, BuyThenShopClosed, BuyThenPay } end;
  bool cooldown;
  // Not simply the opposite of cooldown: after a purchase there is no cooldown, yet he isn't
  // offered again because he is owned.
  bool offeredAgain;  // in the next launch
};

class OfferEnd : public ::testing::TestWithParam<OfferEndCase> {};

TEST_P(OfferEnd, ARefusalStartsADayOfCooldownForThatSpecialistOnly) {
  const OfferEndCase& c = GetParam();
  // The answer matters only for the two endings that reach the store. Close and BuyThenShopClosed
  // never send a purchase.
  Game game(kSpecialistsOn,
            c.end == OfferEndCase::BuyThenPay ? sdk::StoreAnswer::Confirm : sdk::StoreAnswer::Cancel);
  ASSERT_TRUE(game.Start());
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  ASSERT_TRUE(game.Offer().IsOpened());
  if (c.end == OfferEndCase::Close) {
    ASSERT_TRUE(game.h.Click(std::string(kOfferPopup) + "/Panel/CloseButton")) << game.h.LastError();
  } else {
      ASSERT_TRUE(game.h.Click(std::string(kOfferPopup) + "/Panel/BuyButton")) << game.h.LastError();
    EXPECT_FALSE(game.Offer().IsOpened());
    EXPECT_TRUE(game.Shop().gameObject().activeSelf());
    EXPECT_EQ(game.Events("specialist_popup_buy_clicked").size(), 1u);
    // Raises the shop's closing event directly, so the offer ends without any purchase request.
    if (c.end == OfferEndCase::BuyThenShopClosed) game.Shop().Closed.Invoke();
    else game.Buy(kLogisticianId);
    // The offer is over: a late store answer changes nothing.
    game.Controller().PurchaseCancelled.Invoke(kLogisticianId);
  }
  EXPECT_FALSE(game.Offer().IsOpened());
  const json record = game.ReadJson("SpecialistOfferData.json");
  // One record exists after each ending, even those without a cooldown, where CooldownUntilUnix
  // stays 0.
  ASSERT_EQ(record["SpecialistStates"].size(), 1u);
  const int64_t until = record["SpecialistStates"][0]["CooldownUntilUnix"].get<int64_t>();
  const int64_t now = engine::Time::UtcNow().UnixSeconds();
  if (c.cooldown)
    EXPECT_NEAR(static_cast<double>(until), static_cast<double>(now + 24 * 3600), 5.0);
  else
    EXPECT_EQ(until, 0);

  ASSERT_TRUE(game.Start(true));
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  EXPECT_EQ(game.Offer().IsOpened(), c.offeredAgain);
  if (!c.cooldown) return;
  // Works in the same launch because the blocked logistician attempt showed nothing and so didn't
  // use up the launch's one offer.
  game.Offer().TryShow(SpecialistType::Medic, "clinic", "project_started", true);
  EXPECT_TRUE(game.Offer().IsOpened());  // another specialist is still offered

  game.h.Quit();
  // One minute beyond the 24 hours, so the cooldown is over whatever the few seconds between
  // refusal and quitting.
  game.h.AdvanceClock(24 * 3600 + 60);
  ASSERT_TRUE(game.Start(true));
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  EXPECT_TRUE(game.Offer().IsOpened());
}

// A purchase cancelled in the store counts as a refusal and starts the cooldown, while leaving the
// shop without trying to pay does not.
INSTANTIATE_TEST_SUITE_P(Popups, OfferEnd,
                         ::testing::Values(OfferEndCase{"Closed", OfferEndCase::Close, true, false},
                                           OfferEndCase{"PurchaseCancelled", OfferEndCase::BuyThenCancel, true, false},
                                           OfferEndCase{"ShopClosedWithoutPaying", OfferEndCase::BuyThenShopClosed, false, true},
                                           OfferEndCase{"Bought", OfferEndCase::BuyThenPay, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Popups, TheShowNumberCountsOffersAcrossLaunches) {
  Game game(kSpecialistsOn);
  ASSERT_TRUE(game.Start());
  for (int launch = 1; launch <= 3; ++launch) {
    // The first launch is already running, so only the second and third restart. The restart is
    // needed each time because a launch allows one offer.
    if (launch > 1) {
      ASSERT_TRUE(game.Start(true));
    }
    game.Offer().TryShow(SpecialistType::Engineer, "real_estate", "real_estate_purchased", true);
    ASSERT_TRUE(game.Offer().IsOpened()) << launch;
    game.Shop().Closed.Invoke();  // ends the offer without a cooldown
  }
  ASSERT_TRUE(game.Start(true));
  game.Offer().TryShow(SpecialistType::Engineer, "real_estate", "real_estate_purchased", true);
  ASSERT_TRUE(game.h.Click(std::string(kOfferPopup) + "/Panel/CloseButton")) << game.h.LastError();
  const std::vector<json> shown = game.Events("specialist_popup_shown");
  ASSERT_EQ(shown.size(), 4u);
  // Index 2 is the third launch's offer: the loop gives numbers 1, 2 and 3, and the launch after
  // it gives 4.
  EXPECT_EQ(shown[2]["show_number"], 3);
  // Compares the whole object, so an added or missing parameter fails too.
  EXPECT_EQ(shown[3], (json{{"specialist_id", "engineer"},
                            {"business_id", "real_estate"},
                            {"trigger_id", "real_estate_purchased"},
                            {"show_number", 4}}));
  // The first closed event already carries number 4, so the three offers ended through the shop
  // logged none.
  EXPECT_EQ(game.Events("specialist_popup_closed").at(0)["show_number"], 4);
}

TEST(Popups, WithTheRemoteFlagOffNothingIsSentOrShown) {
  // No remote configuration is written, so this also shows that a missing flag counts as off.
  // Unlike a refusal with the flag on, not even the trigger event is logged.
  Game game;
  ASSERT_TRUE(game.Start());
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  EXPECT_FALSE(game.Offer().IsOpened());
  EXPECT_TRUE(game.Events("specialist_popup_trigger").empty());
}

TEST(Popups, AnOwnedSpecialistOrOneWithoutAnOfferPictureIsNeverOffered) {
  Game game(kSpecialistsOn);
  ASSERT_TRUE(game.Start());
  game.Resolve<IAP::IAPSpecialistsState>().TryAddSpecialist(SpecialistType::Logistician);
  game.Offer().TryShow(SpecialistType::Logistician, "store", "business_upgraded", true);
  EXPECT_FALSE(game.Offer().IsOpened());

  // The catalogue's medic without his offer picture.
  auto medic = std::make_shared<IAP::Configs::IAPSpecialistsConfig>(
      dynamic_cast<const IAP::Configs::IAPSpecialistsConfig&>(
          *IAP::Configs::LoadProductConfig("IAP/Products/Specialist_Medic")));
  medic->OfferImage.clear();
  const IAP::Configs::ProductList products{medic};
  game.Resolve<IAP::IAPSpecialistsState>().Initialize(products);
  game.Offer().TryShow(SpecialistType::Medic, "clinic", "project_started", true);
  EXPECT_FALSE(game.Offer().IsOpened());
  // Both refusals come after the trigger is logged, so two triggers stand against no shown event.
  // As the first attempt showed nothing, the limit of one offer per launch can't explain the
  // second.
  EXPECT_EQ(game.Events("specialist_popup_trigger").size(), 2u);
  EXPECT_TRUE(game.Events("specialist_popup_shown").empty());
}

TEST(Popups, AStoreUpgradeOffersTheLogistician) {
  Game game(kSpecialistsOn);
  ASSERT_TRUE(game.Start());
  auto config = engine::Resources::Load<Companies::StoreFabricSalonSO>("Businesses/Store");
  ASSERT_NE(config, nullptr);
  auto& portfolio = *game.h.FindObjectOfType<Companies::MyCompanies>();
  // The portfolio is given a raw pointer, and the local config keeps the asset alive until the
  // test ends.
  portfolio.Initialize(config.get(), "Corner", 0);
  game.h.Frames(1);
  // The newest company is the last in the list. The cast gives null if it is of another type,
  // which the next line catches.
  auto* store = dynamic_cast<Companies::MyStoreFabricSalonCompany*>(portfolio.MyBusinessCompanies().back());
  ASSERT_NE(store, nullptr);
  // Set by hand in place of starting an upgrade, so that the skip has a running timer to finish.
  // The skip takes the store to level 2, and that alone brings up the offer, with no TryShow from
  // the test.
  store->IsTimerRunning = true;
  store->SkipUpgradeTimer();
  EXPECT_EQ(store->CompanyLevel, 2);
  EXPECT_TRUE(game.Offer().IsOpened());
  const std::vector<json> triggers = game.Events("specialist_popup_trigger");
  ASSERT_EQ(triggers.size(), 1u);
  // The analytics id is logistics_manager, which matches neither the enumerator nor the product
  // id.
  EXPECT_EQ(triggers[0], (json{{"specialist_id", "logistics_manager"},
                               {"business_id", "store"},
                               {"trigger_id", "business_upgraded"},
                               {"result", "success"}}));
}

// ---- The info bubble

class InfoBubble : public ::testing::TestWithParam<SpecialistInfoPopup::PopupMode> {};

// Both modes share the anchor and the containment checks, then differ in how the tail follows the
// anchor: sideways for the card bubble, up and down for the business one.
TEST_P(InfoBubble, ABubbleAtTheRightEdgeStaysInsideAndItsTailWithinIt) {
  Game game(kSpecialistsOn);
  ASSERT_TRUE(game.Start());
  game.Resolve<IAP::IAPSpecialistsState>().TryAddSpecialist(SpecialistType::Logistician);
  IAP::IAPSpecialistsState::ConfigPtr config;
  ASSERT_TRUE(game.Resolve<IAP::IAPSpecialistsState>().TryGetSpecialistConfig(SpecialistType::Logistician, config));
  // A button at the screen's right edge, a quarter of the way up.
  engine::GameObject& anchor = scenes::build::MakeRect(*game.h.Find("HudCanvas"), "TestAnchor",
                                                       {{1, 0.25f}, {0, 0}, {120, 120}, {1, 0.5f}});
  game.h.Frames(1);
  auto& popup = *game.h.FindObjectOfType<SpecialistInfoPopup>();
  const std::string bubbleName = GetParam() == SpecialistInfoPopup::PopupMode::Card ? "CardBubble" : "BusinessBubble";
  if (GetParam() == SpecialistInfoPopup::PopupMode::Card)
    popup.Open(config, anchor.rectTransform());
  else
    popup.OpenForBusiness(config, anchor.rectTransform(), "Specialists.Popup.IncomePerHour", {"$100.00", "$15.00"});
  ASSERT_TRUE(popup.IsOpened());
  EXPECT_EQ(popup.CurrentMode(), GetParam());

  // Ends in a slash so that child names can be appended. The area itself is found by the same
  // string.
  const std::string root = "SpecialistPopupsCanvas/SpecialistInfoPopup/Visual/PopupArea/";
  engine::GameObject* bubble = game.h.Find(root + bubbleName);
  ASSERT_TRUE(bubble && bubble->activeInHierarchy());
  const engine::Rect area = game.h.Find(root)->rectTransform()->WorldRect();
  const engine::Rect b = bubble->rectTransform()->WorldRect();
  // The four checks keep the bubble inside the popup area on each side, with half a unit of slack
  // for rounding.
  EXPECT_LE(b.xMax(), area.xMax() + 0.5f);
  EXPECT_GE(b.x, area.x - 0.5f);
  EXPECT_GE(b.y, area.y - 0.5f);
  EXPECT_LE(b.yMax(), area.yMax() + 0.5f);
  const engine::Rect tail = bubble->Find("Tail")->rectTransform()->WorldRect();
  const engine::Rect a = anchor.rectTransform()->WorldRect();
  if (GetParam() == SpecialistInfoPopup::PopupMode::Card) {
    // Slid toward the anchor's middle, as far as the bubble's length less its own allows.
    EXPECT_NEAR(tail.xMax(), b.xMax(), 0.5f);
    EXPECT_LT(tail.Center().x, a.Center().x + 0.5f);
  } else {
    // At a quarter of the screen's height there is room to move vertically, so the tail must be
    // exactly level with the anchor's centre while staying within the bubble.
    EXPECT_GE(tail.y, b.y - 0.5f);
    EXPECT_LE(tail.yMax(), b.yMax() + 0.5f);
    EXPECT_NEAR(tail.Center().y, a.Center().y, 0.5f);
  }
  const std::string text = bubble->Find("DescriptionText")->GetComponent<ui::Text>()->text();
  EXPECT_NE(text.find("Marco Reyes\nLogistics manager\n"), std::string::npos) << text;
  // Compares two truths, so it checks both ways: the business bubble must contain the income line,
  // built from the two amounts passed in, and the card bubble must not.
  EXPECT_EQ(text.find("Income per hour: $100.00 + $15.00") != std::string::npos,
            GetParam() == SpecialistInfoPopup::PopupMode::Business)
      << text;

  ASSERT_TRUE(game.h.Click(root + "CloseArea")) << game.h.LastError();
  EXPECT_FALSE(popup.IsOpened());
}

INSTANTIATE_TEST_SUITE_P(Popups, InfoBubble,
                         ::testing::Values(SpecialistInfoPopup::PopupMode::Card,
                                           SpecialistInfoPopup::PopupMode::Business),
                         [](const auto& info) {
                           return info.param == SpecialistInfoPopup::PopupMode::Card ? "Card" : "Business";
                         });

}  // namespace
