#pragma once
// A crater: its colour drifts towards NewColor (white, fully clear) by a thousandth per 1/60 s, so
// it fades out slowly; once it can no longer be seen it removes itself, so a long match does not
// pile them up.

#include "engine/engine.h"

namespace pg {

class HoleScript : public eng::Behaviour {
 public:
  eng::Color NewColor{255, 255, 255, 0};

  void Start() override;
  void Update() override;

  // Opacity now, 0..1.
  float alpha() const { return a_; }
  // The opacity the crater is drawn with for `alpha`: `alpha` rounded up to a step.
  static float Shown(float alpha);

  static void Register(eng::Module& m);

 private:
  eng::ArtRenderer* art_ = nullptr;
  float r_ = 0, g_ = 0, b_ = 0, a_ = 1;  // the colour, kept in full precision so tiny steps add up
  float since_ = 0;                      // seconds since the last step of the fade
};

}  // namespace pg
