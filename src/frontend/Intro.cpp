/*
 * Start launches a coroutine that waits 0.1 seconds, then loads scene 1 if a scene is current.
 */
#include "Intro.h"

namespace pg {
using namespace eng;

namespace {
Routine LoadMenu() {
  co_await Wait(Intro::kWait);
  if (auto* s = SceneManager::Current()) s->LoadScene(1);
}
}  // namespace

void Intro::Start() { StartCoroutine(LoadMenu()); }

void Intro::Register(eng::Module& m) { m.Type<Intro>("Intro"); }

}  // namespace pg
