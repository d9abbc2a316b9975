// The portfolio's businesses: creation, restore in the families' order, saving, screen opening,
// achievements and counting.
#include "companies/portfolio/my_companies.h"

#include <algorithm>
#include <filesystem>

#include "companies/capabilities.h"
#include "companies/catalog/business_creator.h"
#include "companies/catalog/business_info_screen.h"
#include "companies/my_company.h"
#include "companies/portfolio/portfolio_save.h"
#include "core/analytics/analytic_events_service.h"
#include "core/remote_config/ab_configs.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "core/time/time_service.h"
#include "core/ui/widgets.h"
#include "economy/income/income.h"
#include "economy/passive_income/passive_income.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace Companies {

using SignalBusLogic::EventArgs;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {

bool FileExists(const std::string& path) {
  std::error_code error;
  // The overload with an error code reports a failed lookup as false instead of throwing, so a
  // path that cannot be queried counts as absent and the restore goes on.
  return std::filesystem::exists(path, error);
}

}  // namespace

MyCompanies::MyCompanies() = default;
MyCompanies::~MyCompanies() = default;

void MyCompanies::AddFamily(std::unique_ptr<BusinessFamily> family) {
  if (!family) return;
  // The order doubles as the array index. The cast is unsigned, so a negative order would turn
  // into a huge number and fail the range check below rather than index before the array.
  const auto place = static_cast<size_t>(family->Order());
  if (place >= _families.size()) {
    engine::Log::WarningFormat("[MyCompanies] a business family has no place {0} in the order", place);
    return;
  }
  if (_families[place]) {
    engine::Log::WarningFormat("[MyCompanies] place {0} already has its family; the second one is ignored",
                               place);
    return;
  }
  _families[place] = std::move(family);
}

// ---- Lifecycle

void MyCompanies::Construct(di::Container& container) {
  // Kept beyond injection because MakeBusiness instantiates every row through this container, both
  // during the restore and for later purchases.
  _container = &container;
  _saveDataService = &container.Resolve<Services::SaveDataService>();
  _timeService = &container.Resolve<Services::TimeService>();
  _wallet = container.TryResolve<PlayerWallet>();
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _boostState = container.TryResolve<IAP::IAPPermanentBoostState>();
  _businessSlotsConfig = container.TryResolve<IAP::Configs::IAPBusinessSlotsConfig>();
  _timer = container.TryResolve<UpdateIncomeTimer>();
  _adsController = container.TryResolve<Ads::AdsController>();
  _iapController = container.TryResolve<IAP::IAPController>();
  _income = container.TryResolve<Income>();
  _passiveIncome = container.TryResolve<PassiveIncome>();
  // Places without a family stay null, so each loop over the array has to test for that.
  for (auto& family : _families)
    if (family) family->Construct(container);
}

