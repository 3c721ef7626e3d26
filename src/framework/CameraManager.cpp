/*
 * Derives the main camera's orthographic size from the screen's aspect.
 */
#include "CameraManager.h"

namespace pg {
using namespace eng;

void CameraManager::Apply() {
  Camera* cam = Camera::main();
  if (!cam || Screen::width <= 0 || Screen::height <= 0) return;
  float aspect = float(Screen::width) / float(Screen::height);
  // Half the visible height: 1920 at 16:9 gives 1080 / 200 = 5.4 units.
  cam->orthographicSize = horizontalResolution / aspect / 200.0f;
}

void CameraManager::Register(Module& m) {
  m.Type<CameraManager>("CameraManager").Field("horizontalResolution", &CameraManager::horizontalResolution);
}

}  // namespace pg
