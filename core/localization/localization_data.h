#pragma once
// The saved language choice ("LocalizationData", plain-record writer).
#include "platform/json/record.h"

namespace SaveWrappers {

struct LocalizationData {
  int LanguageID = 0;  // the id of LocalizationHelper, as picked in the language menu
};
SERIAL_RECORD(LocalizationData, LanguageID)

}  // namespace SaveWrappers
