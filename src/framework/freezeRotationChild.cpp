/*
 * Stores the world rotation once in Awake and writes it back in each LateUpdate, after the Update
 * calls.
 */
#include "freezeRotationChild.h"

namespace pg {
using namespace eng;

void freezeRotationChild::Awake() { rotation_ = transform().rotation(); }
void freezeRotationChild::LateUpdate() { transform().SetRotation(rotation_); }

void freezeRotationChild::Register(Module& m) { m.Type<freezeRotationChild>("freezeRotationChild"); }

}  // namespace pg
