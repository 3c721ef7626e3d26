#pragma once
// The backend-free simulation: objects, physics, scenes and the frame order.

#include "FrameLoop.h"

#include "engine/core/core.h"
#include "engine/data/data.h"
#include "engine/physics/physics.h"
