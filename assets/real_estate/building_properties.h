#pragma once
// The panel that shows one owned rental building with its improvements.
#include "platform/engine/object.h"

namespace Items {

class BuildingProperties : public engine::Behaviour {};

}  // namespace Items
