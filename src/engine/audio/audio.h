#pragma once
// Sound for the engine: synthesised clips by name, a pitch-capable mixer, SDL and null backends.
// Games use AudioSystem; the other types are what it is built from.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipes.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/Mixer.h"
