#pragma once
// The portfolio: the one component of the main scene that owns every business the player has.
//
// - Businesses: it creates a bought business through its kind's family, rebuilds all of them
//   from their files when the scene is created (families in their fixed order, then the slots),
//   writes them back at pause and quit, opens a business's screen when its row is tapped and
//   reports purchases to quests and achievements (my_companies.cpp).
// - Income: the hourly totals and texts, the statistics routine, the offline income with and
//   without a cap, the money-movement parts of each payout and the all-companies ad boost
//   (my_companies_income.cpp). The passive income reaches it as IPortfolioIncome.
// - Slots, catalog tiles, badge counts and the removal of sold or merged businesses
//   (my_companies_slots.cpp).
//
// Ids are never reused: the highest id ever handed out is kept with "PurchasedBusinesses". A
// record that cannot be restored is skipped with a warning, and a family whose file exists but
// cannot be read is not written back empty; either way a copy of the file is kept as
// "<key>.damaged.json" (K.backup.damaged.json when only the backup was left) before anything can
// replace it. Slots are saved as soon as they are won or bought. A business that leaves the
// portfolio with an upgrade still running gets the upgrade's price back.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "companies/business_config.h"
#include "companies/my_company.h"
#include "companies/portfolio/business_family.h"
#include "companies/portfolio/portfolio_records.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/trophy_type.h"
#include "economy/business_slots.h"
#include "economy/portfolio_income.h"
#include "economy/update_income_timer.h"
#include "economy/wallet/earning_sources.h"
#include "platform/base/datetime.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/text.h"

class BuySlotsPopUp;
class Income;
class PassiveIncome;
class PlayerWallet;
namespace Game::UI::Components {
class BubbleButton;
}
namespace Ads {
class AdsController;
}
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace IAP {
class IAPController;
class IAPPermanentBoostState;
namespace Configs {
class IAPBusinessSlotsConfig;
}
}  // namespace IAP
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class SessionService;
class TimeService;
}  // namespace Services
namespace Screens {
class BusinessInfoScreen;
class StartNewBusinessScreen;
class TypeSimpleScreen;
class TypeTwoVariantsScreen;
class TypeThreeVariantsScreen;
}  // namespace Screens

namespace Companies {

class BusinessCreator;
class MyCompany;

// The argument of "StarterPackPurchased": the business's configuration path, its name and star variant.
using StarterPackPurchasedArgs = SignalBusLogic::SignalArgs<std::string, std::string, int>;
}  // namespace Companies

