/*
 * Handles car contacts here and passes others to the chicken bag; done_ keeps a second car from
 * costing the bag twice.
 */
#include "MyMoneyScript.h"

namespace pg {
using namespace eng;

void MyMoneyScript::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("car")) {
    MyChikkenScript::OnTriggerEnter2D(other);
    return;
  }
  ChikkenPlayer* w = Carrier();
  if (done_ || !w) return;
  done_ = true;
  w->HitMoney();
  World::Current()->Destroy(&gameObject());
}

void MyMoneyScript::Register(Module& m) { m.Type<MyMoneyScript>("MyMoneyScript"); }

}  // namespace pg
