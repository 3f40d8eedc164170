/*
 * Turns the program's arguments into a ParseResult: a filled CommandLine, or none together with an
 * exit code and the text to show. CLI11 reads the options and checks simple ranges and word lists;
 * the code after the parse checks what those cannot and copies the optional values across. The
 * checks run in order and the first failure ends the parse, so one message is reported at a time.
 * Input files are opened as a test, while for output files only the folder is looked at and
 * nothing is created.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>

#include "game/dev/benchmark_scenes.h"

namespace App {
namespace {

constexpr int kUsageError = 2;

// An empty path means the option was not given and passes. As in the other checks here, an empty
// result means no error.
std::string CheckReadable(const std::string& what, const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path);
    if (!in) return "Cannot read the " + what + " file: " + path;
    return {};
}

// The benchmark scenes by name, for the messages: "450, 550, … or 950".
std::string BenchmarkNames() {
    std::string names;
    const auto& scenes = Game::BenchmarkScenes::SCENES;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (i > 0) names += i + 1 == scenes.size() ? " or " : ", ";
        names += std::to_string(scenes[i]);
    }
    return names;
}

// A benchmark scene's number, or an error: the whole text must be one of the scenes.
std::string ReadBenchmark(const std::string& text, std::optional<int>& scene) {
    // At most nine digits keep std::stoi in range, as 999999999 still fits a 32-bit int. The
    // pattern is tested first, so stoi never sees text such as "abc", which would make it throw;
    // "+450" is refused, while "0450" reads as 450.
    static const std::regex number(R"(\d{1,9})");
    if (std::regex_match(text, number) && Game::BenchmarkScenes::IsScene(std::stoi(text))) {
        scene = std::stoi(text);
        return {};
    }
    return "--benchmark needs one of the benchmark scenes " + BenchmarkNames() + ", not \"" + text +
           "\"";
}

std::string CheckFolder(const std::string& what, const std::string& path) {
    if (path.empty()) return {};
    // For "shots/last.png" this is "shots"; for a bare "last.png" it is empty, which means the
    // current folder and needs no check.
    auto dir = std::filesystem::path(path).parent_path();
    // With an error code the query does not throw; a folder that cannot be examined is reported as
    // not existing.
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec))
        return "the " + what + " folder does not exist: " + dir.string();
    return {};
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    CLI::App app{"Jelly Merge: buy jellies, merge equal ones, sell them, grow the play area."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    // These locals hold values until it is known whether their option was given. A value alone
    // cannot tell: --seed 0 is a valid seed, yet 0 is also the starting value here.
    long frames = 0;
    double seconds = 0;
    float fixedDt = 0;
    uint64_t seed = 0;
    std::string window;
    std::string benchmark;
    std::string physics;
    app.add_flag("--headless", cl.headless, "Run without a window or audio device");
    auto* framesOpt = app.add_option("--frames", frames, "Quit after this many frames")
                          ->check(CLI::PositiveNumber);
    auto* secondsOpt = app.add_option("--seconds", seconds, "Quit after this much game time")
                           ->check(CLI::PositiveNumber);
    // Giving both limits is a parse error, so at most one of them is set in the result.
    framesOpt->excludes(secondsOpt);
    auto* fixedOpt =
        app.add_option("--fixed-dt", fixedDt, "Advance every frame by exactly S seconds")
            ->check(CLI::Range(1e-4, 1.0));
    auto* seedOpt = app.add_option("--seed", seed, "Seed of all game randomness");
    app.add_option("--data-dir", cl.dataDir, "Folder of the save file, preferences and logs");
    app.add_option("--remote-config", cl.remoteConfig, "Remote configuration JSON file");
    app.add_option("--analytics-log", cl.analyticsLog, "Where analytics calls are appended");
    app.add_option("--input-script", cl.inputScript, "Pointer actions as JSON lines");
    app.add_flag("--autoplay", cl.autoplay, "Let the built-in player play");
    app.add_option("--screenshot", cl.screenshot, "Write the last frame to this PNG file");
    app.add_option("--window", window, "Window size WxH (default 540x960)");
    app.add_option("--ads", cl.ads, "Rewarded video outcome")
        ->check(CLI::IsMember({"finish", "skip", "fail", "unavailable"}));
    app.add_flag("--offline", cl.offline, "Report no network reachability");
    app.add_option("--physics", physics, "Physics solver: jelly (the game's own) or box2d")
        ->check(CLI::IsMember({"jelly", "box2d"}));
    app.add_option("--font", cl.font, "TrueType font file for all texts");
    app.add_option("--log", cl.log, "Also write the log to this file");
    app.add_option("--report", cl.report, "At exit, write a JSON summary of the run to this file");
    app.add_option("--audio-out", cl.audioOut,
                   "Write the game's mixed sound to this WAV file instead of a sound card");
    app.add_option("--samples", cl.samples,
                   "Write memory, object count and frame time as JSON lines to this file");
    app.add_option("--threads", cl.threads,
                   "Threads for the parallel jobs, this one included (0: every core)")
        ->check(CLI::Range(0, 1024));
    app.add_option("--sample-seconds", cl.sampleSeconds, "Game time between two samples (60)")
        ->check(CLI::Range(1.0, 86400.0));

    auto* benchmarkOpt = app.add_option(
        "--benchmark", benchmark,
        "Start in the developer benchmark scene N (" + BenchmarkNames() + ") in creative mode");

    try {
        // The order of the handlers matters: CLI11's CallForHelp is itself a ParseError, so caught
        // second it would turn --help into a usage error with exit code 2 instead of 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, kUsageError,
                std::string("jellymerge: ") + e.what() + "\nRun with --help for the options."};
    }
    // The range checks let NaN through, as every comparison with it is false.
    for (auto [name, given, number] : {std::tuple{"--seconds", bool(*secondsOpt), seconds},
                                       std::tuple{"--fixed-dt", bool(*fixedOpt), double(fixedDt)}})
        if (given && !std::isfinite(number))
            return {std::nullopt, kUsageError,
                    std::string("jellymerge: ") + name + " needs a number, not " +
                        std::to_string(number)};
    // The word list has already refused other names, so whatever is not "box2d" must be "jelly".
    // Without the option the default of CommandLine stands.
    if (!physics.empty())
        cl.physics =
            physics == "box2d" ? Engine::PhysicsBackend::Box2D : Engine::PhysicsBackend::Jelly;
    // An option converts to true when it appeared on the command line, so fields whose option was
    // left out stay untouched.
    if (*framesOpt) cl.frames = frames;
    if (*secondsOpt) cl.seconds = seconds;
    if (*fixedOpt) cl.fixedDt = fixedDt;
    if (*seedOpt) cl.seed = seed;
    if (!window.empty()) {
        std::smatch m;
        // The whole text must match, so "540x960px" is refused. Five digits at most keep std::stoi
        // in range, but "00x960" fits the pattern, which is why zero is tested separately.
        static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
        if (!std::regex_match(window, m, size) || std::stoi(m[1]) == 0 || std::stoi(m[2]) == 0)
            return {std::nullopt, kUsageError,
                    "jellymerge: --window needs a size like 540x960, not \"" + window + "\""};
        cl.windowWidth = std::stoi(m[1]);
        cl.windowHeight = std::stoi(m[2]);
    }
    // Asks whether the option was given rather than whether its text is empty, so an empty scene
    // name is an error and not a normal start.
    if (*benchmarkOpt)
        if (auto error = ReadBenchmark(benchmark, cl.benchmark); !error.empty())
            return {std::nullopt, kUsageError, "jellymerge: " + error};
    for (auto [what, path] :
         {std::pair{"remote configuration", cl.remoteConfig},
          std::pair{"input script", cl.inputScript}, std::pair{"font", cl.font}})
        if (auto error = CheckReadable(what, path); !error.empty())
            return {std::nullopt, kUsageError, "jellymerge: " + error};
    // Files written at the end of a run are checked now, before the run is spent.
    for (auto [what, path] :
         {std::pair{"screenshot", cl.screenshot}, std::pair{"report", cl.report},
          std::pair{"samples", cl.samples}, std::pair{"sound", cl.audioOut}})
        if (auto error = CheckFolder(what, path); !error.empty())
            return {std::nullopt, kUsageError, "jellymerge: " + error};
    // Reached only when every check has passed, so a result that holds a CommandLine has exit code
    // 0 and no message.
    return {cl, 0, {}};
}

}  // namespace App
