#pragma once
// A mono sound held in memory.

#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  std::string name;            // how scenes and games refer to it
  std::vector<float> samples;  // mono, nominally within [-1, 1]
  int sampleRate = 44100;      // samples per second of `samples`
  bool loop = false;           // made to repeat: its last sample runs smoothly into its first
  // Duration in seconds at pitch 1; 0 for an empty clip or a bad rate.
  float Length() const;
};

}  // namespace eng
