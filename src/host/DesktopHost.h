#pragma once
// The host off Android: answers every query with the bridge's default, shows no advertisement and
// opens no connection. "vibrateShort" rumbles the connected gamepads. Every call it gets is
// written to the "host" log topic; a method it does not know fails, as a missing host method would.

#include "HostBridge.h"

namespace pg {

class DesktopHost : public HostBridge {
 public:
  HostResult Call(std::string_view method, std::vector<HostArg> args) override;
};

}  // namespace pg
