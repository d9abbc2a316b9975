#pragma once
// One coin of the crypto exchange, which is also its row in the exchange list. It steps with the
// stocks' price model; the player's holding of it is the supply missing from the market.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/markets/market_configs.h"
#include "assets/markets/market_price.h"
#include "assets/markets/market_row.h"
#include "core/signals/signal.h"
#include "core/signals/signal_args.h"
#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/json/record.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Items {

// One coin of the save file "CryptocurrencyData".
struct CryptocurrencyData {
  int Id = 0;
  std::string Name;  // the FullName at saving; not read back
  float Capitalization = 0;
  int64_t Amount = 0;  // coins left on the market
  float Price = 0;
  std::vector<float> PricesForTwoHour;
  float MinPrice = 0;
  float MaxPrice = 0;
  std::string Icon;
  float TotalEarning = 0;
};
SERIAL_RECORD(CryptocurrencyData, Id, Name, Capitalization, Amount, Price, PricesForTwoHour, MinPrice, MaxPrice, Icon,
              TotalEarning)

class Cryptocurrency : public engine::Behaviour {
 public:
  // ---- the row's view, set on the template
  ui::Image* _iconImage = nullptr;
  ui::Text* _fullNameText = nullptr;
  ui::Text* _shortNameText = nullptr;
  ui::Text* _priceText = nullptr;
  ui::Button* _cryptoButton = nullptr;
  ChangeIndicatorView _change;

  // Money received for every coin of this kind given back to the market.
  float TotalEarning = 0;

  void Initialize(const CryptoConfig& config);
  // Restores a coin; market data that are not finite and positive, or a history under two
  // prices, are rebuilt from the entry with the saved market amount kept.
  void InitFromData(const CryptocurrencyData& data, const CryptoConfig& config);
  static bool HasUsableMarketData(const CryptocurrencyData& data);
  void SetId(int id) { _id = id; }
  void UpdatePriceInGame();
  // No check: callers keep count <= Amount.
  void BuyCoin(int64_t count) { _amount -= count; }
  // Coins back to the market at the current price; fires "UpdateTotalEarningCryptoFrom".
  void ReturnSomeCoins(int64_t stockCount);

  const CryptoConfig* Config() const { return _config; }
  float DifferencePrice() const { return _differencePrice; }
  int Id() const { return _id; }
  const std::string& FullName() const { return _fullName; }
  const std::string& ShortName() const { return _shortName; }
  const std::string& Icon() const { return _icon; }
  // The name and the ticker as players read them in their language ("Investments.Crypto.Coin."
  // and "Investments.Crypto.Ticker." with the ticker); FullName and ShortName without an entry.
  std::string DisplayName() const;
  std::string DisplayTicker() const;
  float Capitalization() const { return _capitalization; }
  int64_t Amount() const { return _amount; }
  float Price() const { return _price; }
  const PriceHistory& PricesForTwoHour() const { return _prices; }
  float MinPrice() const { return _minPrice; }
  float MaxPrice() const { return _maxPrice; }

  ui::Button* CryptoButton() const { return _cryptoButton; }
  const std::string& CoinState() const;
  const std::string& ArrowStateCoin() const;
  const std::string& PriceText() const;
  const std::string& Difference() const;
  engine::Color DifferenceColor() const { return _differenceColor; }

  CryptocurrencyData ToData() const;

  // Also for a row that never woke (its list was never shown): the listener goes with the row.
  ~Cryptocurrency() override;

 private:
  void ShowNames();
  void FirstGeneratePriceList();
  void TextUpdate();
  void CheckInitializedData(int64_t currentAmount, int64_t startAmount);

  const CryptoConfig* _config = nullptr;
  float _differencePrice = 0;
  int _id = 0;
  std::string _fullName;
  std::string _shortName;
  std::string _icon;
  float _capitalization = 0;
  int64_t _amount = 0;
  float _price = 0;
  PriceHistory _prices;
  float _minPrice = 0;
  float _maxPrice = 0;
  engine::Color _differenceColor = engine::Color::White();
  base::Event<>::Id _languageListener = 0;
};

}  // namespace Items

namespace SignalBusLogic::SignalNames {
// A restored coin with coins held: the coin and the coins held.
inline constexpr Signal<SignalArgs<Items::Cryptocurrency*, int64_t>> BUY_COINS{"BuyCoins"};
}  // namespace SignalBusLogic::SignalNames
