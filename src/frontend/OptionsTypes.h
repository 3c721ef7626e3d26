#pragma once
// The sound and vibration options: the persistent OptionsIntro, the Options panel and their icons.

#include "Options.h"
#include "OptionsArt.h"
#include "OptionsIntro.h"

namespace pg {
// Registers OptionsIntro, Options and the option icons (once).
void RegisterOptionsTypes(eng::Module& m);
}  // namespace pg
