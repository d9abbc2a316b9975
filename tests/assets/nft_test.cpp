// The NFT store through the real game: tokens paid in whole coins of their currency from every
// holding of it and never more than the price, sold back from the market's supply (refused
// while it is short), the buttons that follow the holdings, the owned count the items hub
// receives, the pages, the save that survives a kill at any point, and what a load does with
// what it cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "assets/items/items_main_screen.h"
#include "assets/markets/market_configs.h"
#include "assets/nft/nft.h"
#include "assets/nft/nft_config.h"
#include "assets/nft/nft_screen.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/resources.h"
#include "platform/json/plain.h"
#include "platform/localization/localization.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"
#include "tests/support/kill_points.h"

namespace {

namespace fs = std::filesystem;
namespace SignalNames = SignalBusLogic::SignalNames;
using Items::CurrencyShortType;
using nlohmann::json;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

// kScreen ends in a slash and takes a child's name. The other two end in the middle of a name and
// take the token's id: kStore + "0/BuyButton" is the buy button of token 0.
constexpr const char* kScreen = "NFTs/Screen/";
constexpr const char* kStore = "NFTs/Screen/Store/List/Content/NFT";
constexpr const char* kCollection = "NFTs/Screen/Collection/List/Content/NFT";
// The test's coins, at fixed prices: 0 a BTC of 100 (10 listed), 1 and 2 two coins of the SOL
// currency, of 20 (100 listed) and of 10 (10 listed).
constexpr int kBtc = 0, kSol = 1, kSolToo = 2;

// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value instead
// of a throw.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}
// The stream is a temporary that is flushed and closed at the end of its statement, so a read or a
// boot right after sees the whole file.
void WriteJson(const fs::path& file, const json& value) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << value.dump(2);
}

// The game's data with the test's coins and tokens: 0 of 5 SOL, 1 of 1 BTC, 2 of 8 SOL.
struct TestData {
  testsupport::TempDir dir;
  TestData() {
    // The whole data folder is copied and only two catalogs in the copy are replaced, so the
    // source data stays as it is and the game finds everything else it loads.
    fs::copy(fs::path(GM_SOURCE_DIR) / "data", dir.Path(), fs::copy_options::recursive);
    const fs::path resources = dir.Path() / "resources";
    // The first shipped coin is the template: fields that the lambda leaves alone keep shipped
    // values, so each test coin is a complete row.
    const json shipped = ReadJson(resources / "Markets/CryptoCatalog.json")["Coins"][0];
    // Capitalization over amount gives the price: 1000 / 10 = 100, 2000 / 100 = 20 and 100 / 10 =
    // 10. Both price coefficients are 1, so the band has no width and the sums in the tests stay
    // exact.
    const auto coin = [&](const char* name, const char* ticker, int currency, double capitalization, int64_t amount) {
      json c = shipped;
      c["FullName"] = name;
      c["ShortName"] = ticker;
      c["Currency"] = currency;
      c["Capitalization"] = capitalization;
      c["Amount"] = amount;
      c["MinPriceCoef"] = 1.0;
      c["MaxPriceCoef"] = 1.0;
      return c;
    };
    WriteJson(resources / "Markets/CryptoCatalog.json",
              {{"Coins",
                {coin("Bitcoin", "BTC", 0, 1000, 10), coin("Solana", "SOL", 5, 2000, 100),
                 coin("Solana Classic", "SOLC", 5, 100, 10)}}});
    // The price counts whole coins of the token's currency, not money. The row's position in the
    // catalog is the id the tests use.
    const auto token = [](const char* name, int price, CurrencyShortType currency) {
      return json{{"Name", std::string("NFT.Token.") + name},
                  {"NFTIcon", std::string("Sprites/NFT/") + name},
                  {"Price", price},
                  {"CurrencyType", static_cast<int>(currency)}};
    };
    // The resource path has no extension, so it is added here for the file on disk.
    WriteJson(resources / (std::string(GameConfigs::NFTCatalog::kResourcePath) + ".json"),
              {{"_itemConfigs",
                {token("NeonDragon", 5, CurrencyShortType::SOL), token("PixelPunk", 1, CurrencyShortType::BTC),
                 token("VaporWave", 8, CurrencyShortType::SOL)}}});
  }
  std::string Path() const { return dir.Path().string(); }
};

