/*
 * Delivers a carried load when it enters a home's trigger, calling the home first, then emptying
 * the walker's hands.
 */
#include "MyChikkenScript.h"

#include "ChikkenPlayer.h"
#include "StreetHome.h"

namespace pg {
using namespace eng;

ChikkenPlayer* MyChikkenScript::Carrier() const { return gameObject().GetComponentInParent<ChikkenPlayer>(); }

void MyChikkenScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& home = other.gameObject();
  if (done_ || !home.CompareTag("Finish")) return;
  // Set before anything else, so a second "Finish" trigger in the same frame cannot deliver the
  // load twice.
  done_ = true;
  if (auto* h = home.GetComponent<StreetHome>()) h->CreateChikken();
  if (auto* w = Carrier()) {
    w->IsHaveChikken = false;
    w->Prefab = {};
  }
  World::Current()->Destroy(&gameObject());
}

void MyChikkenScript::Register(Module& m) { m.Type<MyChikkenScript>("MyChikkenScript"); }

}  // namespace pg