void MyCompanies::Awake() {
  if (engine::GameObject* start = _startBusinessButton.get())
    _bubbleButton = start->GetComponent<Game::UI::Components::BubbleButton>();
  LoadCompaniesIncomeAdBoost();
  // These handlers capture `this`. The subscriptions are stored in _subscriptions so that
  // OnDestroy can end them all by clearing the list.
  _subscriptions.push_back(SignalBus<StarterPackPurchasedArgs>::SubscribeScoped(
      SignalNames::STARTER_PACK_PURCHASED, [this](const StarterPackPurchasedArgs& args) {
        GetBusinessFromStarterPack(args.Value1, args.Value2, args.Value3);
      }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(
      SignalNames::OPEN_REPAIR_COMPANY, [this](const EventArgs&) { OnAutoRepairCompanyOpened(); }));
  _subscriptions.push_back(SignalBus<SignalArgs<float, std::string>>::SubscribeScoped(
      SignalNames::PERMANENT_BOOST_PURCHASED,
      [this](const SignalArgs<float, std::string>&) { UpdateTotalIncomeText(); }));
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  if (_adsRemoteConfig) {
    _configLoadedListener = _adsRemoteConfig->OnConfigLoaded().Add([this] {
      UpdateCompaniesIncomeBoostButtonText();
      UpdateCompaniesIncomeBoostButton();
    });
  }
  if (_adsController) {
    _rewardedReadyListener = _adsController->OnRewardedReadyStateChanged().Add(
        [this](bool) { UpdateCompaniesIncomeBoostButton(); });
  }

  _numberOfBusinesses = 0;
  const SaveWrappers::PurchasedBusinessesData purchased = Services::LoadPurchasedBusinesses(*_saveDataService);
  // Loaded before the businesses, because the restore only adds kinds to this set. Assigning it
  // afterwards would throw away what AdoptRestoredBusiness had inserted.
  _purchasedBusinessTypes = {purchased.PurchasedBusinesses.begin(), purchased.PurchasedBusinesses.end()};
  // A negative stored id counts as 0. This is only a starting value: LoadMyCompanies raises it if
  // a restored business carries a higher id.
  _idCounter = std::max(0, purchased.LastCompanyID);
  LoadTotalEarning();
  LoadMyCompanies();
  // Raised only after everything above has been read. From here on SaveAll may write, and
  // RegisterBusiness checks the list for repeats and recounts the badges on each call.
  _isLoaded = true;
  ABConfigs::MmaBusinessAvailabilityConfig::Init();

  InitializeBusinessCreatorButtons();
  InitializeBusinessMergers();
  HandleNewBusinessNotification();
  HandleMergeNotificationChanged();
  HandleBusinessNotification();
}

void MyCompanies::Start() {
  // Selling and merging reach the portfolio through this signal; the handler receives the business
  // itself and takes it out of the list.
  _subscriptions.push_back(SignalBus<SignalArgs<MyCompany*>>::SubscribeScoped(
      SignalNames::CLOSE_BUSINESS,
      [this](const SignalArgs<MyCompany*>& args) { RemoveBusinessFromMyCompanies(args.Value); }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(
      SignalNames::IN_APP_BUSINESS_SLOT_BOUGHT, [this](const EventArgs&) { OnBoughtAddBusiness(); }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_BUSINESS_INCOME, [this](const EventArgs&) {
        if (!_summingOnce) UpdateTotalIncomeText();
      }));
  _subscriptions.push_back(SignalBus<EventArgs>::SubscribeScoped(
      SignalNames::UPDATE_CAPITALIZATION, [this](const EventArgs&) { UpdateTotalCapitalization(); }));
  _subscriptions.push_back(SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalNames::INTERNET_CONNECTION_CHANGED,
      [this](const SignalArgs<bool>&) { UpdateCompaniesIncomeBoostButton(); }));

  // The income signal fired at the end of the restore came before this object subscribed to it, so
  // the first totals are computed here directly.
  UpdateTotalIncomeText();
  if (_businessMergersButtonLarge) _businessMergersButtonLarge->SetActive(false);
  StartCoroutine(ClaimIncomeForAllBusinessRoutine());
  UpdateTotalEarnings();
  UpdateBusinessCounter();
  UpdateLoadedCompaniesSpecialists();
  _isInitialized = true;
  UpdateButtonsVisibility();
  UpdateCompaniesIncomeBoostButtonText();
  UpdateCompaniesIncomeBoostButton();
}

void MyCompanies::Update() { CheckCompaniesIncomeBoostEnd(); }

void MyCompanies::OnApplicationPause(bool paused) {
  // Only going into the pause saves; coming back from it writes nothing.
  if (paused) SaveAll();
}

void MyCompanies::OnApplicationQuit() { SaveAll(); }

void MyCompanies::OnDestroy() {
  _subscriptions.clear();
  // Id 0 means no listener was added. Each id is set back to 0 after removal, so running this
  // again removes nothing twice.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
  if (_adsRemoteConfig && _configLoadedListener != 0)
    _adsRemoteConfig->OnConfigLoaded().Remove(_configLoadedListener);
  _configLoadedListener = 0;
  if (_adsController && _rewardedReadyListener != 0)
    _adsController->OnRewardedReadyStateChanged().Remove(_rewardedReadyListener);
  _rewardedReadyListener = 0;
  // The source is a plain pointer that may outlive its object. The life token is tested first, and
  // an expired one means the event went away with its owner and must not be touched.
  for (const BadgeListener& listener : _badgeListeners)
    if (!listener.life.expired()) listener.source->OnNotificationChanged().Remove(listener.id);
  _badgeListeners.clear();
}

void MyCompanies::SaveAll() {
  // Until the load has finished the list and totals are empty or partial, and writing them would
  // replace the player's good files.
  if (!_isLoaded) return;
  Services::SaveDataService::DurableScope durable(*_saveDataService);
  SaveCompanies();
  SaveTotalEarning();
  SavePurchasedBusinesses();
}

// ---- Creation

BusinessFamily* MyCompanies::FamilyFor(const BusinessConfig& config) const {
  // Places are asked in order, so if two families accept the same configuration the one in the
  // lower place makes the business.
  for (const auto& family : _families)
    if (family && family->Creates(config)) return family.get();
  return nullptr;
}

bool MyCompanies::IsMmaBusinessAvailable() const {
  return ABConfigs::IsFlagOn(&ABConfigs::MmaBusinessAvailabilityConfig::isMmaBusinessAvailable);
}

void MyCompanies::Initialize(const BusinessConfig* config, const std::string& companyName, int idForStars) {
  if (!config) {
    engine::Log::Warning("[MyCompanies] a business without a configuration cannot be created");
    return;
  }
  BusinessFamily* family = FamilyFor(*config);
  if (!family) {
    engine::Log::WarningFormat("[MyCompanies] no business family makes the kind {0}",
                               std::string(config->GetBusinessNameForEvent()));
    return;
  }
  // The new id is only tried here and becomes the counter after Create succeeds. With the counter
  // at 7 the business gets 8; if Create returns null the counter stays at 7 and the next attempt
  // uses 8 again.
  const int id = _idCounter + 1;
  // The business, its id and its kind reach their files together (and with the caller's payment).
  Services::SaveDataService::TogetherScope together(*_saveDataService);
  MyCompany* company = family->Create(*this, *config, companyName, id, idForStars);
  if (!company) return;
  _idCounter = id;
  // A fleet bought after the repair shop missed the signal that linked the existing ones, so it is
  // linked on creation.
  if (_hasAutoRepairCompany)
    if (auto* fleet = CapabilityOf<IRepairCompanyLink>(*company)) fleet->SetRepairCompanyLink(true, false);
  RegisterBusiness(*family, *company, *config, idForStars);
  // Has to follow RegisterBusiness: the family writes its file from the shared list, and a
  // business not yet in that list would be missing from it.
  SaveFamily(static_cast<size_t>(family->Order()));
  if (family->OpensScreenOnPurchase()) OpenBusinessScreen(*family, *config, *company, idForStars);
  // This count runs before OnBusinessPurchased adds the new kind. When a third kind is bought, the
  // check made here still sees 2 and stops; the one at the end of OnBusinessPurchased sees 3 and
  // fires.
  CounterOfBusinesses();
  family->ReachPurchaseAchievements(*this, *config);

  OnBusinessPurchased(*config);
  // Fired once the business is in the list, so the handler subscribed in Start sums the hourly
  // income with it included.
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_BUSINESS_INCOME);
  // Passing false skips the trophy lookup, so this signal goes out on every purchase and not just
  // the first.
  ReachAchievement(TrophyType::OpenFirstBusiness, false);
}

