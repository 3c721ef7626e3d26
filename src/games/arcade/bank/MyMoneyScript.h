#pragma once
// The bag a walker carries: brought in at a home like a chicken, and lost to a car that touches it
// while it hangs on the walker.

#include "games/arcade/chicken/chicken.h"

namespace pg {

class MyMoneyScript : public MyChikkenScript {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Register(eng::Module& m);
};

}  // namespace pg
