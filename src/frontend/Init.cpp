/*
 * Shows the notice panel and sets two independent timers on it: "Intro" starts loading after 1
 * second, while the fade runs from second 2 to second 3. Without a panel there is nothing to time,
 * so loading starts at once.
 */
#include "Init.h"

#include "FrontendHost.h"

namespace pg {
using namespace eng;

void Init::Start() {
  FrontendHost::AskShowMode();
  GameObject* panel = UIHelth.get();
  if (!panel) {
    Log::Warn(gameObject().Path(), "Init: no notice panel (UIHelth); loading \"Intro\" at once");
    if (auto* s = SceneManager::Current()) s->LoadSceneAsync("Intro");
    return;
  }
  panel->SetActive(true);
  Transform* bgT = panel->transform.Find("Bg");
  CanvasGroup* bg = bgT ? bgT->gameObject().GetComponent<CanvasGroup>() : nullptr;
  if (!bg) Log::Warn(panel->Path(), "Init: the notice panel has no \"Bg\" child with a CanvasGroup");
  if (bg) bg->alpha = 1;
  // The callbacks run later, so they hold Refs and test them before use. With no CanvasGroup the
  // fade changes nothing, but its end still hides the panel.
  Ref<CanvasGroup> group(bg);
  Ref<GameObject> owner(panel);
  // Both requests live on the panel, so they vanish with it when the next scene replaces this one.
  Tween::Delay(panel, kHold, [group, owner] {
    Tween::Value(
        owner.get(), 1, 0, kFade,
        [group](float v) {
          if (CanvasGroup* g = group.get()) g->alpha = v;
        },
        [owner] {
          if (GameObject* o = owner.get()) o->SetActive(false);
        });
  });
  Tween::Delay(panel, kLoadAfter, [] {
    if (auto* s = SceneManager::Current()) s->LoadSceneAsync("Intro");
  });
}

void Init::Register(eng::Module& m) { m.Type<Init>("Init").Field("UIHelth", &Init::UIHelth); }

}  // namespace pg
