/*
 * Gives the type registry a name for seven component types and, for each, a chain of field names
 * paired with member pointers. String and pointer are independent: renaming a member breaks the
 * build here, while editing a string still compiles but changes the name the registry receives.
 * Working state, such as the live particles, is not listed.
 */
#include "anim.h"

namespace eng {

void RegisterAnimTypes() {
  // The reference matters: plain auto would ask for a copy, and the registrations would go into
  // that.
  auto& r = TypeRegistry::Get();
  r.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor);
  r.Register<Animator>("Animator").Field("defaultClip", &Animator::defaultClip).Field("speed", &Animator::speed);
  r.Register<ArtRenderer>("ArtRenderer")
      .Field("art", &ArtRenderer::art)
      .Field("tint", &ArtRenderer::tint)
      .Field("size", &ArtRenderer::size)
      .Field("variant", &ArtRenderer::variant)
      .Field("value", &ArtRenderer::value)
      .Field("text", &ArtRenderer::text)
      .Field("animatorFrom", &ArtRenderer::animatorFrom)
      .Field("sortingLayer", &ArtRenderer::sortingLayer)
      .Field("sortingOrder", &ArtRenderer::sortingOrder)
      .Field("visible", &ArtRenderer::visible)
      .Field("opacity", &ArtRenderer::opacity);
  // `offset` is both a setting and running state: Update adds to it, so a value set beforehand is
  // where the slide begins. With offset 5 and Speed 2 it reaches 8 after 1.5 seconds.
  r.Register<ScrollingBackdrop>("ScrollingBackdrop")
      .Field("art", &ScrollingBackdrop::art)
      .Field("tint", &ScrollingBackdrop::tint)
      .Field("variant", &ScrollingBackdrop::variant)
      .Field("tileSize", &ScrollingBackdrop::tileSize)
      .Field("Speed", &ScrollingBackdrop::Speed)
      .Field("offset", &ScrollingBackdrop::offset)
      .Field("followCamera", &ScrollingBackdrop::followCamera)
      .Field("sortingLayer", &ScrollingBackdrop::sortingLayer)
      .Field("sortingOrder", &ScrollingBackdrop::sortingOrder)
      .Field("visible", &ScrollingBackdrop::visible)
      .Field("opacity", &ScrollingBackdrop::opacity);
  // The sorting fields come from Renderer2D, so &ParticleSystem::sortingLayer has the type int
  // Renderer2D::*, and Field has to accept a pointer to a base member.
  r.Register<ParticleSystem>("ParticleSystem")
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("minSpeed", &ParticleSystem::minSpeed)
      .Field("maxSpeed", &ParticleSystem::maxSpeed)
      .Field("minLifetime", &ParticleSystem::minLifetime)
      .Field("maxLifetime", &ParticleSystem::maxLifetime)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("spreadDegrees", &ParticleSystem::spreadDegrees)
      .Field("directionDegrees", &ParticleSystem::directionDegrees)
      .Field("emitOnStart", &ParticleSystem::emitOnStart)
      .Field("sortingLayer", &ParticleSystem::sortingLayer)
      .Field("sortingOrder", &ParticleSystem::sortingOrder);
  // The scratch copy local_ stays out, since Draw refills it from `points` before drawing.
  r.Register<LineRenderer>("LineRenderer")
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("sortingLayer", &LineRenderer::sortingLayer)
      .Field("sortingOrder", &LineRenderer::sortingOrder);
  // `triangles` holds indices into `vertices`, so the two have to be changed together.
  r.Register<MeshRenderer>("MeshRenderer")
      .Field("vertices", &MeshRenderer::vertices)
      .Field("triangles", &MeshRenderer::triangles)
      .Field("colors", &MeshRenderer::colors)
      .Field("color", &MeshRenderer::color)
      .Field("sortingLayer", &MeshRenderer::sortingLayer)
      .Field("sortingOrder", &MeshRenderer::sortingOrder);
}

}  // namespace eng
