/*
 * Destroys the object that owns the entering collider, with no filter on what it is.
 */
#include "DestroyObjectOnTrigger.h"

namespace pg {
using namespace eng;

void DestroyObjectOnTrigger::OnTriggerEnter2D(Collider2D& other) { World::Current()->Destroy(&other.gameObject()); }

void DestroyObjectOnTrigger::Register(Module& m) { m.Type<DestroyObjectOnTrigger>("DestroyObjectOnTrigger"); }

}  // namespace pg
