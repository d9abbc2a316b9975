#pragma once
// The bank kind in the main scene: its screen and the business's row template.
#include <memory>

#include "businesses/services/bank/bank_family.h"

namespace scenes {

struct MainSceneParts;

std::unique_ptr<Companies::BankFamily> BuildBankScreen(MainSceneParts& parts);

}  // namespace scenes
