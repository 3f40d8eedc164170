/*
 * Parses the arguments, then either prints the parser's message and returns its exit code or runs
 * the game.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    App::ParseResult parsed = App::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return App::RunGame(*parsed.options);
}
