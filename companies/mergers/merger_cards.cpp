/*
 * Runs the merger cards: their requirement texts, the check that unlocks them and the hand-over to
 * the type screen. Awake reads the price and thresholds from the card's configuration or fields,
 * and a language change rebuilds the texts. The merger checker then passes in the candidates; each
 * card turns them into met or unmet requirements, and the shared Evaluate updates frames, button
 * and badge. Merge opens the type screen with the chosen ids, a recipe to run again at purchase
 * and a callback that closes the merger screens afterwards.
 */
#include "companies/mergers/merger_cards.h"

#include <algorithm>

#include "companies/mergers/type_merge_screen.h"
#include "companies/my_company.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/time/session_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/localization/localization.h"

namespace Companies {

using AnalyticEvents::AnalyticEventNames;

namespace {

constexpr const char* kStagePrefix = "Business.Merge.StagePrefix";
constexpr const char* kCarParkPrefix = "Business.Merge.CarParkPrefix";
constexpr const char* kTotalValue = "Business.Merge.TotalValue";
constexpr const char* kOverInVault = "Business.Merge.OverInVault";
constexpr const char* kEarningsPrefix = "Business.Merge.EarningsPrefix";

std::string Money(float value) { return Extensions::FormatUtility::FormatWithMetricSuffix(value, "N2", "$"); }

// Looks the key up in the current language at the time of the call, so the text must be set again
// after a language change. A text not set in the scene is skipped.
template <class... Args>
void SetLocalized(const engine::Ref<ui::Text>& text, const char* key, const Args&... args) {
  if (text) text->SetText(loc::GetText(key, args...));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- MergerCard

void MergerCard::Construct(di::Container& container) {
  _playerWallet = container.TryResolve<PlayerWallet>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
}

void MergerCard::Awake() {
  if (_businessMergersButton) _businessMergersButton->onClick.AddListener([this] { OpenConfirmation(); });
  if (_mergeButton) _mergeButton->onClick.AddListener([this] { Merge(); });
  const BusinessConfig* config = Config();
  // A card without a configuration shows a price of 0, but Merge refuses to go on without one.
  _requirePrice = config ? config->Price : 0.0f;
  if (_requirePriceText) _requirePriceText->SetText(Money(_requirePrice));
  SetUpRequirements();
  // Only the requirement texts go through the localization keys, so they alone are rebuilt here.
  // The returned id is kept for OnDestroy, since the listener holds a plain pointer to this card.
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { SetUpRequirements(); });
}

void MergerCard::OnDestroy() {
  // 0 means that no listener was added, as when Awake never ran.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void MergerCard::SetNotification(bool isActive) {
  _isNotificationActive = isActive;
  if (_notificationIcon) _notificationIcon->gameObject().SetActive(isActive);
  // Listeners are told on every call, even when the state stays the same.
  _notificationChanged.Invoke();
}

void MergerCard::SetChosen(std::vector<const MyCompany*> companies) {
  _chosen.clear();
  // A missing business keeps its place as id 0, because HandCompaniesTo reads the ids by position:
  // a hospital with id 12 and no salon give 12, 0.
  for (const MyCompany* company : companies) _chosen.push_back(company ? company->CompanyID : 0);
}

// Common end of every card's check. It first locks the button and clears the badge, then shows one
// frame per met requirement, and unlocks only when all of them and the price are met. A successful
// check therefore reports the badge twice, first off and then on.
bool MergerCard::Evaluate(const std::vector<std::pair<bool, engine::Ref<engine::GameObject>>>& requirements,
                          bool canPay) {
  if (_businessMergersButton) _businessMergersButton->SetInteractable(false);
  SetNotification(false);
  bool all = true;
  for (const auto& [met, frame] : requirements) {
    // The loop does not stop at an unmet requirement, so every frame gets its current state: met,
    // unmet, met shows the first and third frames and still fails.
    SetShown(frame, met);
    all = all && met;
  }
  // Affordability is kept and shown apart from the other requirements, so the player can see the
  // price as met while an ingredient is lacking.
  _isCanBuy = canPay;
  SetShown(_priceFrame, canPay);
  if (!all || !canPay) return false;
  if (_businessMergersButton) _businessMergersButton->SetInteractable(true);
  SetNotification(true);
  return true;
}

void MergerCard::OpenConfirmation() {
  SetShown(_confirmMergeScreen, true);
  SetShown(_cardScreen, true);
}

// Prepares the type screen for this card's merger; the merger itself is not carried out here.
// Without a screen or a configuration nothing is opened or logged.
void MergerCard::Merge() {
  Screens::TypeMergeScreen* screen = _typeVariantScreen.get();
  const BusinessConfig* config = Config();
  if (!screen || !config) return;
  screen->gameObject().SetActive(true);
  screen->Initialize(config);
  HandCompaniesTo(*screen);
  // The portfolio or balance may change while the type screen is open, so the recipe is evaluated
  // again when asked. That check also picks the businesses anew, and the ids returned are those of
  // the new pick, not the ones handed over above. No value means that the merger is no longer
  // possible or the card is gone.
  screen->SetRecipe([card = engine::Ref<MergerCard>(this)]() -> std::optional<std::vector<int>> {
    if (!card || !card->_recipeCheck || !card->_recipeCheck()) return std::nullopt;
    return card->ChosenCompanies();
  });
  if (_analyticEventsService) {
    // The event compares the balance with the configuration's price directly: 900000 against
    // 900000 counts as affordable.
    const double balance = _playerWallet ? _playerWallet->BalanceValue() : 0.0;
    _analyticEventsService->LogEvent(
        AnalyticEventNames::BUSINESS_TYPE_SELECTED,
        {{AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_TYPE, std::string(config->GetBusinessNameForEvent())},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_MIN_PRICE, config->Price},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_BALANCE, balance},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_CAN_AFFORD, balance >= config->Price},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0}});
  }
  // Set anew at each opening, so the screen reports to the card that opened it last. The button
  // stays locked until the next evaluation finds the recipe met again.
  screen->_onBusinessMerged = [card = engine::Ref<MergerCard>(this)] {
    if (!card) return;
    if (card->_businessMergersButton) card->_businessMergersButton->SetInteractable(false);
    SetShown(card->_mergersScreen, false);
    SetShown(card->_confirmMergeScreen, false);
    SetShown(card->_cardScreen, false);
  };
}

