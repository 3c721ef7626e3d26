/*
 * Disables a button when the scene catalogue holds none of the named scenes. The decision is made
 * once, in Awake, and is not revisited here.
 */
#include "SceneGate.h"

namespace pg {
using namespace eng;

namespace {
void Dim(GameObject& o) {
  for (Text* t : o.GetComponents<Text>()) t->opacity = 0.55f;
  for (GameObject* c : o.transform.children()) Dim(*c);
}
}  // namespace

bool SceneGate::Available() const {
  SceneManager* s = SceneManager::Current();
  if (!s) return false;
  // An empty list gates nothing, yet without a running SceneManager even that case has already
  // returned false.
  if (Scenes.empty()) return true;
  for (const std::string& n : Scenes)
    if (s->IndexOf(n) >= 0) return true;
  return false;
}

void SceneGate::Awake() {
  auto* b = GetComponent<Button>();
  if (!b) {
    Log::Warn(gameObject().Path(), "SceneGate: no Button on this object");
    return;
  }
  if (Available()) return;
  b->interactable = false;
  // Dimming starts at the children, so a Text on the button's own object keeps its opacity.
  for (GameObject* c : transform().children()) Dim(*c);
}

void SceneGate::Register(eng::Module& m) { m.Type<SceneGate>("SceneGate").Field("Scenes", &SceneGate::Scenes); }

}  // namespace pg
