/*
 * Starts a timer for the box and, when it runs out, puts StarObject in its place, reports the loss
 * to the floor and destroys it. The box must keep the name of its spawn point, as that name is
 * what BoxGone receives.
 */
#include "BoxLifeTime.h"

#include "BoxFloor.h"

namespace pg {
using namespace eng;

void BoxLifeTime::Start() { Invoke("Expire", LifeTime); }

void BoxLifeTime::Expire() {
  // Taken in this very frame: the taker has counted it off already.
  if (gameObject().destroyRequested()) return;
  World& w = *World::Current();
  w.Instantiate(StarObject, transform().position(), transform().rotation());
  // IsNinja alone makes it count as a rocket box, whatever isRocketBox says.
  if (isColorGame || IsNinja)
    if (BoxFloor* floor = BoxFloor::Current()) floor->BoxGone(IsNinja || isRocketBox, gameObject().name);
  w.Destroy(&gameObject());
}

void BoxLifeTime::Register(Module& m) {
  m.Type<BoxLifeTime>("BoxLifeTime")
      .Field("LifeTime", &BoxLifeTime::LifeTime)
      .Field("StarObject", &BoxLifeTime::StarObject)
      .Field("isColorGame", &BoxLifeTime::isColorGame)
      .Field("IsNinja", &BoxLifeTime::IsNinja)
      .Field("isRocketBox", &BoxLifeTime::isRocketBox)
      .Op("Expire", &BoxLifeTime::Expire);
}

}  // namespace pg