// ---- PlasticSurgery

void PlasticSurgery::SetUpRequirements() {
  // This card's required levels come from its own fields, not from the configuration asset as on
  // the other cards.
  _requireHospitalLvlValue = _requireHospitalLvl;
  _requireBeautySaloonLvlValue = _requireBeautySaloonLvl;
  SetLocalized(_requireHospitalLvlText, kStagePrefix, _requireHospitalLvlValue);
  SetLocalized(_requireBeautySaloonLvlText, kStagePrefix, _requireBeautySaloonLvlValue);
}

bool PlasticSurgery::CheckRequirements(bool hospitalFound, bool salonFound, int hospitalLevel, int salonLevel,
                                       bool canPay) {
  // The found flag is needed besides the level: a missing hospital arrives as level 0, which would
  // pass a requirement of 0.
  _isHospitalSuitable = hospitalFound && hospitalLevel >= _requireHospitalLvlValue;
  _isBeautySaloonSuitable = salonFound && salonLevel >= _requireBeautySaloonLvlValue;
  return Evaluate({{_isHospitalSuitable, _hospitalFrame}, {_isBeautySaloonSuitable, _saloonFrame}}, canPay);
}

void PlasticSurgery::HandCompaniesTo(Screens::TypeMergeScreen& screen) const {
  const std::vector<int>& ids = ChosenCompanies();
  // The size test guards the indexing, as the list has no ids until a check has recorded its
  // picks. The order is hospital, then salon.
  if (ids.size() == 2) screen.AddCompaniesForPlasticSurgery(ids[0], ids[1]);
}

// ---- ClothingBrand

void ClothingBrand::SetUpRequirements() {
  // Without the asset, thresholds and texts stay as they were.
  if (!_config) return;
  _requireStoreLvl = _config->RequireStoreLvl;
  _requireFactoryLvl = _config->RequireFactoryLvl;
  _requireNumLongDistanceCars = _config->RequireNumLongDistanceCars;
  _requireNumCityCars = _config->RequireNumCityCars;
  SetLocalized(_requireStoreLvlText, kStagePrefix, _requireStoreLvl);
  SetLocalized(_requireFactoryLvlText, kStagePrefix, _requireFactoryLvl);
  SetLocalized(_requireDeliveryCarsText, kCarParkPrefix, _requireNumLongDistanceCars, _requireNumCityCars);
}

