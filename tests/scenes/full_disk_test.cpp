// A full or read-only data folder does not stop the game: every failed write is logged (not every
// frame), the last good save stays on disk, and the first write after space returns holds
// everything played meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/save/save_constants.h"
#include "game/offers/timer/game_timer.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("jm-full-disk-" + std::to_string(std::random_device{}()));
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

using Engine::Storage::WriteFailure;

struct FailingWhileAlive {
    explicit FailingWhileAlive(WriteFailure failure) {
        Engine::Storage::SimulateWriteFailure(failure);
    }
    ~FailingWhileAlive() { Engine::Storage::SimulateWriteFailure(WriteFailure::None); }
};

constexpr int kSecond = 60;

class FullDiskTest : public testing::TestWithParam<WriteFailure> {};

TEST_P(FullDiskTest, TheGamePlaysOnAFullDiskAndSavesOnceSpaceReturns) {
    const WriteFailure failure = GetParam();
    const char* reason =
        failure == WriteFailure::FullDisk ? "No space left on device" : "Read-only file system";
    TempDir dir;
    HeadlessGame game(1, "{}", dir.path);
    ASSERT_TRUE(game.StartLevel());
    game.Step(5 * kSecond);
    const std::string saveFile = (dir.path / KelvraCore::Save::SaveConstants::FILE_NAME).string();
    const auto before = Engine::Storage::ReadFile(saveFile);
    ASSERT_TRUE(before) << "the periodic write has put the save on disk";
    auto* timer = Game::Timer::GameTimer::Instance();
    ASSERT_NE(timer, nullptr);
    const int playedBefore = timer->GameTimeInSeconds();

    {
        FailingWhileAlive failing(failure);
        Engine::Log::Capture log;
        game.Step(30 * kSecond);
        game.runtime().NotifyPause(true);  // a trigger on the full disk fails the same way
        game.runtime().NotifyPause(false);
        game.Step(kSecond);
        EXPECT_GE(timer->GameTimeInSeconds(), playedBefore + 30) << "the game went on";
        const auto errors = log.Errors();
        EXPECT_GE(errors.size(), 1u);
        EXPECT_LE(errors.size(), 12u) << "a failed write is retried every few seconds, not every "
                                         "frame";
        for (const auto& error : errors) EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(Engine::Storage::ReadFile(saveFile), before);
        for (const auto& entry : fs::directory_iterator(dir.path))
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
                << entry.path();
    }

    const int played = timer->GameTimeInSeconds();
    game.Step(12 * kSecond);
    const auto after = Engine::Storage::ReadFile(saveFile);
    ASSERT_TRUE(after);
    EXPECT_NE(*after, *before);
    // The play time on disk is the one played on the full disk, not the one from before it.
    const std::string counter = "gameTimeInSeconds\\\":";
    const auto at = after->find(counter);
    ASSERT_NE(at, std::string::npos) << *after;
    EXPECT_GE(std::stoi(after->substr(at + counter.size())), played);
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, FullDiskTest,
                         testing::Values(WriteFailure::FullDisk, WriteFailure::ReadOnly),
                         [](const testing::TestParamInfo<WriteFailure>& info) {
                             return info.param == WriteFailure::FullDisk ? "FullDisk" : "ReadOnly";
                         });

}  // namespace