// One booted game with its own data and save folders. The member order matters: the folders come
// before the harness and so outlive it, and the subscription comes after the vector it writes to,
// so it ends first.
struct Game {
  TestData data;
  testsupport::TempDir saves;
  std::optional<testsupport::GameHarness> h;
  std::vector<int> reports;
  // Subscribed while the members are initialised, before the constructor's body boots the game, so
  // counts reported during the boot are recorded too.
  SignalBusLogic::SignalSubscription reported = SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::UPDATE_NFT_COUNTS, [this](const SignalArgs<int>& a) { reports.push_back(a.Value); });

  // Seeds the save folder with this text of "NFTData" before the boot, when there is one.
  explicit Game(const std::string& nftData = "") {
    // Has to be on disk before the harness boots, because the load happens during the boot. With
    // an empty text no file is made and the game starts without a save.
    if (!nftData.empty()) std::ofstream(saves.Path() / "NFTData.json") << nftData;
    testsupport::HarnessOptions options;
    options.saveDir = saves.Path().string();
    options.dataDir = data.Path();
    h.emplace(std::move(options));
    EXPECT_TRUE(h->BootToMain());
    engine::Resources::ClearCache();  // the next test's data folder is read afresh
  }

  Screens::NFTScreen& screen() { return *h->FindObjectOfType<Screens::NFTScreen>(); }
  Items::CryptoExchange& exchange() { return *h->FindObjectOfType<Items::CryptoExchange>(); }
  PlayerWallet& wallet() { return *h->FindObjectOfType<PlayerWallet>(); }
  Services::SaveDataService& save() {
    return h->FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // Throws on an unknown id, as a reference has no way to say that nothing was found.
  Items::Cryptocurrency& coin(int id) {
    for (Items::Cryptocurrency* c : exchange().Coins())
      if (c->Id() == id) return *c;
    throw std::runtime_error("no coin");
  }
  // The holdings are keyed by coin id. A coin without a row counts as 0, so tests can compare a
  // holding that was never opened or is sold out.
  int64_t Held(int id) {
    const auto& rows = h->FindObjectOfType<Items::MyCoins>()->Coins();
    auto it = rows.find(id);
    return it == rows.end() ? 0 : it->second->BuyedCoinsAmount();
  }
  // Coins bought from the market, as the buy screen does.
  void Grant(int id, int64_t count) {
    // The call and the signal together move the coins from the market to the player: granting all
    // but 4 of a coin leaves its market amount at 4.
    coin(id).BuyCoin(count);
    using Args = SignalArgs<Items::Cryptocurrency*, int64_t>;
    SignalBus<Args>::Fire(SignalNames::BUY_COINS, Args(&coin(id), count));
  }
  // Looks through the store and then the collection, so a token is found whether or not it is
  // owned. An unknown id gives null.
  Items::NFT* card(int id) {
    for (const auto* list : {&screen().ShopList(), &screen().CollectionList()})
      for (Items::NFT* c : *list)
        if (c->Id == id) return c;
    return nullptr;
  }
  // Compares pointers: the card that was found must be the very object standing in the collection.
  bool Owned(int id) {
    const auto& owned = screen().CollectionList();
    return std::find(owned.begin(), owned.end(), card(id)) != owned.end();
  }
  // A failed assertion returns from this helper only. The test is marked as failed with the
  // harness's error, but the caller goes on to its next step.
  void Click(const std::string& path) { ASSERT_TRUE(h->Click(path)) << h->LastError(); }
  void Open() {
    Click("TabBar/Dock/Panel/ItemsTab");
    Click("ItemsCanvas/NFTButton");
  }
  // A purchase the way a player makes it, through the buttons. Opening lands on the store page, so
  // no page has to be chosen, and going back leaves the game ready for the next Open().
  void Buy(int id) {
    Open();
    Click(kStore + std::to_string(id) + "/BuyButton");
    Click(std::string(kScreen) + "BackButton");
  }
  // Like Buy(), but the collection page has to be chosen first, since the screen opens on the
  // store.
  void Sell(int id) {
    Open();
    Click(std::string(kScreen) + "CollectionButton");
    Click(kCollection + std::to_string(id) + "/SellButton");
    Click(std::string(kScreen) + "BackButton");
  }
  // Reads the file on disk and not the game's memory, so a check through it also proves that the
  // save has been written.
  json Saved() { return ReadJson(h->SaveFile("NFTData.json")); }
  int64_t SavedMarket(int id) {
    // Kept in a named value, since a loop over a part of a temporary could outlive the document it
    // points into.
    const json saved = ReadJson(h->SaveFile("CryptocurrencyData.json"));
    for (const json& c : saved["Coins"])
      if (c["Id"] == id) return c["Amount"].get<int64_t>();
    // No amount of coins is negative, so a coin absent from the save cannot pass for one that is
    // sold out.
    return -1;
  }
  // A missing label gives a marker text, so the comparison fails with something readable instead
  // of a null access.
  std::string Text(const std::string& path) {
    ui::Text* t = h->Component<ui::Text>(path);
    return t ? t->text() : "<none>";
  }
  // Asks for the whole chain of parents, so an object on a hidden page is not active. A path that
  // finds nothing also reads as false.
  bool Active(const std::string& path) {
    engine::GameObject* o = h->Find(path);
    return o && o->activeInHierarchy();
  }
};

