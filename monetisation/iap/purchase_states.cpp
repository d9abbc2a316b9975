/*
 * Keeps what the player owns in memory and answers questions about it, with each change written
 * straight back through the save service. Ownership comes from the saved record, while boost
 * values, images and assets come from the catalogue passed to Initialize, so a card or specialist
 * can be owned and still give 0 or null when the catalogue lacks it. The two sources are joined at
 * query time: by AndroidProductId for cards, by SpecialistType for specialists. Business queries
 * first map the business to a specialist and then follow the specialist queries.
 */
#include "monetisation/iap/purchase_states.h"

#include <algorithm>

#include "core/save/save_data_service.h"
#include "monetisation/iap/purchase_save.h"
#include "platform/di/container.h"

namespace IAP {

using Configs::IAPPermanentBoostsConfig;
using Configs::IAPSpecialistsConfig;

// ---- IAPNoAdsState

IAPNoAdsState::IAPNoAdsState(Services::SaveDataService& saveDataService)
    : _saveDataService(saveDataService),
      _data(Services::LoadNoAdsData(saveDataService).value_or(SaveWrappers::NoAdsSaveData{})) {}

IAPNoAdsState::IAPNoAdsState(di::Container& container)
    : IAPNoAdsState(container.Resolve<Services::SaveDataService>()) {}

// The order matters: the record is set and saved before the event, so a listener that reads
// IsPurchased already sees true.
void IAPNoAdsState::MarkAsPurchased() {
  _data = SaveWrappers::NoAdsSaveData{.IsPurchased = true};
  Services::SaveNoAdsData(_saveDataService, _data);
  Purchased.Invoke();
}

// ---- IAPStarterPackState

IAPStarterPackState::IAPStarterPackState(Services::SaveDataService& saveDataService)
    : _saveDataService(saveDataService),
      _data(Services::LoadStarterPackData(saveDataService).value_or(SaveWrappers::StarterPackSaveData{})) {}

IAPStarterPackState::IAPStarterPackState(di::Container& container)
    : IAPStarterPackState(container.Resolve<Services::SaveDataService>()) {}

// Raises no event, unlike the no-ads state, so code that shows the starter pack has to ask
// IsPurchased again.
void IAPStarterPackState::MarkAsPurchased() {
  _data = SaveWrappers::StarterPackSaveData{.IsPurchased = true};
  Services::SaveStarterPackData(_saveDataService, _data);
}

// ---- IAPPermanentBoostState

IAPPermanentBoostState::IAPPermanentBoostState(Services::SaveDataService& saveDataService)
    : _saveDataService(saveDataService),
      _data(Services::LoadPermanentBoostData(saveDataService)
                .value_or(SaveWrappers::PermanentBoostSaveData{})) {}

IAPPermanentBoostState::IAPPermanentBoostState(di::Container& container)
    : IAPPermanentBoostState(container.Resolve<Services::SaveDataService>()) {}

// Can be called again with a new catalogue: the old cards are dropped first, and the owned id in
// _data is untouched. Products of other kinds fail the cast and are skipped.
void IAPPermanentBoostState::Initialize(ProductSpan products) {
  _configs.clear();
  for (const auto& product : products)
    if (auto card = std::dynamic_pointer_cast<const IAPPermanentBoostsConfig>(product)) _configs.push_back(card);
  // IsBoostAvailable depends on this ascending order. The sort is stable so that cards with equal
  // BoostValue keep their catalogue order and thus a fixed rank.
  std::stable_sort(_configs.begin(), _configs.end(),
                   [](const auto& a, const auto& b) { return a->BoostValue < b->BoostValue; });
}

// The result is borrowed from _configs, which Initialize clears, so don't hold it across that
// call. An owned id with no matching card gives null, the same as owning none.
const IAPPermanentBoostsConfig* IAPPermanentBoostState::CurrentConfig() const {
  if (_data.PermanentBoostId.empty()) return nullptr;
  for (const auto& card : _configs)
    if (card->AndroidProductId == _data.PermanentBoostId) return card.get();
  return nullptr;
}

// BoostValue is a whole percent: 25 gives 0.25. The cast comes before the division, which would
// otherwise drop the fraction.
float IAPPermanentBoostState::CurrentBoostMultiplier() const {
  const auto* card = CurrentConfig();
  return card ? static_cast<float>(card->BoostValue) / 100.0f : 0.0f;
}

std::string IAPPermanentBoostState::ImagePath() const {
  const auto* card = CurrentConfig();
  return card ? "Sprites/Cards/" + card->CardImage : std::string();
}

// Walks the ranked list until it meets either id. With cards A 10, B 20, C 30 and B owned: asking
// for C meets B first and gives true; asking for A meets A first and gives false. While nothing is
// owned the list isn't consulted, so every id gives true.
bool IAPPermanentBoostState::IsBoostAvailable(std::string_view productId) const {
  if (_data.PermanentBoostId.empty()) return true;
  // Reaching the owned card before the asked one means the asked one ranks above it.
  for (const auto& card : _configs) {
    // Tested before the owned id, so asking for the owned card itself gives false and it can't be
    // bought twice.
    if (card->AndroidProductId == productId) return false;
    if (card->AndroidProductId == _data.PermanentBoostId) return true;
  }
  // Neither id is in the list, for instance before Initialize has run while a card is owned.
  return false;
}

// Repeats the availability check, so a lower or equal-ranked earlier card can't replace the owned
// one, whatever the caller checked before.
void IAPPermanentBoostState::SaveBoost(const IAPPermanentBoostsConfig& product) {
  if (!IsBoostAvailable(product.AndroidProductId)) return;
  _data = SaveWrappers::PermanentBoostSaveData{.PermanentBoostId = product.AndroidProductId};
  Services::SavePermanentBoostData(_saveDataService, _data);
}

// ---- IAPSpecialistsState

IAPSpecialistsState::IAPSpecialistsState(Services::SaveDataService& saveDataService)
    : _saveDataService(saveDataService),
      _data(Services::LoadSpecialistsData(saveDataService).value_or(SaveWrappers::SpecialistsSaveData{})) {
  // Keeps the first of each repeated entry, so purchase order survives: Medic, Engineer, Medic
  // becomes Medic, Engineer. The search is linear, which suits a list this short.
  std::vector<SpecialistType> unique;
  for (SpecialistType type : _data.Specialists)
    if (std::find(unique.begin(), unique.end(), type) == unique.end()) unique.push_back(type);
  // Equal sizes mean nothing was dropped, so the file is left alone.
  if (unique.size() == _data.Specialists.size()) return;
  _data.Specialists = std::move(unique);
  Services::SaveSpecialistsData(_saveDataService, _data);
}

IAPSpecialistsState::IAPSpecialistsState(di::Container& container)
    : IAPSpecialistsState(container.Resolve<Services::SaveDataService>()) {}

// Rebuilds both maps together so they hold the same keys. If two products name the same
// specialist, the later one wins in both.
void IAPSpecialistsState::Initialize(ProductSpan products) {
  _specialistsBoost.clear();
  _specialistsConfigs.clear();
  for (const auto& product : products) {
    auto specialist = std::dynamic_pointer_cast<const IAPSpecialistsConfig>(product);
    if (!specialist) continue;
    _specialistsBoost[specialist->Specialist] = specialist->BoostValue;
    // Has to come after the boost is stored, since the assignment empties the local pointer. The
    // key is read before that happens, as std::move by itself only casts.
    _specialistsConfigs[specialist->Specialist] = std::move(specialist);
  }
}

bool IAPSpecialistsState::IsPurchased(SpecialistType type) const {
  return std::find(_data.Specialists.begin(), _data.Specialists.end(), type) != _data.Specialists.end();
}

// The ownership check keeps the list free of repeats, the rule the constructor sets up on loading.
bool IAPSpecialistsState::TryAddSpecialist(SpecialistType type) {
  if (IsPurchased(type)) return false;
  _data.Specialists.push_back(type);
  Services::SaveSpecialistsData(_saveDataService, _data);
  return true;
}

// Needs both sources: ownership from the save and a percent from the catalogue. A BoostValue of 50
// gives 0.5 when owned, and 0 while unowned.
float IAPSpecialistsState::GetMultiplierForSpecialist(SpecialistType type) const {
  if (!IsPurchased(type)) return 0.0f;
  const auto it = _specialistsBoost.find(type);
  return it == _specialistsBoost.end() ? 0.0f : static_cast<float>(it->second) / 100.0f;
}

bool IAPSpecialistsState::TryGetSpecialistForBusiness(Companies::BusinessType businessType,
                                                      SpecialistType& specialist) {
  // Indexed by the business kinds' stored numbers, Salon 0 to AutoRepair 16; MovieStudio 17 and
  // any other value have no specialist.
  static constexpr SpecialistType kByBusiness[] = {
      SpecialistType::Logistician,      // Salon
      SpecialistType::Logistician,      // Factory
      SpecialistType::Logistician,      // Store
      SpecialistType::Logistician,      // ClothingBrand
      SpecialistType::BusinessAnalyst,  // HoldingCompany
      SpecialistType::Engineer,         // SpaceCompany
      SpecialistType::Medic,            // Clinic
      SpecialistType::Medic,            // VetClinic
      SpecialistType::Medic,            // PlasticSurgery
      SpecialistType::Logistician,      // GasAndOil
      SpecialistType::Engineer,         // Construction
      SpecialistType::BusinessAnalyst,  // Bank
      SpecialistType::Engineer,         // ITCompany
      SpecialistType::Mechanic,         // Delivery
      SpecialistType::Mechanic,         // Taxi
      SpecialistType::Medic,            // MMA
      SpecialistType::Mechanic,         // AutoRepair
  };
  const int kind = static_cast<int>(businessType);
  // Any int can sit in the enum, so both ends are checked before indexing. The table has 17
  // entries: 13 gives Mechanic, while 17 and -1 are refused.
  if (kind < 0 || kind >= static_cast<int>(std::size(kByBusiness))) {
    // The output is set on this path too, so its value alone can't tell a real match; callers must
    // test the result.
    specialist = SpecialistType::Mechanic;
    return false;
  }
  specialist = kByBusiness[kind];
  return true;
}

// A kind without a specialist and a specialist not owned both give 0.
float IAPSpecialistsState::GetMultiplierForBusiness(Companies::BusinessType businessType) const {
  SpecialistType specialist{};
  return TryGetSpecialistForBusiness(businessType, specialist) ? GetMultiplierForSpecialist(specialist) : 0.0f;
}

bool IAPSpecialistsState::TryGetSpecialistConfigForBusiness(Companies::BusinessType businessType,
                                                            ConfigPtr& config) const {
  // Cleared up front because the && chain can stop before any later call touches config, which
  // would leave the caller's old pointer in place.
  config = nullptr;
  SpecialistType specialist{};
  return TryGetSpecialistForBusiness(businessType, specialist) && TryGetSpecialistConfig(specialist, config);
}

bool IAPSpecialistsState::TryGetSpecialistConfig(SpecialistType type, ConfigPtr& config) const {
  config = nullptr;
  return IsPurchased(type) && TryGetSpecialistOfferConfig(type, config);
}

// The one lookup that ignores ownership; TryGetSpecialistConfig adds the ownership test on top.
// The pointer handed out shares ownership, so it stays valid after a later Initialize.
bool IAPSpecialistsState::TryGetSpecialistOfferConfig(SpecialistType type, ConfigPtr& config) const {
  config = nullptr;
  const auto it = _specialistsConfigs.find(type);
  if (it == _specialistsConfigs.end()) return false;
  config = it->second;
  return true;
}

}  // namespace IAP
