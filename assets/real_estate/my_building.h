#pragma once
// One owned rental building, a row of the owned-property list.
#include "platform/engine/object.h"

namespace Items {

class MyBuilding : public engine::Behaviour {
 public:
  int Id = 0;         // index of its offer in the buildings catalog
  float Income = 0;   // base rent per hour
};

}  // namespace Items
