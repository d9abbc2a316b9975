#pragma once
// Random business names for the purchase screens, from the localized lists
// "Businesses.RandomNames.{Kind}.{i}". The lists are read once per kind and language and kept
// until the language changes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "companies/business_config.h"

class BusinessNameRandomizer {
 public:
  // The highest index looked up in a kind's list.
  static constexpr int MAX_NAMES_PER_BUSINESS = 30;

  // A name of the kind's list other than the last one handed out for the kind, when the list
  // offers one; the kind's key followed by " Company" when the list is empty.
  static std::string GetRandomName(Companies::BusinessType type);
  static void ClearCache();

  // The kind's part of the table keys: its enumeration name ("Salon", "MovieStudio"), "Default"
  // for any other value.
  static std::string_view KindKey(Companies::BusinessType type);

 private:
  static const std::vector<std::string>& NamesOf(Companies::BusinessType type);

  static std::map<Companies::BusinessType, std::vector<std::string>> _cachedNames;
  static std::map<Companies::BusinessType, std::string> _lastGeneratedNames;
};