MyCompany* MyCompanies::MakeBusiness(const engine::Prefab& businessTemplate) {
  if (!_container || !businessTemplate.build) {
    engine::Log::Warning("[MyCompanies] a business family has no template to make its businesses from");
    return nullptr;
  }
  engine::GameObject& row = _container->InstantiatePrefab(businessTemplate, _parentObject.get());
  MyCompany* company = row.GetComponent<MyCompany>();
  // The template may carry the business on its root or on a child. If neither has one, the row
  // just made is destroyed, so no empty row stays in the list, and the null result makes the
  // caller stop.
  if (!company) company = row.GetComponentInChildren<MyCompany>(true);
  if (!company) {
    engine::Log::WarningFormat("[MyCompanies] the template '{0}' holds no business", businessTemplate.name);
    engine::Destroy(&row);
  }
  return company;
}

void MyCompanies::RegisterBusiness(BusinessFamily& family, MyCompany& company, const BusinessConfig& config,
                                   int idForStars) {
  // The listener holds the portfolio and the business through engine::Ref and tests both on each
  // tap, so a tap after either is gone does nothing. The family and the configuration are plain
  // pointers and must outlive the button.
  if (engine::Ref<ui::Button> button = company.Button()) {
    button->onClick.AddListener([self = engine::Ref<MyCompanies>(this), family = &family, config = &config,
                                 business = engine::Ref<MyCompany>(&company), idForStars] {
      if (self && business) self->OpenBusinessScreen(*family, *config, *business, idForStars);
    });
  }
  // A restored business is new to the list; only a later registration can repeat one.
  if (!_isLoaded || std::find(_myBusinessCompanies.begin(), _myBusinessCompanies.end(), &company) ==
                        _myBusinessCompanies.end())
    _myBusinessCompanies.push_back(&company);
  // Only the flag is set here, for fleets created later. Fleets already in the list are linked by
  // OnAutoRepairCompanyOpened.
  if (Has<ICarRepairShop>(company)) _hasAutoRepairCompany = true;
  ListenToBadge(company, company, [this] { HandleBusinessNotification(); });
  // The kind set its badge before anyone listened; the restore counts all badges once, after it.
  if (_isLoaded) HandleBusinessNotification();
}

