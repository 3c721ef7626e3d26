#pragma once
// Runs the program for parsed options: data check, window play or a headless run with its summary.

#include "CommandLine.h"

// Returns the process exit status: 0 fine, 1 a start-up failure, 2 bad input or bad data.
int Run(const CommandLine& cmd, const char* argv0);
