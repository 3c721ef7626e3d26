/*
 * Prints one warning line to stderr; the precisions bound both string_views, which need not be
 * null-terminated.
 */
#include "InputWarn.h"

#include <cstdio>

namespace eng {

void InputWarn(std::string_view place, std::string_view message) {
  std::fprintf(stderr, "warning: %.*s: %.*s\n", static_cast<int>(place.size()), place.data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace eng
