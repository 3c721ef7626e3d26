#pragma once
// A bank walker's knock-down: a car hit puts the knocked-down figure where the walker was, takes the
// walker out of play (no moving, sensing or touching) and brings it back there 1.5 s later. It sits
// on an object of its own, so its call survives the walker's absence.

#include "games/arcade/chicken/chicken.h"

namespace pg {

class HitController : public KnockDown {
 public:
  eng::Ref<eng::GameObject> Player;          // the walker
  eng::Ref<eng::GameObject> StickmanPrefab;  // the knocked-down figure, a scene object shown meanwhile
  eng::ClipRef HitSound, CarHitSound;        // knocked down empty-handed; with the bag knocked away
  eng::Ref<eng::AudioSource> Source;         // its own object's source when left empty

  void Awake() override;
  void StickmanHit() override;
  void StickmanHitMoney() override;
  // Operations.
  void PlayerActive();

  // True from a knock-down until the walker is back.
  bool down() const { return down_; }

  static void Register(eng::Module& m);

 private:
  void Down(const eng::ClipRef& sound);
  bool down_ = false;
};

}  // namespace pg