TEST(NFTs, HoldingSevenSolBuyingAFiveSolTokenLeavesTwoAndSellingItGivesThemBack) {
  Game g;
  std::vector<TrophyType> trophies;
  // The listeners are added after the boot and before the coins are granted, so they hear the
  // whole exchange and nothing from the start-up.
  auto reached = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [&](const SignalArgs<TrophyType>& a) { trophies.push_back(a.Value); });
  std::vector<Quests::QuestActionType> quests;
  auto reportedQuest = SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
      SignalNames::QUEST_ACTION_COMPLETED, [&](const Quests::QuestActionArgs& a) { quests.push_back(a.Type); });
  g.Grant(kSol, 7);
  // Taken after the grant, so it is the supply the purchase adds 5 to and the sale takes 5 from.
  const int64_t market = g.coin(kSol).Amount();
  EXPECT_TRUE(g.card(0)->BuyButton()->interactable());
  EXPECT_EQ(g.Text(std::string(kStore) + "0/PriceText"), "Price: 5.00 SOL");
  g.Buy(0);
  EXPECT_TRUE(g.Owned(0));
  EXPECT_EQ(g.Held(kSol), 2);
  EXPECT_EQ(g.coin(kSol).Amount(), market + 5);
  EXPECT_EQ(g.Saved()["NFTID"], json({0}));
  EXPECT_EQ(g.SavedMarket(kSol), market + 5);  // saved with the collection
  EXPECT_EQ(trophies, std::vector<TrophyType>{TrophyType::BuyNFT});
  EXPECT_EQ(std::count(quests.begin(), quests.end(), Quests::QuestActionType::BuyLuxuryItem), 1);
  EXPECT_FLOAT_EQ(g.screen().GetCryptoPrice(CurrencyShortType::SOL), 20);
  // The token is valued at its price in coins times the coin's price: 5 * 20 = 100. The earnings
  // checked next rise by the same 100, and the sale brings them back to 0.
  EXPECT_FLOAT_EQ(g.screen().CalculateCapitalizationNFT(), 100);
  EXPECT_FLOAT_EQ(g.exchange().TotalEarning(), 100);  // the coins spent count as given back
  EXPECT_EQ(g.Text(std::string(kScreen) + "CountText"), "1 of 3");
  // The items screen keeps a count of its own, so it is checked apart from the label on the NFT
  // screen.
  EXPECT_EQ(g.h->FindObjectOfType<Screens::ItemsMainScreen>()->NFTCount, 1);

  g.Sell(0);
  EXPECT_FALSE(g.Owned(0));
  EXPECT_EQ(g.Held(kSol), 7);
  EXPECT_EQ(g.coin(kSol).Amount(), market);
  EXPECT_EQ(g.Saved()["NFTID"], json::array());  // saved at once, not only at quit
  EXPECT_EQ(g.SavedMarket(kSol), market);
  EXPECT_FLOAT_EQ(g.exchange().TotalEarning(), 0);  // a token bought and sold back earns nothing
  EXPECT_EQ(quests.size(), 1u);                       // no report for a sale
  EXPECT_EQ(g.reports.back(), 0);
  EXPECT_EQ(trophies.size(), 1u);
}

