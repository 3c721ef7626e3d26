/*
 * Exposes the tank reveal slot to scenes through RandomLevel's shared field list.
 */
#include "RandomLevelTanks.h"

namespace pg {
void RandomLevelTanks::Register(eng::Module& m) { RandomLevel::Fields(m.Type<RandomLevelTanks>("RandomLevelTanks")); }

}  // namespace pg
