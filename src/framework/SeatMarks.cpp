#include "SeatMarks.h"

#include "MatchController.h"

namespace pg {
using namespace eng;

void SeatMarks::Register(Module& m) { m.Type<SeatMarks>("SeatMarks").Field("Tag", &SeatMarks::Tag); }

void SeatMarks::Collect() {
  // After every Start of the first frame: the controller has activated the seats and a game its
  // own controls by then. Controls a game keeps hidden for a seat stay hidden.
  for (auto* b : World::Current()->FindObjectsOfType<SeatButton>())
    if (b->seat >= 0 && b->seat < 4) controls_[size_t(b->seat)].push_back(&b->gameObject());
  for (auto* j : World::Current()->FindObjectsOfType<SeatJoystick>())
    if (j->seat >= 0 && j->seat < 4) controls_[size_t(j->seat)].push_back(&j->gameObject());
  collected_ = true;
}

void SeatMarks::Show(int seat, bool out) {
  const auto role = MatchController::Current()->RoleOf(seat);
  for (auto& c : controls_[size_t(seat)])
    if (GameObject* o = c.get()) o->SetActive(role == MatchController::SeatRole::Person && !out);
  GameObject* tag = Tag[size_t(seat)].get();
  if (!tag) return;
  bool shown = out || role == MatchController::SeatRole::Bot;
  tag->SetActive(shown);
  if (!shown) return;
  if (Transform* t = tag->transform.Find("Bot")) t->gameObject().SetActive(!out);
  if (Transform* t = tag->transform.Find("Out")) t->gameObject().SetActive(out);
}

void SeatMarks::LateUpdate() {
  MatchController* m = MatchController::Current();
  if (!m) return;
  if (!collected_) Collect();
  for (int s = 0; s < 4; ++s) {
    int out = m->IsSeatOut(s) ? 1 : 0;
    if (out != shown_[size_t(s)]) {
      shown_[size_t(s)] = out;
      Show(s, out == 1);
    }
  }
}

}  // namespace pg
