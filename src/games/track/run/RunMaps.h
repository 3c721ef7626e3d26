#pragma once
// The four run maps by number, and their courses read from their own scene files (for the menu's
// thumbnails, which are drawn while no map is loaded).

#include "RunLayout.h"

#include <array>
#include <string_view>

namespace pg {

inline constexpr std::array<std::string_view, 4> kRunMaps{"SampleScene", "RunMap2", "RunMap3", "RunMap4"};

// The course of run map n (1 to 4) as its scene file writes it, read once; null when there is no
// engine, the file cannot be read or it holds no RunCourse.
const RunLayout* MapLayout(int n);

}  // namespace pg
