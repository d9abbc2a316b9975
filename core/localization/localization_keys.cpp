/*
 * Picks a key constant from an id; the default branches also take negative and unknown ids, so the
 * result is a valid key and never null.
 */
#include "core/localization/localization_keys.h"

namespace Game::Localization {

const char* LocalizationKeys::Businesses::RepairSpecializtions::GetLocalization(int id) {
  switch (id) {
    case 2: return Premium;
    case 1: return Luxury;
    default: return Ordinary;
  }
}

const char* LocalizationKeys::Businesses::Mma::GetLocalization(int id) {
  switch (id) {
    case 1: return Difficulty2;
    case 2: return Difficulty3;
    case 3: return Difficulty4;
    default: return Difficulty1;
  }
}

}  // namespace Game::Localization
