#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/physics/physics_settings.h"

namespace App {

// The options of one run of the game.
struct CommandLine {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;  // game time
    std::optional<float> fixedDt;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string remoteConfig;
    std::string analyticsLog;
    std::string inputScript;
    bool autoplay = false;
    std::string screenshot;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string ads = "finish";
    bool offline = false;
    std::string font;
    std::string log;
    std::string report;            // the run's summary, written at exit
    std::string audioOut;          // the mixed sound as a 16-bit WAV file instead of a sound card
    std::string samples;           // a JSON line of memory, objects and frame time every so often
    double sampleSeconds = 60;     // of game time between two samples
    int threads = 0;               // for the parallel jobs; 0: every core
    std::optional<int> benchmark;  // the developer benchmark scene to start in (450 … 950)
    Engine::PhysicsBackend physics = Engine::PhysicsSettings{}.backend;
};

struct ParseResult {
    std::optional<CommandLine> options;  // empty: exit with exitCode after printing message
    int exitCode = 0;
    std::string message;
};

// Reads the command line; unknown options and unreadable files give exit code 2.
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace App
