/*
 * Maps a seat name to its index by comparing it with each entry of kSeatNames, folding only ASCII
 * letters so that the result does not depend on the locale.
 */
#include "InputTypes.h"

namespace eng {

std::optional<int> SeatFromName(std::string_view name) {
  for (int s = 0; s < kSeatCount; ++s) {
    std::string_view n = kSeatNames[s];
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < n.size() && same; ++i) {
      char a = n[i], b = name[i];
      if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
      same = a == b;
    }
    if (same) return s;
  }
  return std::nullopt;
}

}  // namespace eng
