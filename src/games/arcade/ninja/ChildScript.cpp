#include "ChildScript.h"

#include "NinjaGameController.h"
#include "NinjaScript.h"

#include <algorithm>

namespace pg {
using namespace eng;

void ChildScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& box = other.gameObject();
  // Two fighters may reach one box in the same step: the first takes it.
  if (!box.CompareTag("Box") || box.destroyRequested()) return;
  if (auto* m = MatchController::Current<NinjaGameController>()) {
    m->RocketBoxCount = std::max(0, m->RocketBoxCount - 1);
    m->AddNewName = box.name;
    m->AddPoint();
  }
  World& w = *World::Current();
  if (GameObject* stars = w.Instantiate(RocketPrefabPrefab, transform().position(), Quat{})) {
    // The stars are the grabber's: they fly through its own body and hurt the others.
    if (auto* owner = gameObject().GetComponentInParent<NinjaScript>()) {
      int layer = Layers::NameToLayer(owner->MyTag);
      for (GameObject* star : stars->transform.children()) {
        star->tag = owner->MyTag + "Weapon";
        if (layer >= 0) star->layer = layer;
      }
    }
  }
  w.Instantiate(SparkPrefab, box.transform.position(), box.transform.rotation());
  w.Destroy(&box);
}

void ChildScript::Register(Module& m) {
  m.Type<ChildScript>("ChildScript")
      .Field("RocketPrefabPrefab", &ChildScript::RocketPrefabPrefab)
      .Field("SparkPrefab", &ChildScript::SparkPrefab);
}

}  // namespace pg
