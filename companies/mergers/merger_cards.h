#pragma once
// The four merger cards on the mergers screen, one per recipe. A card shows the merged business's
// price and each requirement with a frame lit while it is met, lights its badge when all are and
// the wallet can pay, and leads through its confirmation panel to the merger purchase screen.
// The checker (CompanyMerger) evaluates the recipe and hands the card what it found; the card
// keeps the ids of the businesses chosen, and the purchase runs the recipe again.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "companies/business_config.h"
#include "companies/clinic_config.h"
#include "companies/clothing_holding/clothing_holding_config.h"
#include "companies/space_agency/space_agency_config.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class PlayerWallet;
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace Services {
class SessionService;
}
namespace Screens {
class TypeMergeScreen;
}

namespace Companies {

class MyCompany;

class MergerCard : public engine::Behaviour, public di::IInjectable, public INotifiable {
 public:
  // ---- Set in the scene.
  engine::Ref<Screens::TypeMergeScreen> _typeVariantScreen;
  engine::Ref<engine::GameObject> _confirmMergeScreen;
  engine::Ref<engine::GameObject> _cardScreen;  // the card's own panel on the confirmation canvas
  engine::Ref<engine::GameObject> _mergersScreen;
  engine::Ref<ui::Button> _businessMergersButton;
  engine::Ref<ui::Button> _mergeButton;
  engine::Ref<ui::Image> _notificationIcon;
  engine::Ref<ui::Text> _requirePriceText;
  engine::Ref<engine::GameObject> _priceFrame;

  // The recipe of the card, set by the checker: evaluates it and answers whether it holds.
  std::function<bool()> _recipeCheck;

  // Analytics and session are optional; without a wallet nothing is affordable.
  void Construct(di::Container& container) override;
  // Wires the buttons and copies the requirements and the price from the configuration; the
  // requirement texts follow language changes.
  void Awake() override;
  void OnDestroy() override;

  base::Event<>& OnNotificationChanged() override { return _notificationChanged; }
  bool IsNotificationActive() const override { return _isNotificationActive; }
  // Stores the flag, shows or hides the badge and raises OnNotificationChanged on every call.
  void SetNotification(bool isActive);

  float RequirePrice() const { return _requirePrice; }
  bool IsCanBuy() const { return _isCanBuy; }
  // The ids of the businesses the last evaluation chose, in closing order (0: none found).
  const std::vector<int>& ChosenCompanies() const { return _chosen; }
  // The configuration of the business the merger creates.
  virtual const BusinessConfig* Config() const = 0;

  // The mergers-screen button: the confirmation canvas with this card's panel.
  void OpenConfirmation();
  // The panel's merge button: the purchase screen with the businesses chosen.
  void Merge();

 protected:
  // Copies the requirement values and writes the requirement texts.
  virtual void SetUpRequirements() = 0;
  // Hands the chosen businesses to the purchase screen.
  virtual void HandCompaniesTo(Screens::TypeMergeScreen& screen) const = 0;
  void SetChosen(std::vector<const MyCompany*> companies);
  // Card evaluation steps 1 to 5: each flag's frame, the price frame, the button and the badge.
  bool Evaluate(const std::vector<std::pair<bool, engine::Ref<engine::GameObject>>>& requirements, bool canPay);

  PlayerWallet* _playerWallet = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  float _requirePrice = 0;
  bool _isCanBuy = false;

 private:
  base::Event<> _notificationChanged;
  bool _isNotificationActive = false;
  std::vector<int> _chosen;
  base::Event<>::Id _languageListener = 0;
};

class PlasticSurgery : public MergerCard {
 public:
  std::shared_ptr<const Companies::ClinicConfig> _config;
  int _requireHospitalLvl = 0;
  int _requireBeautySaloonLvl = 0;
  engine::Ref<engine::GameObject> _hospitalFrame;
  engine::Ref<engine::GameObject> _saloonFrame;
  engine::Ref<ui::Text> _requireHospitalLvlText;
  engine::Ref<ui::Text> _requireBeautySaloonLvlText;

  const BusinessConfig* Config() const override { return _config.get(); }
  void SetCompanies(const MyCompany* hospital, const MyCompany* salon) { SetChosen({hospital, salon}); }
  bool CheckRequirements(bool hospitalFound, bool salonFound, int hospitalLevel, int salonLevel, bool canPay);

  int RequireHospitalLvl() const { return _requireHospitalLvlValue; }
  int RequireBeautySaloonLvl() const { return _requireBeautySaloonLvlValue; }
  bool IsHospitalSuitable() const { return _isHospitalSuitable; }
  bool IsBeautySaloonSuitable() const { return _isBeautySaloonSuitable; }

 protected:
  void SetUpRequirements() override;
  void HandCompaniesTo(Screens::TypeMergeScreen& screen) const override;

