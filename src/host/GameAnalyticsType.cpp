/*
 * Turns an event number into the name that ADHelper sends to the host, as the key for level events
 * and as the value for the A events. Changing a string here therefore changes what is reported.
 */
#include "GameAnalyticsType.h"

#include <array>
#include <string_view>

namespace pg {

std::string GameAnalyticsTypeName(GameAnalyticsType type) {
  // Entries follow the enum's numbers without gaps, since the lookup is by position; a new event
  // goes at the same place in both lists.
  static constexpr std::array<std::string_view, 17> kNames{"level_start_count",
                                                           "level_pass_count",
                                                           "level_over_count",
                                                           "level_revive1_count",
                                                           "level_revive2_count",
                                                           "A01",
                                                           "A02",
                                                           "A03",
                                                           "A04",
                                                           "A05",
                                                           "A06",
                                                           "A07",
                                                           "A08",
                                                           "A09",
                                                           "A10",
                                                           "A11",
                                                           "A12"};
  int n = static_cast<int>(type);
  // An enum class can hold numbers with no enumerator: 0 gives "0" and 18 gives "18".
  if (n < 1 || n > int(kNames.size())) return std::to_string(n);
  // Numbers start at 1, so level_over_count (3) reads entry 2.
  return std::string(kNames[size_t(n - 1)]);
}

}  // namespace pg