bool ClothingBrand::CheckRequirements(bool storeFound, bool factoryFound, bool deliveryFound, int longDistanceCars,
                                      int cityCars, int storeLevel, int factoryLevel, bool canPay) {
  _isStoreSuitable = storeFound && storeLevel >= _requireStoreLvl;
  _isFactorySuitable = factoryFound && factoryLevel >= _requireFactoryLvl;
  _isDeliverySuitable = deliveryFound && longDistanceCars >= _requireNumLongDistanceCars &&
                        cityCars >= _requireNumCityCars;
  return Evaluate({{_isStoreSuitable, _storeFrame},
                   {_isFactorySuitable, _factoryFrame},
                   {_isDeliverySuitable, _deliveryFrame}},
                  canPay);
}

void ClothingBrand::HandCompaniesTo(Screens::TypeMergeScreen& screen) const {
  const std::vector<int>& ids = ChosenCompanies();
  // The order of the ids is store, factory, fleet, as the merger checker passes them.
  if (ids.size() == 3) screen.AddCompaniesForClothingBrand(ids[0], ids[1], ids[2]);
}

// ---- HoldingCompany

void HoldingCompany::SetUpRequirements() {
  if (!_config) return;
  _requireStockPortfolio = _config->RequireStockPortfolio;
  _requireBankFund = _config->RequireBankFund;
  SetLocalized(_requireStockPortfolioText, kTotalValue, Money(_requireStockPortfolio));
  SetLocalized(_requireBankFundText, kOverInVault, Money(_requireBankFund));
}

bool HoldingCompany::CheckRequirements(bool bankFound, float bankFunds, float stockPortfolio, bool canPay) {
  // Funds equal to the requirement are enough. The found flag keeps a missing bank, which arrives
  // with funds of 0, from passing a requirement of 0.
  _isBankSuitable = bankFound && bankFunds >= _requireBankFund;
  // Shares are not a business, so there is no found flag; an absent portfolio arrives as a value
  // of 0.
  _isStocksSuitable = stockPortfolio >= _requireStockPortfolio;
  return Evaluate({{_isStocksSuitable, _shareFrame}, {_isBankSuitable, _bankFrame}}, canPay);
}

void HoldingCompany::HandCompaniesTo(Screens::TypeMergeScreen& screen) const {
  const std::vector<int>& ids = ChosenCompanies();
  // The bank is the only business handed over; the shares count as a condition but have no company
  // id.
  if (ids.size() == 1) screen.AddCompaniesForHoldingCompany(ids[0]);
}

// ---- SpaceAgency

void SpaceAgency::SetUpRequirements() {
  if (!_config) return;
  // Converted to float because the firm's TotalEarning is one, so both sides are compared at the
  // same precision. Above 16777216 a float cannot hold every whole number, and amounts that close
  // together may compare as equal.
  _requireConstructionEarning = static_cast<float>(_config->RequireConstructionEarning);
  _requireFactoryLvl = _config->RequireFactoryLvl;
  _requireNumLongDistanceCars = _config->RequireNumLongDistanceCars;
  _requireNumCityCars = _config->RequireNumCityCars;
  SetLocalized(_requireConstructionEarningsText, kEarningsPrefix, Money(_requireConstructionEarning));
  SetLocalized(_requireFactoryLevelText, kStagePrefix, _requireFactoryLvl);
  SetLocalized(_requireDeliveryCarsText, kCarParkPrefix, _requireNumLongDistanceCars, _requireNumCityCars);
}

bool SpaceAgency::CheckRequirements(bool constructionFound, bool factoryFound, bool deliveryFound,
                                    float constructionEarning, int longDistanceCars, int cityCars, int factoryLevel,
                                    bool canPay) {
  // Strictly more than the requirement: earning exactly that much is not enough.
  _isConstructionSuitable = constructionFound && constructionEarning > _requireConstructionEarning;
  // Unlike the earnings, the level and the vehicle counts pass when they equal the requirement: a
  // level 3 factory satisfies a required 3.
  _isFactorySuitable = factoryFound && factoryLevel >= _requireFactoryLvl;
  _isDeliverySuitable = deliveryFound && longDistanceCars >= _requireNumLongDistanceCars &&
                        cityCars >= _requireNumCityCars;
  return Evaluate({{_isConstructionSuitable, _constructionFrame},
                   {_isFactorySuitable, _factoryFrame},
                   {_isDeliverySuitable, _deliveryFrame}},
                  canPay);
}

void SpaceAgency::HandCompaniesTo(Screens::TypeMergeScreen& screen) const {
  const std::vector<int>& ids = ChosenCompanies();
  // The order is construction firm, factory, fleet; an empty list, before any check, hands over
  // nothing.
  if (ids.size() == 3) screen.AddCompaniesForSpaceAgency(ids[0], ids[1], ids[2]);
}

}  // namespace Companies
