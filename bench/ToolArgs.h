#pragma once
// Command-line reading shared by the bench tools.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pgbench {

// The value after the option at argv[i], stepping i past it; a missing value ends the tool (status 2).
inline std::string OptionValue(int argc, char** argv, int& i) {
  if (i + 1 >= argc) {
    std::fprintf(stderr, "%s needs a value\n", argv[i]);
    std::exit(2);
  }
  return argv[++i];
}

}  // namespace pgbench
