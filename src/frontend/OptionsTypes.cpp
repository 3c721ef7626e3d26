/*
 * Gathers the option types and their icons into one registration call.
 */
#include "OptionsTypes.h"

namespace pg {

void RegisterOptionsTypes(eng::Module& m) {
  OptionsIntro::Register(m);
  Options::Register(m);
  RegisterOptionsArt(m);
}

}  // namespace pg
