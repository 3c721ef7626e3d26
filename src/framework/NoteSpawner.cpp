/*
 * Drops notes at a steady pace while the object updates.
 */
#include "NoteSpawner.h"

namespace pg {
using namespace eng;

void NoteSpawner::Update() {
  timer_ += Time::deltaTime;
  if (timer_ < 0.35f) return;
  // Cleared before the null check, so a missing spawn point or note skips this turn.
  timer_ = 0;
  GameObject* at = SpawnTransform.get();
  if (!at || !Note) return;
  World::Current()->Instantiate(Note, at->transform.position(), at->transform.rotation());
}

void NoteSpawner::Register(Module& m) {
  m.Type<NoteSpawner>("NoteSpawner")
      .Field("Note", &NoteSpawner::Note)
      .Field("SpawnTransform", &NoteSpawner::SpawnTransform);
}

}  // namespace pg
