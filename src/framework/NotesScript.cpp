/*
 * Launches a note once, at start.
 */
#include "NotesScript.h"

namespace pg {
using namespace eng;

void NotesScript::Start() {
  // Turn first: the impulse follows the rotated right axis, within 50 degrees either side.
  transform().SetRotation(Quat::AboutZ(Random::Range(-50.0f, 50.0f)));
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(transform().right().xy() * speed, ForceMode2D::Impulse);
}

void NotesScript::Register(Module& m) { m.Type<NotesScript>("NotesScript").Field("speed", &NotesScript::speed); }

}  // namespace pg
