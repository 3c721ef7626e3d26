#pragma once
// Warnings of the audio folder, one line each on stderr.

#include <string_view>

namespace eng {

// Writes "warning: audio/<place>: <message>" to stderr. Callable from any thread but the audio
// callback (it may block).
void AudioWarning(std::string_view place, std::string_view message);

}  // namespace eng