void MyCompanies::OpenBusinessScreen(BusinessFamily& family, const BusinessConfig& config, MyCompany& company,
                                     int idForStars) {
  engine::GameObject* screen = family.OpenScreen(config, company, idForStars);
  // A family may return no screen, and then the info screen is left as it was.
  if (screen && _businessInfoScreen) _businessInfoScreen->Initialize(&config, &company, screen);
}

void MyCompanies::OnBusinessPurchased(const BusinessConfig& config) {
  Quests::QuestEvents::Report(Quests::QuestActionType::BuyBusiness, 1);
  // A set, so a second business of an owned kind changes nothing: two of one kind and one of
  // another count as 2 kinds.
  _purchasedBusinessTypes.insert(config.BusinessType);
  for (BusinessCreator* tile : _businessCreators) {
    if (tile->Config() && tile->Config()->BusinessType == config.BusinessType) {
      tile->MarkAsPurchased();
      break;
    }
  }
  // Also stores the id counter. Initialize calls this inside its TogetherScope, so the kind and
  // the id are saved along with the family's file.
  SavePurchasedBusinesses();
  CheckReachAchievmentNumberOfBusinesses();
}

void MyCompanies::ReachAchievement(TrophyType trophy, bool unlessReached) {
  if (unlessReached && _saveDataService->IsTrophyReached(trophy)) return;
  SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(trophy));
}

// Kinds ever owned, not businesses held: once three kinds were owned, every count fires it again.
void MyCompanies::CheckReachAchievmentNumberOfBusinesses() {
  const size_t kinds = _purchasedBusinessTypes.size();
  // With 4 kinds only the third-business signal fires. With 12, both trophies are requested as
  // well, each only while it is not yet reached.
  if (kinds < 3) return;
  SignalBus<EventArgs>::Fire(SignalNames::THIRD_BUSINESS_BOUGHT);
  if (kinds < 5) return;
  ReachAchievement(TrophyType::PurchasingBusinesses5, true);
  if (kinds >= 10) ReachAchievement(TrophyType::PurchasingBusinesses10, true);
}

