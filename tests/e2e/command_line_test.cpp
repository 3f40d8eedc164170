/*
 * Starts the real game executable with chosen arguments and judges it from outside: by exit code,
 * by printed text and by the PNG it leaves. Each test owns a temporary folder that holds its
 * scripts, configurations and data, so the folder must outlive the runs that read from it. Input
 * files are written and closed before a run starts, because the game is a separate process that
 * sees only what has left the stream's buffer. Unusable arguments are expected to give exit code
 * 2, normal runs 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "e2e/game_binary.h"

namespace {

struct PngSize {
    bool valid = false;
    uint32_t width = 0, height = 0;
};

// Reads the size from the PNG signature and header chunk.
PngSize ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return {};
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Bytes 8 to 11 are the chunk length, so the type is checked at 12; width and height follow at
    // 16 and 20, which is why 24 bytes are enough.
    if (!std::equal(signature, signature + 8, b) || std::string(b + 12, b + 16) != "IHDR")
        return {};
    // PNG numbers are big-endian: the bytes 00 00 02 1c give 2 * 256 + 28 = 540. The cast comes
    // before the shift because a byte of 0x80 or more moved up 24 bits would not fit a signed int.
    auto be = [&](int at) {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
               b[at + 3];
    };
    return {true, be(16), be(20)};
}

using E2E::RunGame;
using E2E::TempDir;

TEST(CommandLineTest, MistakesEndWithAMessageAndExitCodeTwo) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string expected;  // part of the message
    };
    const std::vector<Case> cases = {
        {{"--no-such-option"}, "no-such-option"},
        {{"--frames", "10", "--seconds", "2"}, "excludes"},
        {{"--window", "big"}, "540x960"},
        {{"--window", "00x960"}, "540x960"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--fixed-dt", "nan"}, "--fixed-dt"},
        {{"--ads", "sometimes"}, "ads"},
        {{"--input-script", dir / "missing.jsonl"}, "missing.jsonl"},
        {{"--remote-config", dir / "missing.json"}, "missing.json"},
        {{"--report", dir / "no_folder/report.json"}, "report folder"},
    };
    for (const auto& c : cases) {
        auto run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A remote configuration that cannot be used is reported once: a named one stops the run, the
// cached one leaves the built-in values.
TEST(CommandLineTest, AnUnusableRemoteConfigurationIsReportedOnce) {
    TempDir dir;
    {
        std::ofstream(dir / "broken.json") << "{\"start_money\": ";
        std::filesystem::create_directories(dir / "data");
        // This is valid JSON but not an object, while broken.json above is cut off in the middle,
        // so the two runs meet different kinds of unusable text.
        std::ofstream(dir / "data/remote_config.json") << "[1, 2]";
    }
    auto named = RunGame({"--headless", "--frames", "1", "--data-dir", dir / "named",
                          "--remote-config", dir / "broken.json"});
    EXPECT_EQ(named.exitCode, 2) << named.output;
    EXPECT_EQ(Occurrences(named.output, "broken.json"), 1u) << named.output;

    auto cached = RunGame({"--headless", "--frames", "1", "--data-dir", dir / "data"});
    EXPECT_EQ(cached.exitCode, 0) << cached.output;
    EXPECT_EQ(Occurrences(cached.output, "remote_config.json"), 1u) << cached.output;
}

TEST(CommandLineTest, HeadlessRunWritesAScreenshotOfTheGameScene) {
    TempDir dir;
    auto shot = dir / "out.png";
    auto run = RunGame(
        {"--headless", "--frames", "120", "--screenshot", shot, "--data-dir", dir / "data"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    PngSize size = ReadPngSize(shot);
    ASSERT_TRUE(size.valid) << "not a PNG: " << shot;
    EXPECT_EQ(size.width, 540u);
    EXPECT_EQ(size.height, 960u);
}

TEST(CommandLineTest, AnInputScriptDragsTheStartingGroupAndTheRunEndsCleanly) {
    TempDir dir;
    {
        // Sweep along the floor to pick the group up wherever it landed, then carry it up-left.
        std::ofstream script(dir / "drag.jsonl");
        script << R"({"t":2.0,"phase":"down","x":-3.5,"y":0.6,"space":"world"})"
               << "\n";
        for (int i = 1; i <= 30; ++i)
            script << R"({"t":)" << 2.0 + i * 0.033 << R"(,"phase":"move","x":)"
                   << -3.5 + 7.0 * i / 30 << R"(,"y":0.6,"space":"world"})"
                   << "\n";
        // Starts where the sweep ended, at x 3.5 and y 0.6; at i = 30 it reaches x -2.5 and y 6.6,
        // the spot where the finger is lifted, so the release does not move the group again.
        for (int i = 1; i <= 30; ++i)
            script << R"({"t":)" << 3.0 + i * 0.033 << R"(,"phase":"move","x":)"
                   << 3.5 - 6.0 * i / 30 << R"(,"y":)" << 0.6 + 6.0 * i / 30
                   << R"(,"space":"world"})"
                   << "\n";
        script << R"({"t":4.5,"phase":"up","x":-2.5,"y":6.6,"space":"world"})"
               << "\n";
    }
    auto run =
        RunGame({"--headless", "--seed", "1", "--frames", "300", "--input-script",
                 dir / "drag.jsonl", "--data-dir", dir / "data", "--screenshot", dir / "drag.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(ReadPngSize(dir / "drag.png").valid);
    EXPECT_EQ(run.output.find("skipped"), std::string::npos) << run.output;
}

}  // namespace