namespace Companies {

class MyCompanies : public engine::Behaviour,
                    public di::IInjectable,
                    public IPortfolioIncome,
                    public IBusinessRecordSaver,
                    public IEarningSource,
                    public IBusinessSlots {
 public:
  // ---- Set in the scene.
  engine::Ref<engine::GameObject> _parentObject;  // the list the business rows go in
  std::vector<std::shared_ptr<const BusinessConfig>> _businessConfigsList;  // the catalog
  engine::Ref<Screens::BusinessInfoScreen> _businessInfoScreen;
  // Catalog tiles.
  engine::Prefab _businessCreatorTemplate;
  engine::Ref<engine::GameObject> _newBusinessesParentObject;
  engine::Ref<Screens::StartNewBusinessScreen> _startNewBusinessScreen;
  engine::Ref<Screens::TypeSimpleScreen> _typeSimpleScreen;
  engine::Ref<Screens::TypeTwoVariantsScreen> _typeTwoVariantsScreen;
  engine::Ref<Screens::TypeThreeVariantsScreen> _typeThreeVariantsScreen;
  // Slots and badges.
  engine::Ref<BuySlotsPopUp> _slotsPopUp;
  engine::Ref<ui::Text> _businessCounter;
  engine::Ref<ui::Text> _newBusinessNotificationCounter;
  engine::Ref<ui::Text> _mergeNotificationCounter;
  engine::Ref<engine::GameObject> _startBusinessButton;
  engine::Ref<engine::GameObject> _businessMergersButtonSmall;
  engine::Ref<engine::GameObject> _businessMergersButtonLarge;
  engine::Ref<engine::GameObject> _addBusinessSlotByAds;
  engine::Ref<engine::GameObject> _addBusinessSlotByBuy;
  engine::Ref<engine::GameObject> _startNewBusinessNotificationIcon;
  engine::Ref<engine::GameObject> _mergeNotificationIcon;
  // Scene components; those that implement INotifiable are the merger cards.
  std::vector<engine::Ref<engine::Component>> _businessMergers;
  int _maxNumberOfBusinesses = 9;
  int _curNumberOfBusinessUnlockByAds = 0;
  int _maxNumberOfBusinessUnlockByAds = 1;
  int _maxNumberOfBusinessTotal = 20;
  // Income texts and the all-companies boost button.
  engine::Ref<ui::Text> _totalIncomeFromBusinessesText;
  engine::Ref<ui::Text> _baseIncomeFromBusinessesText;
  engine::Ref<ui::Text> _bonusIncomeFromBusinessesText;
  engine::Ref<engine::GameObject> _companiesIncomeBoostButtonContainer;
  engine::Ref<ui::Text> _companiesIncomeBoostButtonText;

  // Takes the family's place in the restore and save order; a second family for the same place
  // is refused with a warning. Families are added by the scene, before injection.
  void AddFamily(std::unique_ptr<BusinessFamily> family);

  MyCompanies();
  ~MyCompanies() override;

  // ---- Lifecycle.
  // Needs SaveDataService, TimeService, PlayerWallet; everything else is optional.
  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // ---- Businesses.
  // Creates and registers a newly acquired business and saves its family's file at once, together
  // with any payment saved in the caller's TogetherScope; the callers check the price and the slots.
  void Initialize(const BusinessConfig* config, const std::string& companyName, int idForStars);
  const std::vector<MyCompany*>& MyBusinessCompanies() const { return _myBusinessCompanies; }
  const std::set<BusinessType>& PurchasedBusinessTypes() const { return _purchasedBusinessTypes; }
  int NumberOfBusinesses() const override { return _numberOfBusinesses; }
  bool IsMmaBusinessAvailable() const;
  bool HasAutoRepairCompany() const { return _hasAutoRepairCompany; }
  // The last id handed out; the next business gets one more.
  int LastCompanyId() const { return _idCounter; }
  // Every business to the files, then the slots; done at pause and quit.
  void SaveCompanies();
  // The file of the family that holds the business, at once (IBusinessRecordSaver).
  void SaveRecordOf(const MyCompany& company) override;

  // ---- What the families call.
  // A business from the template, injected, as the last row of the list; null when the
  // template holds no business.
  MyCompany* MakeBusiness(const engine::Prefab& businessTemplate);
  // The shared steps after a kind restored a record.
  void AdoptRestoredBusiness(BusinessFamily& family, MyCompany& company, const BusinessConfig& config,
                             int idForStars);
  // Drops a business that could not be set up, with a warning naming why.
  void DiscardBusiness(MyCompany& company, std::string_view reason);
  // Fires "ReachAchievement"; with `unlessReached`, only while the trophy is not reached yet.
  void ReachAchievement(TrophyType trophy, bool unlessReached);
  const std::vector<std::shared_ptr<const BusinessConfig>>& BusinessConfigs() const {
    return _businessConfigsList;
  }

  // ---- Slots, catalog tiles and badges.
  int MaxNumberOfBusinesses() const override { return _maxNumberOfBusinesses; }
  int BusinessSlotsUnlockedByAds() const { return _curNumberOfBusinessUnlockByAds; }
  bool BusinessSlotsAvailable() const override { return _numberOfBusinesses < _maxNumberOfBusinesses; }
  const std::vector<BusinessCreator*>& BusinessCreators() const { return _businessCreators; }
  // Reward of the rewarded placement "add_business_slot": one more slot, saved at once.
  void OnAdCompleteAddBusiness();
  void OpenBuySlotsPopUp();
  // The sum last fired as "TotalBusinessNotifications".
  int TotalNotifications() const {
    return _newBusinessNotifications + _businessNotifications + _mergeNotifications;
  }

  // ---- Income.
  float TotalIncomePerHour = 0;
  float TotalBaseIncomePerHour = 0;
  float CompaniesIncomeAdBoostPerHour = 0;
  float BoostedTotalIncomePerHour = 0;
  float TotalCapitalization = 0;
  float TotalEarning = 0;
  float EarningSoldBusinesses = 0;
  float LastOfflineBaseIncome = 0;
  float LastOfflineCompaniesIncomeAdBoostBonus = 0;
  std::vector<Services::MoneyMovementPart> LastOfflineMoneyMovements;

  bool IsCompaniesIncomeAdBoostActive() const;
  float CompaniesIncomeAdBoostMultiplier() const;
  base::DateTime CompaniesIncomeAdBoostStartTime() const;
  base::DateTime CompaniesIncomeAdBoostEndTime() const;
  const SaveWrappers::CompaniesIncomeAdBoostSaveData& CompaniesIncomeAdBoostData() const {
    return _companiesIncomeAdBoostData;
  }
  // Reward of the rewarded placement "all_companies_income_booster".
  void OnAdCompleteCompaniesIncomeBoost();
  // The hourly totals, then "UpdateAllIncomeValue" and the capitalization with the texts.
  void UpdateTotalIncomeText();
  void UpdateTotalCapitalization();
  void UpdateTotalEarnings();
  // The seconds the statistics routine waits between two pieces (a CountPiece below 1 counts as 1).
  int StatisticsPieceSeconds() const;

  // ---- IPortfolioIncome.
  float GetTotalIncomePerHour() const override { return TotalIncomePerHour; }
  float GetBoostedTotalIncomePerHour() const override { return BoostedTotalIncomePerHour; }
  float CalculateOfflineEarning(const SaveWrappers::TimeData* data,
                                std::optional<base::DateTime> endTime = std::nullopt) override;
  float CalculateLimitedOfflineEarning(const SaveWrappers::TimeData* data, base::DateTime paidStart,
                                       base::DateTime paidEnd, base::DateTime actualReturnTime) override;
  float GetLastOfflineBaseIncome() const override { return LastOfflineBaseIncome; }
  float GetLastOfflineCompaniesIncomeAdBoostBonus() const override {
    return LastOfflineCompaniesIncomeAdBoostBonus;
  }
  const std::vector<Services::MoneyMovementPart>& GetLastOfflineMoneyMovements() const override {
    return LastOfflineMoneyMovements;
  }
  void SynchronizeMovieStudioTimers(base::DateTime currentTime) override;
  void CatchUpAbsence(const std::optional<SaveWrappers::TimeData>& exit) override;
  std::vector<Services::MoneyMovementPart> CreateOnlineMoneyMovements(int countPiece) override;
  bool ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord& record) override;
  bool ReduceCompanyEarning(int companyId, float income) override;
  void SaveAll() override;

