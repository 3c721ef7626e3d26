/*
 * Activates one randomly picked image at start; if that slot is empty, nothing is activated.
 */
#include "RandomImage.h"

namespace pg {
using namespace eng;

void RandomImage::Start() {
  int pick = Random::Range(0, 2);
  if (GameObject* o = Image[size_t(pick)].get()) o->SetActive(true);
}

void RandomImage::Register(Module& m) { m.Type<RandomImage>("RandomImage").Field("Image", &RandomImage::Image); }

}  // namespace pg
