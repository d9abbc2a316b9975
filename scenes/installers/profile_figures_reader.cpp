/*
 * Gathers the profile's numbers from eight separate keepers into one plain struct. The constructor
 * looks the keepers up once and holds references to them. Each Read then starts from a new
 * ProfileFigures and copies the keepers' current totals, so no figure is cached between calls.
 * Every keeper is tested on its own, so one that is absent leaves the others' figures intact.
 */
#include "scenes/installers/profile_figures_reader.h"

#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/my_coins.h"
#include "assets/items/items_main_screen.h"
#include "assets/real_estate/my_property.h"
#include "assets/stocks/my_shares.h"
#include "companies/portfolio/my_companies.h"
#include "economy/income/income.h"
#include "economy/wallet/player_wallet.h"

namespace DIInstallers {

// TryResolve, not Resolve, because BindInstaller binds a scene component only when its pointer is
// set, so any of these may be unbound.
ProfileFiguresReader::ProfileFiguresReader(di::Container& c)
    : _wallet(c.TryResolve<PlayerWallet>()),
      _income(c.TryResolve<Income>()),
      _myCompanies(c.TryResolve<Companies::MyCompanies>()),
      _myShares(c.TryResolve<Items::MyShares>()),
      _myProperty(c.TryResolve<Items::MyProperty>()),
      _myCoins(c.TryResolve<Items::MyCoins>()),
      _cryptoExchange(c.TryResolve<Items::CryptoExchange>()),
      _itemsMainScreen(c.TryResolve<Screens::ItemsMainScreen>()) {}

// The references are tested again on every call, not just at construction, and a figure is written
// only inside its keeper's test.
Items::ProfileFigures ProfileFiguresReader::Read() {
  Items::ProfileFigures f;
  if (const PlayerWallet* wallet = _wallet.get()) f.Balance = wallet->BalanceValue();
  if (const Income* income = _income.get()) f.EarnedInClicker = income->TotalEarnedInClicker();
  if (const Companies::MyCompanies* companies = _myCompanies.get()) {
    f.Businesses = companies->TotalCapitalization;
    f.NumberOfBusinesses = companies->NumberOfBusinesses();
    f.EarnedInBusiness = companies->TotalEarning;
  }
  if (const Items::MyShares* shares = _myShares.get()) {
    f.Shares = shares->StockPortfolio();
    f.BoughtOutCompanies = shares->BuyoutCompanies();
    f.EarnedFromDividends = shares->TotalEarningDevidend;
    f.EarnedOnTrading = shares->TotalEarningForTrading;
  }
  if (Items::MyProperty* property = _myProperty.get()) {
    f.RealEstate = property->BuildingsCapitalization();
    f.BoughtRealEstate = property->BuildingCount();
    f.EarnedRent = property->TotalEarning();
  }
  if (const Items::MyCoins* coins = _myCoins.get()) f.Cryptocurrencies = coins->CoinPortfolio();
  if (const Items::CryptoExchange* exchange = _cryptoExchange.get()) f.EarnedOnCryptoTrading = exchange->TotalEarning();
  if (const Screens::ItemsMainScreen* items = _itemsMainScreen.get()) {
    // Vehicles takes a capitalization, while Cars, Aircrafts and Yachts below take numbers of
    // vehicles.
    f.Vehicles = items->TotalVehicleCapitalization;
    f.Collections = items->PossessionsCapitalization();
    // Looks up with find because the hub is const here and a category may have no entry: with only
    // Car mapped to 3, Cars is 3 while Aircrafts and Yachts are 0.
    const auto count = [items](GameConfigs::VehicleCategory category) {
      const auto it = items->VehicleCounts.find(category);
      return it == items->VehicleCounts.end() ? 0 : it->second;
    };
    f.Cars = count(GameConfigs::VehicleCategory::Car);
    f.Aircrafts = count(GameConfigs::VehicleCategory::Aircraft);
    f.Yachts = count(GameConfigs::VehicleCategory::Yacht);
    f.CollectionsItems = items->CollectionsItemsCount;
    f.Islands = items->IslandsValue;
  }
  return f;
}

}  // namespace DIInstallers
