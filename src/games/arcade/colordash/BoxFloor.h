#pragma once
// The spawn points of a floor that boxes appear on, shared by the games whose boxes a player
// grabs or that expire (BoxLifeTime): each point holds at most one box, and a box that leaves the
// floor hands its point back.

#include "engine/engine.h"

#include <string>
#include <vector>

namespace pg {

class BoxFloor {
 public:
  virtual ~BoxFloor() = default;

  // Scene fields.
  std::vector<eng::Ref<eng::GameObject>> SpawnPosition;  // every spawn point
  eng::ClipRef SpawnSound;                               // a box appears

  // State.
  std::vector<eng::Ref<eng::GameObject>> Points;  // free spawn points
  std::string PointName;                          // the point chosen last
  int RocketBoxCount = 0;                         // rocket boxes counted as on the floor

  // Hands the spawn point named `name` back to Points: every spawn point of that name, unless a
  // free point has that name already.
  void HandBack(const std::string& name);
  // A copy of `box` on a random free point, named after it, the point taken and the spawn sound
  // played on `source`; null (nothing spawned) when no point is free.
  eng::GameObject* SpawnOnFreePoint(const eng::Prefab& box, eng::AudioSource* source);
  // A box left the floor (grabbed or expired) from the spawn point `point`.
  virtual void BoxGone(bool rocketBox, const std::string& point) = 0;

  // The floor of the running match, when its controller has one.
  static BoxFloor* Current();
};

}  // namespace pg