void MyCompanies::CounterOfBusinesses() {
  // Taken from the list's size instead of being stepped up or down, so calling this repeatedly
  // cannot make the number drift.
  _numberOfBusinesses = static_cast<int>(_myBusinessCompanies.size());
  CheckReachAchievmentNumberOfBusinesses();
  UpdateButtonsVisibility();
  UpdateBusinessCounter();
}

void MyCompanies::GetBusinessFromStarterPack(std::string_view configPath, const std::string& name, int idForStars) {
  const BusinessConfig* config = nullptr;
  // The first family that knows the path supplies the configuration; later ones are not asked. If
  // none does, Initialize receives null, adds its own warning and creates nothing.
  for (const auto& family : _families)
    if (family && !config) config = family->ConfigAt(configPath);
  if (!config)
    engine::Log::WarningFormat("[MyCompanies] the starter pack names '{0}', which is no business configuration",
                               std::string(configPath));
  Initialize(config, name, idForStars);
}

void MyCompanies::OnAutoRepairCompanyOpened() {
  // The flag covers fleets bought from now on, the call below those already owned.
  _hasAutoRepairCompany = true;
  LinkFleetsToRepairShop(true);
}

void MyCompanies::LinkFleetsToRepairShop(bool repairCompanyOpened) {
  for (MyCompany* company : _myBusinessCompanies)
    if (auto* fleet = CapabilityOf<IRepairCompanyLink>(*company))
      fleet->SetRepairCompanyLink(repairCompanyOpened, true);
}

// ---- Restore

void MyCompanies::LoadMyCompanies() {
  for (size_t place = 0; place < _families.size(); ++place) {
    BusinessFamily* family = _families[place].get();
    if (!family) continue;
    const std::string key(family->SaveKey());
    const std::string main = _saveDataService->GetFilePath(key);
    const std::string backup = _saveDataService->GetBackupFilePath(key);
    // Compared after the restore to see whether this family dropped any record: 2 before and 3
    // after means one was lost, so its file is copied even though Restore succeeded.
    const size_t discardedBefore = _discardedRecords;
    if (family->Restore(*this)) {
      // Families that count after each record have already done so in AdoptRestoredBusiness; the
      // others are counted once here. A failed restore with neither file present is simply a
      // family with nothing saved, and passes silently.
      if (!family->CountsAfterEachRecord()) CounterOfBusinesses();
    } else if (FileExists(main) || FileExists(backup)) {
      // Present but unreadable: it stays as it is, and is not written back empty.
      _unreadableFamilies[place] = true;
      engine::Log::WarningFormat(
          "[MyCompanies] '{0}' cannot be read; its businesses are not restored and the file is kept", key);
    }
    // What could not be restored stays on record beside the file, which a later save replaces.
    if (_unreadableFamilies[place] || _discardedRecords != discardedBefore)
      _saveDataService->KeepDamagedCopy(FileExists(main) ? main : backup);
  }
  if (const auto unlock = Services::LoadBusinessUnlockData(*_saveDataService)) {
    // Slots never go down, also for a damaged or partial record.
    _maxNumberOfBusinesses = std::max(_maxNumberOfBusinesses, unlock->BusinessSlots);
    // Unlike the slot limit, this replaces the scene's value; only a negative record is corrected,
    // to 0.
    _curNumberOfBusinessUnlockByAds = std::max(0, unlock->BusinessSlotsUnlockedByAds);
  }
  // Guards against a counter record older than the family files. If it says 5 but a restored
  // business has id 8, the counter becomes 8 and the next business gets 9.
  for (const MyCompany* company : _myBusinessCompanies) _idCounter = std::max(_idCounter, company->CompanyID);
  for (const auto& family : _families)
    if (family) _idCounter = std::max(_idCounter, family->HighestKeptId());
  SignalBus<EventArgs>::Fire(SignalNames::UPDATE_BUSINESS_INCOME);
}

