#pragma once
// The purchase screen of a business: a name field (letters, digits and white space, at most 25
// characters), an optional random-name button, star variants where the kind has them, the
// price and the buy button. A catalog tile activates it and calls Initialize with its kind;
// buying pays the price as one "purchase" money movement and has the portfolio create the
// business. One scene object of each kind serves every purchase of the kinds it is given.
//
// The buy button is interactable only while a variant is chosen, the name is not blank and the
// wallet covers the price; it is re-evaluated every frame, as the balance changes too. While it
// is not, the reason shows beside it: the amount missing once a price is known and the wallet
// does not cover it, else the class to choose, else the name to give. A variant's price the
// wallet does not cover is drawn in its own colour.
#include <string>
#include <string_view>
#include <vector>

#include "companies/business_config.h"
#include "companies/catalog/star_button.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;
class Income;
class PassiveIncome;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SaveDataService;
class SessionService;
}
namespace Companies {
class MyCompanies;
}

namespace Screens {

// The longest business name, in characters.
inline constexpr int kBusinessNameCharacterLimit = 25;

// The typed name without every character that is not a Unicode letter, digit or white space.
std::string CleanBusinessName(std::string_view typed);
// Empty or white space only.
bool IsBlankName(std::string_view name);
// The price of a star variant (0 to 2) of a store, factory or salon; the base price otherwise.
float VariantPrice(const Companies::BusinessConfig* config, int variant);

class TypeVariantScreen : public engine::Behaviour, public di::IInjectable {
 public:
  ~TypeVariantScreen() override = 0;

  // Set in the scene. The random-name button may be absent; the star buttons are in variant
  // order; the outline frames the chosen star.
  engine::Ref<ui::InputField> _inputField;
  engine::Ref<ui::Text> _priceText;
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<ui::Button> _randomNameButton;
  std::vector<engine::Ref<StarButton>> _starButtons;
  engine::Ref<engine::RectTransform> _outline;
  engine::Ref<engine::GameObject> _startNewBusinessScreen;  // the catalog's canvas
  engine::Ref<ui::Text> _reasonText;  // why the buy button is off; empty while it is on
  engine::Color _priceColor, _priceShortColor;  // a variant's price, covered and not

  // Every service is optional: without a wallet nothing is affordable, without the portfolio
  // nothing can be bought, and absent figures go to analytics as 0.
  void Construct(di::Container& container) override;
  void Start() override;
  void Update() override { CheckCanBuy(); }
  void OnDisable() override;
  void OnDestroy() override;

  // ---- Virtual operations, in slot order
  virtual void Initialize(const Companies::BusinessConfig* config);
  virtual void InitializeStarButton();
  virtual void SelectVariant(int id);
  virtual void ShowOutline(int id);
  virtual void BuyBusiness();
  virtual void ValidateInput(const std::string& text);
  virtual void CheckCanBuy();
  virtual void HideOutline();
  virtual void UpdateLocalization();

  // Fills the name field with a random name of the current kind, validated like a typed one.
  void FillRandomName();

  int Id() const { return _id; }
  bool IsTypeSelected() const { return _isTypeSelected; }
  bool IsNameGiven() const { return _isNameGiven; }
  const std::string& BusinessName() const { return _inputValue; }
  float CurrentPrice() const { return _currentPrice; }
  const Companies::BusinessConfig* CurrentConfig() const { return _currentConfig; }

 protected:
  // What CheckCanBuy makes the buy button show, and what BuyBusiness asks again.
  virtual bool CanBuy() const;
  // The localized reason the buy button is off, empty when it is on.
  std::string Reason() const;
  // Shows the price in its metric-suffix form.
  void ShowPrice(float price);
  bool WalletCanPay(float price) const;
  void SendBusinessOpened() const;
  // The current price as one "purchase" movement of the kind; false when the wallet can't pay.
  bool PayPrice();
  // Hides this screen and the catalog.
  void HideScreens();

  const Companies::BusinessConfig* _currentConfig = nullptr;
  std::string _inputValue;
  int _id = 0;
  bool _isTypeSelected = false;
  bool _isNameGiven = false;
  float _currentPrice = 0;

  PlayerWallet* _wallet = nullptr;
  Companies::MyCompanies* _myCompanies = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Income* _income = nullptr;
  PassiveIncome* _passiveIncome = nullptr;  // the rent and dividends per hour, for analytics

 private:
  void FillStarButtons();

  bool _isStarted = false;
  int _randomNameListener = 0;
  base::Event<>::Id _languageListener = 0;
};

// Every kind but the factory and the store: no variants, the base price, shown from the first
// character of a name on.
class TypeSimpleScreen : public TypeVariantScreen {
 public:
  void Initialize(const Companies::BusinessConfig* config) override;
  void InitializeStarButton() override {}
  void SelectVariant(int id) override;
  void ShowOutline(int /*id*/) override {}
  void HideOutline() override {}

 protected:
  // No variant to choose.
  bool CanBuy() const override;

 private:
  void OnInputChanged(const std::string& text);
  bool _inputListenerAdded = false;
};

// The factory: two star buttons in the scene.
class TypeTwoVariantsScreen : public TypeVariantScreen {};

// The store: three star buttons in the scene.
class TypeThreeVariantsScreen : public TypeVariantScreen {};

}  // namespace Screens
