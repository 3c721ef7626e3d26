#pragma once
// One lane's traffic: from the scene start, before and after the match, it sends a car (a template
// drawn from `Cars`) down the lane from its own position and facing, waits a random
// [`MinValue`, `MaxValue`] seconds and then `waveWait`, and repeats. A lane can set one speed for
// all its cars, so none runs into the one ahead, and the street's length, after which they leave.

#include "engine/engine.h"

#include <vector>

namespace pg {

class CarSpawner : public eng::Behaviour {
 public:
  std::vector<eng::Prefab> Car;   // the car templates
  std::vector<eng::Prefab> Cars;  // the ones drawn from; Car when left empty
  float startWait = 0, waveWait = 0;  // seconds
  float MinValue = 1, MaxValue = 2;   // seconds
  float Speed = 0;         // units/s for every car of the lane; 0 keeps each template's own
  float StreetLength = 0;  // units from here to the lane's end, where cars leave; 0 = they never do
  // Seconds of traffic already under way when the scene starts, so the street is never empty.
  float Prefill = 0;

  // State.
  float spawnWait = 0;  // the wait drawn last

  void Start() override;
  static void Register(eng::Module& m);

  // Sends one car down the lane now. Null without templates.
  eng::GameObject* SpawnCar();

 private:
  eng::Routine Traffic();
  float NextGap();
};

}  // namespace pg
