#pragma once
// The rate prompt's launch counter: each start of its scene moves "RateCount" from 0 to 1 and from
// 1 to 2 (the prompt is due at 2); 2 stays 2, and 3 (rated or declined) never moves again.

#include "engine/engine.h"

namespace pg {

class CheckRate : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  int RateCount = 0;  // copy of the key, read at creation

  void Awake() override;
  void Start() override;
};

}  // namespace pg
