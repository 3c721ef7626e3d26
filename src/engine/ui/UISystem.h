#pragma once
// Lays out the canvases, turns pointers, menu keys and seat states into button clicks and seat
// operations, tells the input layer where the on-screen seat controls are, and draws each frame:
// the world through the main camera, then the canvases.

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Image.h"
#include "SeatControls.h"
#include "Text.h"
#include "UIRect.h"

#include "engine/input/input.h"

#include <string>
#include <vector>

namespace eng {

class UISystem {
 public:
  // After input, before Start: seat operations, clicks, focus, back and pause; sets the touch
  // zones. While game time is paused a seat's press reaches nothing (its release still does).
  // Once the keyboard or a pad moved the focus, a panel that opens shows its focus at once.
  void Update(World& world, InputSystem& input, int widthPx, int heightPx);
  // Clicks the button at a scene path (input scripts); false with a reason when there is none.
  bool ClickPath(World& world, const std::string& path, std::string* error);
  // Fills the draw list for a frame of this size.
  void Draw(World& world, DrawList& list, int widthPx, int heightPx, float time);
  // The main camera's background, or a dark blue without a camera.
  Color ClearColor() const;
  // The focused button, if keyboard or gamepad focus is on one.
  Button* focused() const;
  // Lays the canvases out for a frame of this size (Update and Draw do it first).
  void Layout(World& world, int widthPx, int heightPx);
  // The pixel box (x right, y down) that an object's rectangle covered in the last layout, turned
  // and scaled as drawn; false for an object that was not laid out (inactive, or on no canvas).
  bool PixelBox(const GameObject& o, Vec2& min, Vec2& max) const;

 private:
  struct Placed {
    GameObject* object;
    Affine2 toPixels;  // local units -> frame pixels
    float opacity;
    bool interactable;
    Vec2 size;  // rectangle size, local units
  };
  void LayoutTree(GameObject* o, const Affine2& parent, Vec2 parentSize, float opacity, bool interactable);
  Button* ButtonAt(Vec2 px) const;
  void MoveFocus(NavAction dir);
  bool Focusable(const Button* b) const;
  // Clicks the top-most active button that `pick` accepts; false when there is none.
  template <class Pick>
  bool ClickTopMost(Pick pick);

  std::vector<Placed> canvasItems_;  // in drawing order
  std::vector<Canvas*> canvasOrder_;
  std::vector<std::pair<Placed, Button*>> buttons_;
  std::vector<std::pair<int64_t, Handle>> pressedBy_;  // finger -> button object
  Handle focus_;
  bool keyboardMode_ = false;  // the last menu input came from keys or a pad, not a pointer
  float canvasScale_ = 1;
};

// Registers the types of this folder.
void RegisterUITypes();

}  // namespace eng
