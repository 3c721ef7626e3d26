/*
 * Copies the main camera's x plus Offset to the object and keeps its y and z; without a camera it
 * stays put.
 */
#include "RunViewEdge.h"

namespace pg {
using namespace eng;

void RunViewEdge::Follow() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 p = transform().position();
  p.x = cam->transform().position().x + Offset;
  transform().SetPosition(p);
}

void RunViewEdge::Register(Module& m) { m.Type<RunViewEdge>("RunViewEdge").Field("Offset", &RunViewEdge::Offset); }

}  // namespace pg
