#pragma once
// A run map's course: builds the floor, ceiling and standing pieces of its layout as tagged
// colliders (children of this object), with deadly catch zones below the floor and above the
// ceiling for runners that fall through a gap, and draws the part the camera sees.

#include "RunLayout.h"

namespace pg {

class RunCourse : public eng::Renderer2D, public RunLayout {
 public:
  void Awake() override;
  void Draw(eng::DrawContext& ctx) override;

  static void Register(eng::Module& m);

 private:
  struct Piece {
    eng::Vec2 centre, size;
    int kind;  // 0 floor, 1 ceiling, 2 wall, 3 spikes, 4 zapper, 5 bump
    int seed;
  };
  void Build(const Piece& p, const char* name, const char* tag, const char* layer);
  std::vector<Piece> pieces_;
};

}  // namespace pg