TEST(NFTs, TheBuyButtonIsLiveExactlyWhenTheHoldingsOfTheCurrencyCoverThePrice) {
  const struct {
    const char* name;
    // Coin id to the number of coins granted before the screen is opened.
    std::map<int, int64_t> holdings;
    bool live;
  } rows[] = {
      {"no coin at all", {}, false},
      {"coins of another currency only", {{kBtc, 5}}, false},
      {"one coin short", {{kSol, 4}}, false},
      {"the price exactly", {{kSol, 5}}, true},
      {"two coins of the currency together", {{kSol, 3}, {kSolToo, 2}}, true},
  };
  // A new game for each row, so no holding or token is carried over from the row before.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Game g;
    for (const auto& [id, count] : row.holdings) g.Grant(id, count);
    g.Open();
    EXPECT_EQ(g.card(0)->BuyButton()->interactable(), row.live);
    // Called directly, past the button, so the refusal is shown to be in the purchase itself and
    // not only in a button that cannot be pressed.
    EXPECT_EQ(g.screen().BuyNFT(*g.card(0)), row.live);  // the screen refuses as well
    EXPECT_EQ(g.Owned(0), row.live);
    EXPECT_TRUE(fs::exists(g.h->SaveFile("NFTData.json")));  // written after every attempt
  }
}

TEST(NFTs, TwoCoinsOfTheCurrencyPayThePriceTogetherAndNoMore) {
  Game g;
  // 3 + 4 = 7 coins against a price of 5. The first coin gives all 3 and the second the missing 2,
  // which leaves 2 of it.
  g.Grant(kSol, 3);
  g.Grant(kSolToo, 4);
  const int64_t market = g.coin(kSol).Amount(), marketToo = g.coin(kSolToo).Amount();
  g.Buy(0);
  ASSERT_TRUE(g.Owned(0));
  EXPECT_EQ(g.Held(kSol), 0);  // paid to its last coin: the holding is gone
  EXPECT_EQ(g.Held(kSolToo), 2);
  EXPECT_EQ(g.coin(kSol).Amount() + g.coin(kSolToo).Amount(), market + marketToo + 5);
  // The refund is the price once, from the market's supply of the currency.
  g.Sell(0);
  // Only the sums are compared, so the refund may be split between the two coins in any way as
  // long as it comes to 5.
  EXPECT_EQ(g.Held(kSol) + g.Held(kSolToo), 7);
  EXPECT_EQ(g.coin(kSol).Amount() + g.coin(kSolToo).Amount(), market + marketToo);
}

TEST(NFTs, ASaleWaitsWhileTheMarketCannotSupplyTheRefund) {
  Game g;
  g.Grant(kSol, 5);
  g.Buy(0);
  // The player buys every SOL coin left on the market but 4.
  g.Grant(kSol, g.coin(kSol).Amount() - 4);
  // The second coin of the currency has to be emptied as well, because a refund may draw on it.
  // The supply is then 4 + 0 against the 5 that are owed.
  g.Grant(kSolToo, g.coin(kSolToo).Amount());
  const int64_t held = g.Held(kSol);
  g.Open();
  g.Click(std::string(kScreen) + "CollectionButton");
  EXPECT_FALSE(g.card(0)->SellButton()->interactable());
  // As with buying, the sale is also tried past the button. The checks after it show that a
  // refusal changes nothing: the token, the holding and the market's 4 coins stay.
  EXPECT_FALSE(g.screen().SellNFT(*g.card(0)));
  EXPECT_TRUE(g.Owned(0));
  EXPECT_EQ(g.Held(kSol), held);
  EXPECT_EQ(g.coin(kSol).Amount(), 4);
  // A coin sold back to the market makes the refund possible again.
  ASSERT_TRUE(g.h->FindObjectOfType<Items::MyCoins>()->Coins().at(kSol)->SellSomeCoins(1));
  // The collection page has stayed open, so the button has to follow the market's supply without
  // the screen being opened again. One coin sold back makes 4 + 1 = 5, and the refund then takes
  // the supply to 0.
  EXPECT_TRUE(g.card(0)->SellButton()->interactable());
  g.Click(kCollection + std::string("0/SellButton"));
  EXPECT_FALSE(g.Owned(0));
  EXPECT_EQ(g.coin(kSol).Amount(), 0);
}

