#pragma once
// The chicken (or bag) a walker carries: in a home's trigger ("Finish") it is brought in there,
// frees the walker's hands and is gone.

#include "engine/engine.h"

namespace pg {

class MyChikkenScript : public eng::Behaviour {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Register(eng::Module& m);

 protected:
  // The walker it hangs on, or null.
  class ChikkenPlayer* Carrier() const;
  bool done_ = false;  // brought in or knocked away already (it stays until the end of the frame)
};

}  // namespace pg
