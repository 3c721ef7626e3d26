#pragma once
// Scenes and templates as data: parsing, checking, building, and the scene manager.

#include "AssetLoader.h"
#include "ObjectDesc.h"
#include "SceneManager.h"
