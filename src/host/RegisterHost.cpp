/*
 * Registers the bridge and ads behaviours with the given module.
 */
#include "host.h"

namespace pg {

void RegisterHostModule(eng::Module& m) {
  SDKManager::Register(m);
  AdsControl::Register(m);
}

}  // namespace pg
