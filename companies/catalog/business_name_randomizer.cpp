/*
 * Draws business names from localized lists and avoids handing out the same name twice running for
 * a kind. GetRandomName gets the list through NamesOf, which loads it on first use, and records
 * each draw in a second map that steers the next one. Both maps are static, shared by all callers,
 * and emptied together by ClearCache.
 */
#include "companies/catalog/business_name_randomizer.h"

#include <iterator>

#include "platform/base/strformat.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"

std::map<Companies::BusinessType, std::vector<std::string>> BusinessNameRandomizer::_cachedNames;
std::map<Companies::BusinessType, std::string> BusinessNameRandomizer::_lastGeneratedNames;

std::string_view BusinessNameRandomizer::KindKey(Companies::BusinessType type) {
  // The enumeration value is the index, so the order matters: 0 gives "Salon", 17 gives
  // "MovieStudio", and -1 or 18 gives "Default".
  static constexpr std::string_view kKeys[] = {
      "Salon",     "Factory",   "Store",          "ClothingBrand", "HoldingCompany", "SpaceCompany",
      "Clinic",    "VetClinic", "PlasticSurgery", "GasAndOil",     "Construction",   "Bank",
      "ITCompany", "Delivery",  "Taxi",           "MMA",           "AutoRepair",     "MovieStudio"};
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(std::size(kKeys))) return "Default";
  return kKeys[index];
}

const std::vector<std::string>& BusinessNameRandomizer::NamesOf(Companies::BusinessType type) {
  // Subscribed once and never removed; the listener captures nothing, so it depends on no object's
  // lifetime.
  static bool subscribed = false;
  if (!subscribed) {
    loc::Localization::Current().LanguageChanged().Add([] { ClearCache(); });
    subscribed = true;
  }
  // An empty list is kept too, so a kind without names is not looked up again until the cache is
  // cleared.
  if (const auto it = _cachedNames.find(type); it != _cachedNames.end()) return it->second;

  std::vector<std::string> names;
  const std::string_view kind = KindKey(type);
  for (int i = 0; i <= MAX_NAMES_PER_BUSINESS; ++i) {
    const std::string key = base::StrFormat("Businesses.RandomNames.{0}.{1}", kind, i);
    std::string name = loc::GetText(key);
    // A text equal to its key counts as not found. With entries at 1, 2 and 4, index 0 is skipped,
    // 1 and 2 are kept, and the gap at 3 ends the list.
    if (name.empty() || name == key) {
      // The list may start after index 0, but a gap after the first name ends it.
      if (!names.empty()) break;
      continue;
    }
    names.push_back(std::move(name));
  }
  // The reference survives later insertions into the map but not ClearCache.
  return _cachedNames.emplace(type, std::move(names)).first->second;
}

std::string BusinessNameRandomizer::GetRandomName(Companies::BusinessType type) {
  const std::vector<std::string>& names = NamesOf(type);
  if (names.empty()) return std::string(KindKey(type)) + " Company";

  // One draw among the names that differ from the last one, so a list of equal names cannot
  // keep the draw going; only when there is no other name does the last one come back.
  const auto last = _lastGeneratedNames.find(type);
  // With the names A, B and C and B drawn last, the candidates are A and C.
  std::vector<const std::string*> candidates;
  for (const std::string& name : names)
    if (last == _lastGeneratedNames.end() || name != last->second) candidates.push_back(&name);
  const std::string& drawn =
      candidates.empty()
          ? names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]
          : *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  _lastGeneratedNames[type] = drawn;
  return drawn;
}

void BusinessNameRandomizer::ClearCache() {
  _cachedNames.clear();
  _lastGeneratedNames.clear();
}