void MyCompanies::AdoptRestoredBusiness(BusinessFamily& family, MyCompany& company,
                                        const BusinessConfig& config, int idForStars) {
  RegisterBusiness(family, company, config, idForStars);
  // Inserted before any count, so the achievement check already includes this kind, even when the
  // stored list of kinds lacked it.
  _purchasedBusinessTypes.insert(config.BusinessType);
  family.ReachRestoreAchievements(*this, config);
  if (family.CountsAfterEachRecord()) CounterOfBusinesses();
}

void MyCompanies::DiscardBusiness(MyCompany& company, std::string_view reason) {
  engine::Log::WarningFormat("[MyCompanies] a business is left out: {0}", std::string(reason));
  // LoadMyCompanies watches this number to decide whether to keep a copy of the file.
  ++_discardedRecords;
  company.gameObject().SetActive(false);
  // The list of businesses holds plain pointers and is not cleaned here, so a family must discard
  // a business before handing it to AdoptRestoredBusiness, never after.
  engine::Destroy(&company.gameObject());
}

// ---- Saving

void MyCompanies::SaveCompanies() {
  for (size_t place = 0; place < _families.size(); ++place) SaveFamily(place);
  SaveBusinessSlots();
}

void MyCompanies::SaveFamily(size_t place) {
  BusinessFamily* family = place < _families.size() ? _families[place].get() : nullptr;
  // An empty or out-of-range place is skipped, which lets SaveCompanies walk every place without
  // checking.
  if (!family) return;
  if (_unreadableFamilies[place]) {
    const bool holdsAny = std::any_of(_myBusinessCompanies.begin(), _myBusinessCompanies.end(),
                                      [family](const MyCompany* c) { return family->Holds(*c); });
    if (!holdsAny) return;
    // Once cleared, the family saves like any other: if its last business is later sold, the empty
    // list is written.
    _unreadableFamilies[place] = false;  // its file was kept aside when it could not be read
  }
  family->Save(*_saveDataService, _myBusinessCompanies);
}

void MyCompanies::SaveRecordOf(const MyCompany& company) {
  // Stops at the first family that holds the business; if none does, nothing is written.
  for (size_t place = 0; place < _families.size(); ++place)
    if (_families[place] && _families[place]->Holds(company)) return SaveFamily(place);
}

void MyCompanies::SavePurchasedBusinesses() {
  SaveWrappers::PurchasedBusinessesData data;
  data.PurchasedBusinesses.assign(_purchasedBusinessTypes.begin(), _purchasedBusinessTypes.end());
  // The counter is stored, not the highest id still held. If business 8 is sold and 3 remains, 8
  // is saved and the next one gets 9.
  data.LastCompanyID = _idCounter;
  Services::SavePurchasedBusinesses(*_saveDataService, data);
}

// ---- Badge listeners

void MyCompanies::ListenToBadge(INotifiable& source, const engine::Object& owner,
                                std::function<void()> handler) {
  // The owner is passed separately because its life token tells whether the source still exists;
  // the source must therefore live no shorter than its owner.
  _badgeListeners.push_back(
      {&source, owner.LifeToken(), source.OnNotificationChanged().Add(std::move(handler))});
}

void MyCompanies::StopListeningToBadge(const INotifiable& source) {
  // Matching is by address alone, so an entry whose owner is gone is dropped without touching its
  // event. One source may have several entries, and all of them go.
  std::erase_if(_badgeListeners, [&source](const BadgeListener& listener) {
    if (listener.source != &source) return false;
    if (!listener.life.expired()) listener.source->OnNotificationChanged().Remove(listener.id);
    return true;
  });
}

}  // namespace Companies
