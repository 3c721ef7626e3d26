#pragma once
// Virtual SDL gamepads for tests: attached, found again by instance id, and detached.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pgtest {

class VirtualPads {
 public:
  // Attaches a pad with every gamepad axis and button and returns its instance id.
  SDL_JoystickID Attach(const char* name = nullptr) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    ids_.push_back(id);
    return id;
  }
  // Device indices shift as pads come and go, so a pad is found by its instance id.
  void Detach(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    std::erase(ids_, id);
  }
  void DetachAll() {
    for (SDL_JoystickID id : std::vector<SDL_JoystickID>(ids_)) Detach(id);
  }

 private:
  std::vector<SDL_JoystickID> ids_;
};

}  // namespace pgtest
