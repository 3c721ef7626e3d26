#pragma once
// A weapon: clashing with another seat's weapon plays the owner's whoosh, sparks and knocks the
// other weapon away.

#include "engine/engine.h"

#include <string>

namespace pg {

class NinjaScript;

class WooshScript : public eng::Behaviour {
 public:
  std::string MyTag;  // the weapon's own tag (default: the owner's team tag and "Weapon")
  eng::Prefab StarPrefab;
  float force = 300;

  void Awake() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;

  static void Register(eng::Module& m);

 private:
  NinjaScript* owner_ = nullptr;
};

}  // namespace pg
