/*
 * Turns a chicken's arrival at a home into a sound, a spawned chicken, a higher number on the
 * home's look and, with a match controller present, a point.
 */
#include "ChikkenCreator.h"

#include "ChickenGameController.h"

namespace pg {
using namespace eng;

void ChikkenCreator::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
}

void ChikkenCreator::CreateChikken() {
  auto* c = MatchController::Current<ChickenGameController>();
  // Once the result shows, a chicken pushed in by a passing car counts no more.
  if (c && c->IsGameOver) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ChikkenSound);
  GameObject* at = ChikkenTransform ? ChikkenTransform.get() : &gameObject();
  World::Current()->Instantiate(ChikkenPrefab, at->transform.position(), at->transform.rotation());
  ++Delivered;
  if (auto* look = GetComponent<ArtRenderer>()) look->value = float(Delivered);
  // Without a controller the home still plays, spawns and counts; just the match total and score
  // are skipped.
  if (!c) return;
  ++c->ChickenCount;
  // A Count outside the seats, say -1, has still moved the match towards ChickenGoal above, but
  // scores for nobody.
  if (Count >= 0 && Count < kSeats) c->AddScore(Count, 1);
}

void ChikkenCreator::Register(Module& m) {
  m.Type<ChikkenCreator>("ChikkenCreator")
      .Field("ChikkenPrefab", &ChikkenCreator::ChikkenPrefab)
      .Field("ChikkenTransform", &ChikkenCreator::ChikkenTransform)
      .Field("ChikkenSound", &ChikkenCreator::ChikkenSound)
      .Field("Source", &ChikkenCreator::Source)
      .Field("Count", &ChikkenCreator::Count)
      .Op("CreateChikken", &ChikkenCreator::CreateChikken);
}

}  // namespace pg