TEST(NFTs, TheCountReadsOwnedOfTotalAndTheItemsTabShowsIt) {
  Game g(R"({"NFTID":[2,0]})");
  // Nothing has been bought yet, so the report can only come from loading the save.
  ASSERT_FALSE(g.reports.empty());
  EXPECT_EQ(g.reports.back(), 2);
  EXPECT_EQ(g.screen().PurchasedNFTCount(), 2);
  EXPECT_EQ(g.screen().TotalNFTCount(), 3);
  EXPECT_EQ(g.Text(std::string(kScreen) + "CountText"), "2 of 3");
  // The label is already built when the language changes, so it has to be written anew. English is
  // set again because the checks below compare English words.
  loc::Localization::Current().SetCurrentLanguage("German");
  EXPECT_EQ(g.Text(std::string(kScreen) + "CountText"), "2 von 3");  // in the language's words
  loc::Localization::Current().SetCurrentLanguage("English");
  EXPECT_EQ(g.h->FindObjectOfType<Screens::ItemsMainScreen>()->NFTCount, 2);
  EXPECT_EQ(g.Text("ItemsCanvas/NFTButton/CountText"), "2 owned");
  // The collection in the order it was saved.
  EXPECT_EQ(g.screen().CollectionList(), (std::vector<Items::NFT*>{g.card(2), g.card(0)}));
  // Tokens 2 and 0 cost 8 and 5 SOL, so 13 coins at 20 each.
  EXPECT_FLOAT_EQ(g.screen().CalculateCapitalizationNFT(), 13 * 20);
}

TEST(NFTs, ThePagesTheTabsTheHintAndTheViewButtonsPage) {
  Game g;
  // The screen is hidden until it is opened, although its cards and lists can already be read.
  EXPECT_FALSE(g.Active("NFTs/Screen"));
  g.Open();
  EXPECT_TRUE(g.Active(std::string(kScreen) + "Store"));
  EXPECT_FALSE(g.Active(std::string(kScreen) + "Collection"));
  EXPECT_FALSE(g.Active(std::string(kScreen) + "AboutPage"));
  g.Click(std::string(kScreen) + "ViewButton");
  EXPECT_TRUE(g.Active(std::string(kScreen) + "AboutPage"));
  g.Click(std::string(kScreen) + "AboutPage/Panel/CloseButton");
  EXPECT_FALSE(g.Active(std::string(kScreen) + "AboutPage"));
  g.Click(std::string(kScreen) + "CollectionButton");
  // Nothing is owned in this game, so the collection page shows its hint.
  EXPECT_TRUE(g.Active(std::string(kScreen) + "Collection/TextInCollection"));
  EXPECT_FALSE(g.Active(std::string(kScreen) + "Store"));
  // Hidden, the screen opens again on the store.
  g.Click(std::string(kScreen) + "BackButton");
  g.Click("ItemsCanvas/NFTButton");
  EXPECT_TRUE(g.Active(std::string(kScreen) + "Store"));
}

