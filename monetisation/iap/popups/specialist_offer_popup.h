#pragma once
// Offers a paid specialist not yet owned right after a successful action in a business or an
// investment the specialist would improve: at most one offer a launch, a cooldown per specialist
// after a refusal, every trigger, show, close and buy click reported to analytics. Buying opens
// the shop at that specialist.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/signals/specialist_type.h"
#include "monetisation/iap/popups/specialist_offer_save.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class SessionService;
class TimeService;
}  // namespace Services
namespace AnalyticEvents {
class AnalyticEventsService;
}
// The business kinds belong to a later subsystem; only their stored numbers pass through here.
namespace Companies {
enum class BusinessType : int;
}

namespace IAP {
class IAPController;
class IAPSpecialistsState;
namespace Configs {
class IAPSpecialistsConfig;
}
namespace UI {
class IAPShopUI;
}
}  // namespace IAP

namespace IAP::UI {

// The analytics identifiers of the offer.
struct SpecialistOfferNames {
  static std::string GetSpecialistId(Configs::SpecialistType specialist);

  static constexpr const char* Stocks = "stocks";
  static constexpr const char* Crypto = "crypto";
  static constexpr const char* RealEstate = "real_estate";

  static constexpr const char* Success = "success";
  static constexpr const char* Failed = "failed";

  static constexpr const char* BusinessUpgraded = "business_upgraded";
  static constexpr const char* ProjectStarted = "project_started";
  static constexpr const char* ProjectCompleted = "project_completed";
  static constexpr const char* RepairStarted = "repair_started";
  static constexpr const char* RepairCompleted = "repair_completed";
  static constexpr const char* VehiclePurchased = "vehicle_purchased";
  static constexpr const char* ITExpanded = "it_expanded";
  static constexpr const char* ITEmployeeHired = "it_employee_hired";
  static constexpr const char* ConstructionMaterialsPurchased = "construction_materials_purchased";
  static constexpr const char* EnergyContractSigned = "energy_contract_signed";
  static constexpr const char* StockPurchased = "stock_purchased";
  static constexpr const char* StockSold = "stock_sold";
  static constexpr const char* CryptoPurchased = "crypto_purchased";
  static constexpr const char* CryptoSold = "crypto_sold";
  static constexpr const char* RealEstatePurchased = "real_estate_purchased";
  static constexpr const char* RealEstateUpgraded = "real_estate_upgraded";
};

class SpecialistOfferPopup : public engine::Behaviour, public di::IInjectable {
 public:
  // Set by the scene.
  engine::Ref<engine::GameObject> _visual;
  engine::Ref<ui::Text> _nameText;
  engine::Ref<ui::Text> _specialtyText;
  engine::Ref<ui::Text> _descriptionText;
  engine::Ref<ui::Text> _upgradesText;
  engine::Ref<ui::Image> _specialistImage;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<ui::Button> _buyButton;
  engine::Ref<IAPShopUI> _shopScreen;
  int _cooldownHours = 24;

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // After an action of a business kind: the kind's specialist, with the kind's analytics name as
  // business id. Nothing for a kind without a specialist.
  void TryShowForBusiness(Companies::BusinessType businessType, std::string_view businessId,
                          const std::string& triggerId, bool success);
  void TryShow(Configs::SpecialistType specialist, const std::string& businessId, const std::string& triggerId,
               bool success);
  bool IsOpened() const;

 private:
  bool IsRemoteEnabled() const;
  void EnsureLoaded();
  void TryOpenOffer(Configs::SpecialistType specialist, const std::string& businessId, const std::string& triggerId);
  SpecialistOfferStateData& StateOf(Configs::SpecialistType specialist);
  void RefreshTexts();
  void SendOfferEvent(const std::string& eventName);
  void OnCloseClicked();
  void OnBuyClicked();
  // The store's answer for the current offer's product.
  bool IsCurrentProduct(const std::string& productId) const;
  void StartCooldown();
  void ClearCurrentOffer();
  void Save();

  IAPController* _iapController = nullptr;
  IAPSpecialistsState* _specialistsState = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  Services::SessionService* _sessionService = nullptr;
  Services::AdsRemoteConfig* _remoteConfig = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;

  std::optional<SpecialistOfferSaveData> _saveData;
  std::shared_ptr<const Configs::IAPSpecialistsConfig> _currentConfig;
  Configs::SpecialistType _currentSpecialist = Configs::SpecialistType::Mechanic;
  std::string _currentBusinessId;
  std::string _currentTriggerId;
  int _currentShowNumber = 0;

  base::Event<>::Id _languageChangedId = 0;
  base::Event<const std::string&>::Id _completedId = 0;
  base::Event<const std::string&>::Id _cancelledId = 0;
  base::Event<>::Id _shopClosedId = 0;
  engine::Ref<IAPShopUI> _subscribedShop;
};

}  // namespace IAP::UI
