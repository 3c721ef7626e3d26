/*
 * Takes in a bag brought to a seat's home: it plays the sound, raises the pile, hands the new
 * count to the look and adds one point for the seat.
 */
#include "AddMoneyCountScript.h"

#include "BankgameController.h"

namespace pg {
using namespace eng;

void AddMoneyCountScript::Awake() {
  if (!Source) Source = GetComponent<AudioSource>();
}

void AddMoneyCountScript::CreateChikken() {
  // With no bank match running this is null; the bag still sounds and joins the pile, but no score
  // is added.
  auto* c = MatchController::Current<BankgameController>();
  // Once the result shows, a bag pushed in by a passing car counts no more.
  if (c && c->IsGameOver) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(ChikkenSound);
  ++Delivered;
  if (auto* look = GetComponent<ArtRenderer>()) look->value = float(Delivered);
  if (c && Count >= 0 && Count < kSeats) c->AddScore(Count, 1);
}

void AddMoneyCountScript::Register(Module& m) {
  m.Type<AddMoneyCountScript>("AddMoneyCountScript")
      .Field("Count", &AddMoneyCountScript::Count)
      .Field("ChikkenSound", &AddMoneyCountScript::ChikkenSound)
      .Field("Source", &AddMoneyCountScript::Source)
      .Op("CreateChikken", &AddMoneyCountScript::CreateChikken);
}

}  // namespace pg
