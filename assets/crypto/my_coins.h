#pragma once
// The player's coin holdings, one per coin held.
#include "platform/engine/object.h"

namespace Items {

class MyCoins : public engine::Behaviour {};

}  // namespace Items
