// The scrolling backdrop: it keeps to the camera, slides by its speed, and its tiles cover the view.
#include "engine/EngineFixture.h"
#include "engine/anim/Camera.h"
#include "engine/anim/ScrollingBackdrop.h"

#include <cmath>

namespace eng::test {
namespace {

TEST(BackdropTiles, TheFirstTileStartsAtOrLeftOfTheViewAndNumbersStayWithThePicture) {
  const float w = 10, half = 9.6f;
  for (float off : {0.0f, 0.5f, 9.99f, 10.0f, 25.0f, -3.0f, -47.5f, 1234.5f}) {
    long n;
    float left;
    ScrollingBackdrop::FirstTile(off, w, half, &n, &left);
    EXPECT_LE(left, -half) << off;
    EXPECT_GT(left + w, -half) << off;
    // Tile n sits where n * w - offset says, so a tile keeps its number while the picture slides.
    EXPECT_NEAR(left, float(n) * w - off, 1e-3f) << off;
  }
}

class BackdropTest : public EngineFixture {};

TEST_F(BackdropTest, SlidesByItsSpeedAndKeepsToTheCamera) {
  GameObject* camObj = world.Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>();
  auto* layer = Spawn<ScrollingBackdrop>("Hills", {0, -2});
  layer->Speed = 3;
  camObj->transform.SetPosition({40, 0, -10});
  StepSeconds(1);
  EXPECT_NEAR(layer->offset, 3, 0.06f);
  EXPECT_FLOAT_EQ(layer->transform().position().x, 40);
  EXPECT_FLOAT_EQ(layer->transform().position().y, -2) << "only x follows the camera";
  layer->Speed = -0.5f;
  StepSeconds(2);
  EXPECT_NEAR(layer->offset, 2, 0.06f) << "a negative speed slides it back";
}

}  // namespace
}  // namespace eng::test