  // ---- IEarningSource: TotalEarning, known once the portfolio has loaded.
  bool IsEarningLoaded() const override { return _isLoaded; }
  float AddEarnings(float sum) const override { return sum + TotalEarning; }

 private:
  // The start-business button's pulse, taken from the button at creation; it plays while no
  // business is owned.
  engine::Ref<Game::UI::Components::BubbleButton> _bubbleButton;

  // ---- Businesses (my_companies.cpp).
  BusinessFamily* FamilyFor(const BusinessConfig& config) const;
  // Row button, list, repair link, badge subscription: what creation and restore share.
  void RegisterBusiness(BusinessFamily& family, MyCompany& company, const BusinessConfig& config,
                        int idForStars);
  void OpenBusinessScreen(BusinessFamily& family, const BusinessConfig& config, MyCompany& company,
                          int idForStars);
  void OnBusinessPurchased(const BusinessConfig& config);
  void CheckReachAchievmentNumberOfBusinesses();
  void CounterOfBusinesses();
  void LoadMyCompanies();
  void SavePurchasedBusinesses();
  // The family's file; a family whose file could not be read is written only once it holds a
  // business (its old file was kept aside).
  void SaveFamily(size_t place);
  void GetBusinessFromStarterPack(std::string_view configPath, const std::string& name, int idForStars);
  void OnAutoRepairCompanyOpened();
  // Every fleet follows whether a repair shop is owned, its vehicles at once.
  void LinkFleetsToRepairShop(bool repairCompanyOpened);

