#pragma once
// Canvas, panels, captions, buttons, the on-screen seat controls and the system that runs them.

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Image.h"
#include "SeatControls.h"
#include "Text.h"
#include "UIRect.h"
#include "UISystem.h"
