#pragma once
// The settings store: a persistent map of text keys to an int or a string, on SQLite.

#include "engine/store/SettingsStore.h"
