#pragma once
// Host services: the bridge to the host SDK, its desktop stand-in, the static facade over it, the
// ads pacing and the analytics events.

#include "ADHelper.h"
#include "AdsControl.h"
#include "DesktopHost.h"
#include "GameAnalyticsType.h"
#include "HostBridge.h"
#include "HostServices.h"
#include "SDKManager.h"

namespace pg {
// The host module's entry point: its behaviour types.
void RegisterHostModule(eng::Module& m);
}  // namespace pg
