#pragma once
// Warnings of the input folder: bad data, written to standard error with its place.

#include <string_view>

namespace eng {

void InputWarn(std::string_view place, std::string_view message);

}  // namespace eng
