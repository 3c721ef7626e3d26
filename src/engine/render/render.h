#pragma once
// Drawing: colours, transforms, the draw list, the vector painter, text, render targets and the
// procedural art pieces. Everything here is in namespace eng.

#include "Affine2.h"
#include "ArtRegistry.h"
#include "ArtUtil.h"
#include "Color.h"
#include "DrawList.h"
#include "Painter.h"
#include "RenderTarget.h"
#include "SeatShapes.h"
#include "TextCache.h"
#include "TextItem.h"
#include "Triangulate.h"
#include "UiArt.h"
