#pragma once
// The color dash pieces, registered as "ColorDash.<name>".

#include "engine/engine.h"

#include <functional>

namespace pg::art {
void RegisterColorDashArt(eng::Module& m);
// The walker seen from above, facing +y, in `a.size` (its seat colour in `a.tint`; walk and stand
// by clip, variant 1 stunned). Other games' stickmen draw with it.
void ColorWalker(eng::Painter& p, const eng::ArtParams& a);
// A "+N" (or "-N") pop-up rising and fading over the clip's first second.
void ScorePopup(eng::Painter& p, const eng::ArtParams& a);
// A seat's score badge in its colour (`a.tint`), `a.size` in canvas units, with an icon drawn
// by `icon` at its left end (centre, badge height, seat colour).
using BadgeIcon = std::function<void(eng::Painter&, eng::Vec2, float, eng::Color)>;
void ScoreBadge(eng::Painter& p, const eng::ArtParams& a, const BadgeIcon& icon);
// Stars circling over a stunned head.
void DizzyStars(eng::Painter& p, const eng::ArtParams& a);
}  // namespace pg::art
