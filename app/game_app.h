#pragma once

#include "app/command_line.h"

namespace App {

// Runs the game with these options and returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace App
