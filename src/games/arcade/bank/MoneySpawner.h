#pragma once
// Money bags on free spawn points, whatever the match does: one when the scene starts, then one
// 0.7 s after the last spawn or pick-up while fewer than four are counted on the field. A bag takes
// its spawn point's name; the point is free again as soon as the bag is picked up.

#include "games/arcade/chicken/chicken.h"

#include <string>
#include <vector>

namespace pg {

class MoneySpawner : public PickupSpawner {
 public:
  // Scene fields.
  std::vector<eng::Ref<eng::GameObject>> SpawnPoints;  // every spawn point, each with its own name
  eng::Prefab MoneyBox;                                 // a bag on the field (tagged "Chikken")

  // State.
  std::vector<eng::Ref<eng::GameObject>> Points;  // the free spawn points
  int SpawnCount = 0;                             // bags counted as on the field
  float SpawnTimer = 0;                           // seconds since the last spawn or pick-up
  std::string PointName, AddName;                 // the point chosen last; the point to hand back

  void Start() override;
  void Update() override;
  void BagTaken(const std::string& pointName) override;

  // Operations.
  // Hands the point named AddName back to Points unless Points holds one of that name already.
  void AddPoint();
  // A bag on a free point, counted; SpawnWaves does the same without counting (nothing when no
  // point is free).
  void FirstSpawn();
  void SpawnWaves();

  static void Register(eng::Module& m);

 private:
  void Spawn();
};

}  // namespace pg
