#pragma once
// What the four trade screens of the markets share: the quantity field with its correction to the
// largest allowed quantity, the Max and clear buttons, the total, the action button's state, the
// services a trade reports to, and the income parameters of their analytics. BuyScreen and
// SellScreen give the two sides' limits; each market's screens give the item and the trade.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/analytics/analytic_events_service.h"
#include "platform/di/container.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class PlayerWallet;
class Income;
class IPortfolioIncome;
namespace IAP {
class ISpecialistPopups;
}
namespace Services {
class SaveDataService;
class SessionService;
}  // namespace Services
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

namespace Items {

class IDividendIncome;
class IRentalIncome;

// The whole quantities that `balance` pays at `price`, at most `supply`: 0 for a price that is
// not above 0 or not a number, and for a balance that pays nothing; the quotient is clamped in
// floating point before it becomes an integer.
int64_t AffordableCount(double balance, float price, int64_t supply);
// The quantity in the text: a 64-bit integer and nothing else.
std::optional<int64_t> ParseQuantity(const std::string& text);

class TradeScreen : public engine::Behaviour, public di::IInjectable {
 public:
  // The field takes whole numbers of at most this many characters, so any quantity fits 64 bits.
  static constexpr int kQuantityCharacters = 18;

  // ---- set in the scene
  ui::Image* _iconImage = nullptr;
  ui::Image* _stateImage = nullptr;
  ui::Image* _arrowImage = nullptr;
  ui::Text* _nameText = nullptr;
  ui::Text* _priceText = nullptr;
  ui::Text* _summaryText = nullptr;
  ui::Text* _differenceText = nullptr;
  ui::InputField* _inputField = nullptr;
  ui::Button* _actionButton = nullptr;  // buy or sell
  ui::Button* _maxButton = nullptr;
  ui::Button* _clearInputButton = nullptr;

  void Construct(di::Container& container) override;
  void Awake() override;
  // A hidden screen forgets its quantity.
  void OnDisable() override;

  // Shows the item again and checks the quantity against its new price; nothing without an item.
  void Refresh();
  // Replaces a quantity above the allowed one by the largest allowed, else shows its total.
  void ValidateInput(const std::string& text);
  void ValidateButtonInteractable();
  // Max: the largest allowed quantity into the field.
  void AutoInputMaxCoinCount();
  void UpdateSummary(int64_t count);
  void ClearInputButton_Clicked();
  // An empty field does nothing; otherwise the quantity's trade (0 when it does not parse).
  void ActionButton_Clicked();
  // The name, icon, change indicator and price as the market row shows them.
  void ShowMarketItem(const std::string& name, const std::string& icon, const std::string& state,
                      const std::string& arrow, const std::string& priceText, const std::string& difference,
                      engine::Color differenceColor);

 protected:
  virtual bool HasItem() const = 0;
  virtual float Price() const = 0;
  virtual void ShowItem() = 0;
  virtual bool NeedsCorrection(int64_t count) const = 0;
  virtual int64_t MaxCount() const = 0;
  virtual bool CanTrade(int64_t count) const = 0;
  virtual void Trade(int64_t count) = 0;

  void EmptyField();
  // "tap_level" and the three passive incomes per hour, which every trade event ends with.
  AnalyticEvents::AnalyticParams IncomeParams() const;
  int32_t SessionNumber() const;
  int32_t DaysSinceInstall() const;
  void LogEvent(const char* name, AnalyticEvents::AnalyticParams params) const;
  void TryShowSpecialistOffer(const char* businessId, const char* triggerId) const;
  // Runs a trade's money movement and saves so that the files they write (the holding first,
  // then the wallet) take effect together: a crash keeps both or neither.
  void SaveTogether(const std::function<void()>& steps) const;

  PlayerWallet* _wallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  IDividendIncome* _shares = nullptr;
  IRentalIncome* _property = nullptr;
  IPortfolioIncome* _companies = nullptr;
  ::Income* _income = nullptr;
  IAP::ISpecialistPopups* _specialistOfferPopup = nullptr;
};

// A purchase: at most what the balance pays and the market supplies.
class BuyScreen : public TradeScreen {
 protected:
  virtual int64_t Supply() const = 0;
  bool NeedsCorrection(int64_t count) const override;
  int64_t MaxCount() const override;
  bool CanTrade(int64_t count) const override;
};

// A sale: at most what is held.
class SellScreen : public TradeScreen {
 protected:
  virtual int64_t Held() const = 0;
  bool NeedsCorrection(int64_t count) const override { return count >= Held(); }
  int64_t MaxCount() const override { return Held(); }
  bool CanTrade(int64_t count) const override { return count > 0; }
};

}  // namespace Items