TEST(NFTs, ALoadSkipsUnknownIdsAndSetsAsideWhatItCannotRead) {
  const struct {
    const char* name;
    const char* file;
    // A function and not a list, because the cards to compare with exist only after the row's game
    // has booted.
    std::vector<Items::NFT*> (*owned)(Game&);
    const char* keptAside;
  } rows[] = {
      {"unknown and repeated ids", R"({"NFTID":[1,99,1,-1]})",
       [](Game& g) { return std::vector<Items::NFT*>{g.card(1)}; }, "NFTData.damaged.json"},
      {"a damaged file", R"({"NFTID":"one")", [](Game&) { return std::vector<Items::NFT*>{}; },
       "NFTData.damaged.json"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Game g(row.file);
    // In the first row 1 is kept once, its repeat is dropped, and 99 and -1 name no token. The
    // second row's text lacks its closing brace, so nothing can be read and the collection is
    // empty.
    EXPECT_EQ(g.screen().CollectionList(), row.owned(g));
    EXPECT_TRUE(fs::exists(g.h->SaveFile(row.keptAside)));
    std::ifstream aside(g.h->SaveFile(row.keptAside));
    // The copy set aside has to equal the seeded text character for character, so what the load
    // dropped can still be recovered.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), row.file);
  }
}

using Exchange = testsupport::SaveExchange<Game>;

// Holds nothing of its own and only ties the suite to its parameter, so the one test body runs for
// the purchase and for the sale.
class NFTsCrash : public ::testing::TestWithParam<Exchange> {};

TEST_P(NFTsCrash, TheNextBootFindsBothTheCoinsAndTheTokenOrNeither) { testsupport::ExpectBothOrNeither(GetParam(), 0); }

// Coins held and what is on disk agree before the exchange.
void Settle(Game& g) {
  // Pausing and resuming, rather than quitting, keeps the same game running for the exchange that
  // follows.
  g.h->Pause();
  g.h->Resume();
}

// Owned with 2 SOL left, or not owned with the 7.
bool OwnedAndPaid(Game& g) {
  // Returns whether the token is owned and fails on any mixture, such as the token with all 7
  // coins or 2 coins without the token.
  const bool owned = g.Owned(0);
  EXPECT_EQ(g.Held(kSol), owned ? 2 : 7) << "owned: " << owned;
  return owned;
}

// The last function of each exchange tells whether it took place. A purchase has when the token is
// owned, a sale when it no longer is, hence the negation there.
INSTANTIATE_TEST_SUITE_P(
    Durable, NFTsCrash,
    ::testing::Values(Exchange{"Purchase", [](Game& g) { g.Grant(kSol, 7), Settle(g); }, [](Game& g) { g.Buy(0); },
                               OwnedAndPaid},
                      Exchange{"Sale",
                               [](Game& g) {
                                 // The token is bought before settling, so the sale starts from a
                                 // disk that already holds the token and the 2 coins left.
                                 g.Grant(kSol, 7);
                                 g.Buy(0);
                                 Settle(g);
                               },
                               [](Game& g) { g.Sell(0); }, [](Game& g) { return !OwnedAndPaid(g); }}));

TEST(NFTsData, ADozenTokensInTheCoinsCurrenciesNamedAndPicturedInEveryLanguage) {
  // The shipped data itself, not the copy with the test's coins and tokens.
  const fs::path data = fs::path(GM_SOURCE_DIR) / "data";
  GameConfigs::NFTCatalog catalog;
  std::string error;
  std::ifstream in(data / "resources" / (std::string(GameConfigs::NFTCatalog::kResourcePath) + ".json"));
  // Read into the catalog's own type, with the parser's message shown on failure. It is an
  // assertion because the loop over an empty catalog would check nothing.
  ASSERT_TRUE(serial::FromJson(std::string(std::istreambuf_iterator<char>(in), {}), catalog, &error)) << error;
  std::set<int> currencies;
  const json coins = ReadJson(data / "resources/Markets/CryptoCatalog.json");
  for (const json& coin : coins["Coins"])
    currencies.insert(coin["Currency"].get<int>());
  const json art = ReadJson(data / "resources/UI/SpriteArt.json");
  std::vector<json> tables;
  for (const auto& entry : fs::directory_iterator(data / "localization")) tables.push_back(ReadJson(entry.path()));
  // Fixes the number of languages, so a table that goes missing fails here instead of merely
  // shortening the loop over names.
  ASSERT_EQ(tables.size(), 8u);
  EXPECT_EQ(catalog._itemConfigs.size(), 12u);
  std::set<int> used;
  for (const GameConfigs::NFTConfig& config : catalog._itemConfigs) {
    SCOPED_TRACE(config.Name);
    EXPECT_EQ(GameConfigs::RangeFault(config), "");
    EXPECT_TRUE(currencies.contains(static_cast<int>(config.CurrencyType)));
    used.insert(static_cast<int>(config.CurrencyType));
    EXPECT_TRUE(art.contains(config.NFTIcon));
    for (const json& table : tables) EXPECT_TRUE(table.contains(config.Name));
  }
  // The loop shows that each token's currency has a coin. Equality adds the other direction: no
  // coin's currency is left without a token.
  EXPECT_EQ(used, currencies);  // every coin buys some token
}

TEST(NFTsData, ATokenWithoutAWholeCoinOfAKnownCurrencyIsNotOffered) {
  const struct {
    int price;
    int currency;
    bool offered;
  } rows[] = {{1, 0, true}, {0, 0, false}, {-5, 5, false}, {3, 9, true}, {3, 10, false}, {3, -1, false}};
  for (const auto& row : rows) {
    GameConfigs::NFTConfig config;
    config.Price = row.price;
    config.CurrencyType = static_cast<CurrencyShortType>(row.currency);
    EXPECT_EQ(GameConfigs::RangeFault(config).empty(), row.offered) << row.price << " " << row.currency;
  }
}

}  // namespace
