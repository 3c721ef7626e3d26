// partygames: command line in, exit status out.

#include "CommandLine.h"
#include "Runner.h"

#include <cstdio>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cmd = ParseCommandLine(args, error);
  if (!cmd) {
    std::fprintf(stderr, "partygames: %s\n", Printable(error).c_str());
    return 2;
  }
  // Help wins over version when both are given, and either returns before Run, so no assets are
  // looked for and no engine starts.
  if (cmd->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (cmd->version) {
    std::printf("partygames %s\n", PG_VERSION);
    return 0;
  }
  return Run(*cmd, argv[0]);
}