  // ---- Income (my_companies_income.cpp).
  void LoadCompaniesIncomeAdBoost();
  void LoadTotalEarning();
  void SaveTotalEarning();
  void UpdateLoadedCompaniesSpecialists();
  void UpdateIncomeTexts();
  void UpdateCompaniesIncomeBoostButton();
  void UpdateCompaniesIncomeBoostButtonText();
  void UpdateLocalization();
  void PrepareCompaniesIncomeBoostOfflineWindow();
  void CheckCompaniesIncomeBoostEnd();
  void AddOfflineMoneyMovement(const MyCompany* company, float income, base::DateTime periodStart,
                               base::DateTime periodEnd);
  // Clears the offline results and gives the businesses the boost window; false without a record.
  bool BeginOfflineComputation(const SaveWrappers::TimeData* data);
  // The offline income of every business by `incomeOf`, with its shares and parts. A business
  // that throws is logged with `errorText` and left out; one whose earning is no longer a finite
  // number ends the computation with 0.
  float SumOfflineIncome(std::string_view errorText, base::DateTime periodStart, base::DateTime periodEnd,
                         const std::function<float(MyCompany&)>& incomeOf);
  float PermanentBoostMultiplier() const;
  // The payouts per hour; a CountPiece below 1 counts as 1.
  int CountPiece() const;
  engine::Routine ClaimIncomeForAllBusinessRoutine();

  // ---- Slots, tiles, badges, removal (my_companies_slots.cpp).
  void InitializeBusinessCreatorButtons();
  void InitializeBusinessMergers();
  void HandleNewBusinessNotification();
  void HandleMergeNotificationChanged();
  void HandleBusinessNotification();
  void UpdateTotalNotifications();
  void UpdateButtonsVisibility();
  void UpdateBusinessCounter();
  void OnBoughtAddBusiness();
  void SaveBusinessSlots();
  void RemoveBusinessFromMyCompanies(MyCompany* company);
  void TrackSellBusinessEvent(const MyCompany& company);

  // ---- State.
  std::array<std::unique_ptr<BusinessFamily>, static_cast<size_t>(FamilyOrder::Count)> _families;
  std::array<bool, static_cast<size_t>(FamilyOrder::Count)> _unreadableFamilies{};
  std::vector<MyCompany*> _myBusinessCompanies;
  std::set<BusinessType> _purchasedBusinessTypes;
  int _numberOfBusinesses = 0;
  int _idCounter = 0;
  bool _hasAutoRepairCompany = false;
  bool _isInitialized = false;
  bool _isLoaded = false;  // the saved portfolio has been read: saving it cannot lose it
  // While every business recomputes its income, the totals wait for the one sum after them.
  bool _summingOnce = false;
  size_t _discardedRecords = 0;  // records left out by the restore so far
  std::vector<BusinessCreator*> _businessCreators;
  int _newBusinessNotifications = 0;
  int _businessNotifications = 0;
  int _mergeNotifications = 0;
  SaveWrappers::CompaniesIncomeAdBoostSaveData _companiesIncomeAdBoostData;
  bool _wasCompaniesIncomeAdBoostActive = false;

  // ---- Injected.
  di::Container* _container = nullptr;
  Services::SaveDataService* _saveDataService = nullptr;
  Services::TimeService* _timeService = nullptr;
  PlayerWallet* _wallet = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  Services::SessionService* _sessionService = nullptr;
  AnalyticEvents::AnalyticEventsService* _analyticEventsService = nullptr;
  IAP::IAPPermanentBoostState* _boostState = nullptr;
  const IAP::Configs::IAPBusinessSlotsConfig* _businessSlotsConfig = nullptr;
  const UpdateIncomeTimer* _timer = nullptr;
  engine::Ref<Ads::AdsController> _adsController;
  engine::Ref<IAP::IAPController> _iapController;
  engine::Ref<Income> _income;
  engine::Ref<PassiveIncome> _passiveIncome;  // the rent and dividends per hour, for analytics

  std::vector<SignalBusLogic::SignalSubscription> _subscriptions;
  base::Event<>::Id _languageListener = 0;
  base::Event<>::Id _configLoadedListener = 0;
  base::Event<bool>::Id _rewardedReadyListener = 0;
  // Badge listeners of the owned businesses, the tiles and the merger cards, dropped with them.
  struct BadgeListener {
    INotifiable* source;
    std::weak_ptr<const void> life;
    base::Event<>::Id id;
  };
  std::vector<BadgeListener> _badgeListeners;
  void ListenToBadge(INotifiable& source, const engine::Object& owner, std::function<void()> handler);
  void StopListeningToBadge(const INotifiable& source);
};

}  // namespace Companies
