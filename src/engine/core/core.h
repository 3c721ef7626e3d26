#pragma once
// The object layer: objects, transforms, behaviours, the world and its frame phases, delayed calls,
// routines, the type registry, random draws, time and log.

#include "Behaviour.h"
#include "GameObject.h"
#include "Handle.h"
#include "Layers.h"
#include "Log.h"
#include "Random.h"
#include "Routine.h"
#include "Screen.h"
#include "Time.h"
#include "Transform.h"
#include "TypeRegistry.h"
#include "Vec.h"
#include "World.h"
