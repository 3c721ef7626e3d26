#pragma once
// What is seen and how it moves: camera, renderers, art, clip animation, particles, tweens, lines, meshes,
// scrolling backdrop layers.

#include "Animator.h"
#include "ArtRenderer.h"
#include "Camera.h"
#include "ColorCodec.h"
#include "LineRenderer.h"
#include "ParticleSystem.h"
#include "Renderer2D.h"
#include "ScrollingBackdrop.h"
#include "Tween.h"

namespace eng {
// Registers the types of this folder with the type registry.
void RegisterAnimTypes();
}  // namespace eng
