#pragma once
// What a walker of the bank game tells the bag spawner when it takes a bag (MoneySpawner): the
// walker knows only this face of it.

#include "engine/engine.h"

#include <string>

namespace pg {

class PickupSpawner : public eng::Behaviour {
 public:
  // The bag named after its spawn point `pointName` left the field in a walker's hands.
  virtual void BagTaken(const std::string& pointName) = 0;
};

}  // namespace pg
