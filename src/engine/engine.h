#pragma once
// Everything the layers above the engine use.

#include "AudioSource.h"
#include "ClipRef.h"
#include "Engine.h"
#include "Module.h"
#include "PlayerPrefs.h"
