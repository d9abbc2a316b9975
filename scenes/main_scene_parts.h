#pragma once
// What the main scene's builders share: the scene, the five main canvases and the installer
// whose fields they fill with the components they create. Each feature's builder is declared
// here and defined in its own file under scenes/screens/.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "companies/portfolio/business_family.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/installers/bind_installer.h"

namespace Screens {
class StartNewBusinessScreen;
class TypeSimpleScreen;
class TypeTwoVariantsScreen;
class TypeThreeVariantsScreen;
class BusinessInfoScreen;
class TypeMergeScreen;
}  // namespace Screens

namespace IAP::UI {
class IAPShopUI;
}

namespace scenes {

// Canvas sorting orders of the overlays above the five main screens (0-4), the HUD (5) and the
// tab bar (10).
inline constexpr int kHudSortingOrder = 5;
// The floating labels of money changes, above the HUD's balance they fly to.
inline constexpr int kBalancePopupsSortingOrder = 6;
inline constexpr int kBusinessScreenSortingOrder = 20;
inline constexpr int kBusinessInfoSortingOrder = 21;
// The real estate offers, then the building panel opened from the owned list.
inline constexpr int kRealEstateOffersSortingOrder = 22;
inline constexpr int kBuildingPanelSortingOrder = 23;
// The possession screens the Items tab opens (vehicles, islands), each with its dialogs.
inline constexpr int kPossessionScreensSortingOrder = 24;
// The collectables' market and owned list, which the Items tab opens.
inline constexpr int kCollectablesSortingOrder = 26;
// The mergers screen and its confirmation, below the purchase screens that buy a merger.
inline constexpr int kMergersSortingOrder = 28;
inline constexpr int kMergeConfirmSortingOrder = 29;
inline constexpr int kBusinessCatalogSortingOrder = 30;
inline constexpr int kBusinessPurchaseSortingOrder = 31;
inline constexpr int kBusinessPopupSortingOrder = 40;
// The quest window and the achievements screen, below the shop.
inline constexpr int kQuestsSortingOrder = 45;
inline constexpr int kTrophiesSortingOrder = 46;
// The wealth leagues' list, then the leaderboard it opens.
inline constexpr int kLeaguesSortingOrder = 47;
inline constexpr int kLeaderboardSortingOrder = 48;
// The shop above every screen, then the popups that lead to it.
inline constexpr int kShopSortingOrder = 50;
inline constexpr int kUpsellPopupSortingOrder = 60;
// The daily gift popup, below the offline-income popup a return opens, then the ticket offer
// before a rewarded ad.
inline constexpr int kDailyRewardPopupSortingOrder = 64;
inline constexpr int kOfflineIncomePopupSortingOrder = 65;
inline constexpr int kTicketsScreenSortingOrder = 66;
inline constexpr int kSpecialistPopupSortingOrder = 70;
// The rate-us prompt a large money change opens.
inline constexpr int kRateUsSortingOrder = 75;
// The restore popup the profile opens.
inline constexpr int kRestorePurchasesSortingOrder = 80;
// The tutorial's shade and panels, above every screen and popup (below the toasts).
inline constexpr int kTutorialSortingOrder = 830;
// The band just above the tab bar, which no screen fills with controls (the Income tab's lowest
// button ends above it, a business screen leaves it empty): where the passing notices rest, an
// achievement's toast and the timed ad's countdown. Canvas units from the bottom.
inline constexpr float kNoticeBandBottom = 308;  // the tab bar's 300, and a gap
inline constexpr float kNoticeBandHeight = 84;

// An achievement's toast, above every screen and popup.
inline constexpr int kTrophyToastSortingOrder = 840;
// A due reminder no desktop notification service took.
inline constexpr int kReminderToastSortingOrder = 841;
// The debug cheat window, where the build's settings enable it.
inline constexpr int kCheatWindowSortingOrder = 850;
// The timed interstitial's popups, then a full-screen ad, which covers everything.
inline constexpr int kInterstitialPopupsSortingOrder = 900;
inline constexpr int kAdOverlaySortingOrder = 1000;
// While a purchase is open: the blocker over everything the player could tap, then the store's
// own question (confirm or cancel) above it all, as a real store's sheet would be.
inline constexpr int kPurchaseBlockerSortingOrder = 1100;
inline constexpr int kStorePromptSortingOrder = 1200;

// What the business screens' builders make for the portfolio's builder, which runs after them.
struct BusinessScreensParts {
  // The business kinds' configurations (the catalog, in order) and families (business_kinds.h).
  std::vector<std::shared_ptr<const Companies::BusinessConfig>> configs;
  std::vector<std::unique_ptr<Companies::BusinessFamily>> families;
  Screens::StartNewBusinessScreen* catalogScreen = nullptr;
  engine::GameObject* catalogGrid = nullptr;  // where the catalog tiles go
  engine::Prefab catalogTileTemplate;
  Screens::TypeSimpleScreen* typeSimpleScreen = nullptr;
  Screens::TypeTwoVariantsScreen* typeTwoVariantsScreen = nullptr;
  Screens::TypeThreeVariantsScreen* typeThreeVariantsScreen = nullptr;
  Screens::BusinessInfoScreen* businessInfoScreen = nullptr;
  Screens::TypeMergeScreen* typeMergeScreen = nullptr;
};

// The Investments tab's header and sections area (investments_tab.cpp), for the markets' builders.
struct InvestmentsParts {
  engine::GameObject* sectionBar = nullptr;  // one button per section
  engine::GameObject* content = nullptr;     // the sections, one shown at a time
};

struct MainSceneParts {
  engine::Scene* scene = nullptr;
  std::array<ui::Canvas*, 5> menuCanvases{};  // Investments, Businesses, Income, Items, Profile
  // The buttons above every main screen (the shop, No Ads), below the business screens.
  ui::Canvas* hud = nullptr;
  IAP::UI::IAPShopUI* shop = nullptr;  // set by the shop's builder, for the screens that open it
  DIInstallers::BindInstaller installer;
  BusinessScreensParts businessScreens;
  InvestmentsParts investments;
};

// ---- feature builder declarations ----
void BuildAds(MainSceneParts& parts);
// The store controller with its catalogue, the purchase blocker, the store's question and the
// restore popup.
void BuildStore(MainSceneParts& parts);
// After every screen: the rewarded buttons they made join the ad registry.
void BuildRewardedButtons(MainSceneParts& parts);
void BuildLanguageMenu(MainSceneParts& parts);
void BuildIncomeScreen(MainSceneParts& parts);
void BuildWallet(MainSceneParts& parts);
void BuildTabShell(MainSceneParts& parts);
void BuildBusinessCatalog(MainSceneParts& parts);
void BuildBusinessesTab(MainSceneParts& parts);
// The shop screen and the HUD's button that opens it.
void BuildShop(MainSceneParts& parts);
// After the shop's builder: the popups and the HUD button that open the shop.
void BuildUpsellPopups(MainSceneParts& parts);
// After the Businesses tab: the mergers screen, its cards and the companies tab's buttons.
void BuildMergers(MainSceneParts& parts);
// The Investments tab's section buttons; the markets' builders run after it and each
// adds its section.
void BuildInvestmentsTab(MainSceneParts& parts);
// A section of the Investments tab: its panel (filling the sections area) and its button.
engine::GameObject& AddInvestmentsSection(MainSceneParts& parts, const std::string& name, const std::string& titleKey);
// The stock market's section: the listed companies, the detail panel, the holdings and the charts.
void BuildStockMarket(MainSceneParts& parts);
// The crypto section: the coins held, the exchange list and both coin panels.
void BuildCryptoExchange(MainSceneParts& parts);
// After the markets: the buy and sell screens of shares and coins that their detail panels open.
void BuildTradeScreens(MainSceneParts& parts);
// The real estate section: the offers, the owned buildings and the building panel.
void BuildRealEstate(MainSceneParts& parts);
// The quest window, its HUD button and the achievements' toasts.
void BuildQuests(MainSceneParts& parts);
// The offline-income popup the return shows.
void BuildOfflineIncomePopup(MainSceneParts& parts);
// The balance popups, the tickets screen and the buy-tickets popup.
void BuildBalancePopups(MainSceneParts& parts);
// The debug cheat window and its tap sequence, when the build's settings enable them.
void BuildCheatWindow(MainSceneParts& parts);
// The daily gift calendar's controller, popup and HUD button.
void BuildDailyRewards(MainSceneParts& parts);
// The vehicle showroom with its purchase and sale dialogs.
void BuildVehicles(MainSceneParts& parts);
// The islands screen with its offers and owned tabs and both dialogs.
void BuildIslands(MainSceneParts& parts);
// The Items tab: the buttons that open the possession screens, their counters and values.
void BuildItemsTab(MainSceneParts& parts);
// The collectables' screen (the market and the owned list of each collection) and its catalog.
void BuildCollectables(MainSceneParts& parts);
// The wealth tracker, the league list (the Profile's button opens it) and the leaderboard.
void BuildLeagues(MainSceneParts& parts);
// The notification manager and the toast of a due reminder.
void BuildNotifications(MainSceneParts& parts);
// The rate-us prompt.
void BuildRateUs(MainSceneParts& parts);
// After the crypto exchange: the NFT store and collection, paid in coins.
void BuildNFTs(MainSceneParts& parts);
// After the Items tab and the markets: the Profile's net worth, its chart, statistics and links.
void BuildProfile(MainSceneParts& parts);
// Last: the tutorial's panels over the controls they point at, and its help panels.
void BuildTutorial(MainSceneParts& parts);

}  // namespace scenes
