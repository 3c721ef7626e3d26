/*
 * Registers the UI behaviours with the type registry, tying each type and field name to a C++ type
 * and a member pointer. The strings are separate from the C++ names, so renaming a member leaves
 * its registered name unchanged.
 */
#include "UISystem.h"

namespace eng {

void RegisterUITypes() {
  auto& r = TypeRegistry::Get();
  r.Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
  r.Register<UIRect>("UIRect")
      .Field("anchor", &UIRect::anchor)
      .Field("size", &UIRect::size)
      .Field("fill", &UIRect::fill)
      .Field("fillMargin", &UIRect::fillMargin);
  r.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable);
  // On an object that also has a Button, Button::LateUpdate overwrites variant, so a value set
  // here lasts only on other images. opacity and visible are inherited, so their member pointers
  // belong to a base class, which Field has to accept.
  r.Register<Image>("Image")
      .Field("art", &Image::art)
      .Field("tint", &Image::tint)
      .Field("variant", &Image::variant)
      .Field("value", &Image::value)
      .Field("size", &Image::size)
      .Field("opacity", &Image::opacity)
      .Field("visible", &Image::visible);
  r.Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outline", &Text::outline)
      .Field("align", &Text::align)
      .Field("bold", &Text::bold)
      .Field("maxWidth", &Text::maxWidth)
      .Field("opacity", &Text::opacity)
      .Field("sortingOrder", &Text::sortingOrder);
  // pressed and focused are not registered: they are momentary state that LateUpdate reads, not
  // settings.
  r.Register<Button>("Button")
      .Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("isBack", &Button::isBack)
      .Field("pauseKey", &Button::pauseKey)
      .Field("focusable", &Button::focusable)
      .Field("defaultFocus", &Button::defaultFocus);
  r.Register<SeatButton>("SeatButton")
      .Field("seat", &SeatButton::seat)
      .Field("target", &SeatButton::target)
      .Field("downOp", &SeatButton::downOp)
      .Field("upOp", &SeatButton::upOp)
      .Field("radius", &SeatButton::radius);
  r.Register<SeatJoystick>("SeatJoystick").Field("seat", &SeatJoystick::seat).Field("radius", &SeatJoystick::radius);
}

}  // namespace eng