 private:
  int _requireHospitalLvlValue = 0;
  int _requireBeautySaloonLvlValue = 0;
  bool _isHospitalSuitable = false;
  bool _isBeautySaloonSuitable = false;
};

class ClothingBrand : public MergerCard {
 public:
  std::shared_ptr<const Companies::ClothingHoldingConfig> _config;
  engine::Ref<engine::GameObject> _storeFrame;
  engine::Ref<engine::GameObject> _factoryFrame;
  engine::Ref<engine::GameObject> _deliveryFrame;
  engine::Ref<ui::Text> _requireStoreLvlText;
  engine::Ref<ui::Text> _requireFactoryLvlText;
  engine::Ref<ui::Text> _requireDeliveryCarsText;

  const BusinessConfig* Config() const override { return _config.get(); }
  void SetCompanies(const MyCompany* store, const MyCompany* factory, const MyCompany* delivery) {
    SetChosen({store, factory, delivery});
  }
  bool CheckRequirements(bool storeFound, bool factoryFound, bool deliveryFound, int longDistanceCars, int cityCars,
                         int storeLevel, int factoryLevel, bool canPay);

  int RequireStoreLvl() const { return _requireStoreLvl; }
  int RequireFactoryLvl() const { return _requireFactoryLvl; }
  int RequireNumLongDistanceCars() const { return _requireNumLongDistanceCars; }
  int RequireNumCityCars() const { return _requireNumCityCars; }
  bool IsStoreSuitable() const { return _isStoreSuitable; }
  bool IsFactorySuitable() const { return _isFactorySuitable; }
  bool IsDeliverySuitable() const { return _isDeliverySuitable; }

 protected:
  void SetUpRequirements() override;
  void HandCompaniesTo(Screens::TypeMergeScreen& screen) const override;

 private:
  int _requireStoreLvl = 0;
  int _requireFactoryLvl = 0;
  int _requireNumLongDistanceCars = 0;
  int _requireNumCityCars = 0;
  bool _isStoreSuitable = false;
  bool _isFactorySuitable = false;
  bool _isDeliverySuitable = false;
};

class HoldingCompany : public MergerCard {
 public:
  std::shared_ptr<const Companies::ClothingHoldingConfig> _config;
  engine::Ref<engine::GameObject> _shareFrame;
  engine::Ref<engine::GameObject> _bankFrame;
  engine::Ref<ui::Text> _requireStockPortfolioText;
  engine::Ref<ui::Text> _requireBankFundText;

  const BusinessConfig* Config() const override { return _config.get(); }
  void SetCompanies(const MyCompany* bank) { SetChosen({bank}); }
  bool CheckRequirements(bool bankFound, float bankFunds, float stockPortfolio, bool canPay);

  float RequireStockPortfolio() const { return _requireStockPortfolio; }
  float RequireBankFund() const { return _requireBankFund; }
  bool IsStocksSuitable() const { return _isStocksSuitable; }
  bool IsBankSuitable() const { return _isBankSuitable; }

 protected:
  void SetUpRequirements() override;
  void HandCompaniesTo(Screens::TypeMergeScreen& screen) const override;

 private:
  float _requireStockPortfolio = 0;
  float _requireBankFund = 0;
  bool _isStocksSuitable = false;
  bool _isBankSuitable = false;
};

class SpaceAgency : public MergerCard {
 public:
  std::shared_ptr<const Companies::SpaceAgencyConfig> _config;
  engine::Ref<engine::GameObject> _constructionFrame;
  engine::Ref<engine::GameObject> _factoryFrame;
  engine::Ref<engine::GameObject> _deliveryFrame;
  engine::Ref<ui::Text> _requireConstructionEarningsText;
  engine::Ref<ui::Text> _requireFactoryLevelText;
  engine::Ref<ui::Text> _requireDeliveryCarsText;

  const BusinessConfig* Config() const override { return _config.get(); }
  void SetCompanies(const MyCompany* construction, const MyCompany* factory, const MyCompany* delivery) {
    SetChosen({construction, factory, delivery});
  }
  bool CheckRequirements(bool constructionFound, bool factoryFound, bool deliveryFound, float constructionEarning,
                         int longDistanceCars, int cityCars, int factoryLevel, bool canPay);

  float RequireConstructionEarning() const { return _requireConstructionEarning; }
  int RequireFactoryLvl() const { return _requireFactoryLvl; }
  int RequireNumLongDistanceCars() const { return _requireNumLongDistanceCars; }
  int RequireNumCityCars() const { return _requireNumCityCars; }
  bool IsConstructionSuitable() const { return _isConstructionSuitable; }
  bool IsFactorySuitable() const { return _isFactorySuitable; }
  bool IsDeliverySuitable() const { return _isDeliverySuitable; }

 protected:
  void SetUpRequirements() override;
  void HandCompaniesTo(Screens::TypeMergeScreen& screen) const override;

 private:
  float _requireConstructionEarning = 0;
  int _requireFactoryLvl = 0;
  int _requireNumLongDistanceCars = 0;
  int _requireNumCityCars = 0;
  bool _isConstructionSuitable = false;
  bool _isFactorySuitable = false;
  bool _isDeliverySuitable = false;
};

}  // namespace Companies
