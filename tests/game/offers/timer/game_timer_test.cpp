/*
 * Checks the play-time clock from its stored record to the events it publishes. The save test
 * loads old, damaged and current records, and the timer tests then turn frame time into whole game
 * and level seconds that are stored, published and matched against scheduled actions. Listeners
 * and scheduled callbacks write to one trace, so their order can be asserted. Boot makes the timer
 * before it starts the levels, and counting begins only with that first level change. Advance
 * gives exact times, Step gives ordinary frames.
 */
#include "game/offers/timer/game_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../offers_fixture.h"
#include "game/offers/timer/game_timer_events.h"

namespace {

using namespace OffersTests;
using Game::Timer::GameTimer;
using Game::Timer::GameTimerEvents;
using Game::Timer::GameTimerSave;
using Game::Timer::GameTimerSaveData;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveSystem;
using Trace = std::vector<std::string>;

// Reads the record through the save system and not from the timer, so a test sees what was really
// stored.
GameTimerSaveData Stored() {
    return SaveSystem::LoadStruct<GameTimerSaveData>(GameTimerSave::SAVE_KEY);
}

using GameTimerSaveTest = OffersFixture;

// Migration cuts the old fractional total to whole seconds and credits all of it to level 0:
// 3599.8 becomes 3599 for the game and for that level. Negative times become 0 and log an error,
// in old and current records alike.
TEST_F(GameTimerSaveTest, OldAndDamagedRecordsAreBroughtUpToDate) {
    struct Case {
        const char* name;
        const char* stored;  // the record's text in the save store
        int seconds;
        std::vector<std::pair<int, int>> levels;
        // Migration leaves -1 here. A record of the current version keeps what it holds, or 0 when
        // the field is absent.
        float totalGameTime;
        bool logsError;
    } cases[] = {
        {"version 0",
         R"({"saveVersion":0,"totalGameTime":3599.8})",
         3599,
         {{0, 3599}},
         -1.f,
         false},
        // Records from before versioning have no version field at all.
        {"version 0, written before the version field",
         R"({"totalGameTime":7265.25})",
         7265,
         {{0, 7265}},
         -1.f,
         false},
        {"version 0, negative",
         R"({"saveVersion":0,"totalGameTime":-5.0})",
         0,
         {{0, 0}},
         -1.f,
         true},
        {"current",
         R"({"saveVersion":1,"totalGameTime":-1,"gameTimeInSeconds":70,
                       "levelTimeInSeconds":{"keys":[0,1],"values":[50,20]}})",
         70,
         {{0, 50}, {1, 20}},
         -1.f,
         false},
        {"current, negative",
         R"({"saveVersion":1,"gameTimeInSeconds":-3,
                                 "levelTimeInSeconds":{"keys":[2],"values":[-9]}})",
         0,
         {{2, 0}},
         0.f,
         true},
        {"nothing stored", nullptr, 0, {}, 0.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly initialised save system. The last case depends on it,
        // since it stores nothing and expects an empty record.
        SaveSystem::Initialize(KelvraCore::Save::SaveConfig::LoadAll(runtime().resources()), {});
        if (c.stored)
            SaveSystem::SaveObject(GameTimerSave::SAVE_KEY,
                                   KelvraCore::Save::SaveSystem::REQUIREMENT_STRUCT, {},
                                   std::string(c.stored));
        // Begins after the record is written, so the only messages it can catch are those from
        // loading and checking it.
        Engine::Log::Capture log;
        GameTimerSave save;
        EXPECT_EQ(save.GameTimeInSeconds(), c.seconds);
        EXPECT_EQ(save.Data().saveVersion, 1);
        EXPECT_EQ(save.Data().totalGameTime, c.totalGameTime);
        std::vector<std::pair<int, int>> levels;
        for (const auto& [level, seconds] : save.Data().levelTimeInSeconds)
            levels.emplace_back(level, seconds);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(!log.Errors().empty(), c.logsError);
        // The case's name decides whether this check runs, so a new migration case must begin with
        // "version 0" to be covered.
        if (std::string(c.name).starts_with("version 0")) {
            EXPECT_EQ(Stored(), save.Data()) << "a migrated record is stored at once";
        }
    }
}

// The timer made before the level system's first level change, as at start-up.
class GameTimerTest : public OffersFixture {
protected:
    GameTimerTest() {
        // These events are static and the closures hold this, so each listener added here needs
        // its removal in the destructor. A leftover one would write into a fixture that is gone.
        GameTimerEvents::OnGameTimeInSeconds.AddListener(onGameSeconds_);
        GameTimerEvents::OnGameTimeInMinutes.AddListener(onGameMinutes_);
        GameTimerEvents::OnLevelTimeInSeconds.AddListener(onLevelSeconds_);
        GameTimerEvents::OnTick.AddListener(onTick_);
    }
    ~GameTimerTest() override {
        GameTimerEvents::OnGameTimeInSeconds.RemoveListener(onGameSeconds_);
        GameTimerEvents::OnGameTimeInMinutes.RemoveListener(onGameMinutes_);
        GameTimerEvents::OnLevelTimeInSeconds.RemoveListener(onLevelSeconds_);
        GameTimerEvents::OnTick.RemoveListener(onTick_);
    }
    GameTimer& Boot() {
        timer = &Spawn<GameTimer>("GameTimer");
        StartLevels();
        return *timer;
    }
    // Makes a callback for the schedulers that adds the given text to the trace. It shares the
    // trace with the listeners, so scheduled actions and events show their relative order.
    KelvraCore::EventSystem::Callback<> Note(const std::string& what) {
        return KelvraCore::EventSystem::Callback<>::Closure(
            [this, what] { trace.push_back(what); });
    }

    GameTimer* timer = nullptr;
    Trace trace;

private:
    template <class... Args>
    using Callback = KelvraCore::EventSystem::Callback<Args...>;
    Callback<int> onGameSeconds_ = Callback<int>::Closure(
        [this](int s) { trace.push_back("game seconds " + std::to_string(s)); });
    Callback<int> onGameMinutes_ = Callback<int>::Closure(
        [this](int m) { trace.push_back("game minutes " + std::to_string(m)); });
    Callback<int> onLevelSeconds_ = Callback<int>::Closure(
        [this](int s) { trace.push_back("level seconds " + std::to_string(s)); });
    Callback<> onTick_ = Callback<>::Closure([this] { trace.push_back("tick"); });
};

TEST_F(GameTimerTest, CountsWholeSecondsOfFrameTimeAndStoresEachOne) {
    Boot();
    // 59 frames are about 0.98 s, so no whole second has passed and nothing may be published.
    Step(59);
    EXPECT_TRUE(trace.empty());
    // Goes to 61 frames and not 60, because sixty added fractions of a second may fall just short
    // of 1.
    Step(2);
    EXPECT_EQ(trace, (Trace{"game seconds 1", "level seconds 1", "tick"}));
    const auto stored = Stored();
    EXPECT_EQ(stored.gameTimeInSeconds, 1);
    EXPECT_EQ(stored.levelTimeInSeconds, (decltype(stored.levelTimeInSeconds){{0, 1}}));
}

TEST_F(GameTimerTest, AFrameSpanningSeveralSecondsPublishesOnceWithTheNewValues) {
    Boot();
    GameTimerEvents::GameSecondsTimedAction.Add(2, Note("game 2 due"));
    GameTimerEvents::GameSecondsTimedAction.Add(3, Note("game 3 due"));
    GameTimerEvents::LevelMinutesTimedAction.Add(1, Note("level minute due"));
    GameTimerEvents::GameMinutesTimedAction.Add(1, Note("game minute due"));

    // The count jumps from 0 to 2. One event carries the 2 and none is raised for second 1, the
    // action set for 2 runs, and the one set for 3 waits.
    timer->Advance(2.5f);
    EXPECT_EQ(trace, (Trace{"game seconds 2", "level seconds 2", "game 2 due", "tick"}));
    trace.clear();
    timer->Advance(58.f);  // 60.5: both minutes turn
    // Minutes and their actions come before seconds and theirs, and the tick closes the update.
    // The action for second 3 runs although the count leapt from 2 to 60, so an action is due once
    // its time is reached or passed.
    EXPECT_EQ(trace, (Trace{"game minutes 1", "game minute due", "level minute due",
                            "game seconds 60", "level seconds 60", "game 3 due", "tick"}));
    EXPECT_EQ(timer->GameTimeInMinutes(), 1);
    EXPECT_EQ(timer->LevelTimeInMinutes(), 1);
}

TEST_F(GameTimerTest, ANewLevelRestartsTheLevelCountersWhileTheGameCountersGoOn) {
    Boot();
    timer->Advance(3.2f);
    trace.clear();

    LevelSystem::SetLevelIndex(1);
    EXPECT_EQ(timer->GameTimeInSeconds(), 3);
    EXPECT_EQ(timer->LevelTimeInSeconds(), 0);
    EXPECT_EQ(timer->LevelTimeInMinutes(), 0);
    EXPECT_TRUE(trace.empty()) << "a level change raises no events";
    const auto stored = Stored();
    // Level 1 has an entry of 0 before a single second is counted in it.
    const auto* entry = stored.levelTimeInSeconds.Find(1);
    ASSERT_NE(entry, nullptr) << "the first visit is stored at once";
    EXPECT_EQ(*entry, 0);

    // The level schedulers were told the new level's time, so level offers wait again.
    GameTimerEvents::LevelSecondsTimedAction.Add(1, Note("level 1 s"));
    GameTimerEvents::GameSecondsTimedAction.Add(2, Note("game 2 s"));  // already reached
    EXPECT_EQ(trace, Trace{"game 2 s"});
    trace.clear();
    // The game time goes from 3.2 s to 5.2 s, and the new level reaches its own second 2, which
    // also passes the action set for 1.
    timer->Advance(2.f);
    EXPECT_EQ(timer->GameTimeInSeconds(), 5);
    EXPECT_EQ(timer->LevelTimeInSeconds(), 2);
    EXPECT_EQ(trace, (Trace{"game seconds 5", "level seconds 2", "level 1 s", "tick"}));

    LevelSystem::SetLevelIndex(0);  // an earlier level resumes its own time
    // Level 0 goes on from the 3 s it had when it was left. The 2 s spent in level 1 count only
    // for that level and the game.
    EXPECT_EQ(timer->LevelTimeInSeconds(), 3);
    EXPECT_EQ(timer->GameTimeInSeconds(), 5);
}

TEST_F(GameTimerTest, CountingStartsFromTheStoredTotalsAndNeverBeforeThem) {
    Boot();
    timer->Advance(4.f);
    Restart();
    timer = &Spawn<GameTimer>("GameTimer");
    // These 2 s are lost and not made up later: after StartLevels the total is still 4, and one
    // more second gives 5.
    timer->Advance(2.f);  // before the level system's first change: nothing is counted
    EXPECT_EQ(Stored().gameTimeInSeconds, 4);
    StartLevels();
    EXPECT_EQ(timer->GameTimeInSeconds(), 4);
    EXPECT_EQ(timer->LevelTimeInSeconds(), 4);
    timer->Advance(1.f);
    EXPECT_EQ(timer->GameTimeInSeconds(), 5);
}

TEST_F(GameTimerTest, ASaveFromBeforeVersioningKeepsItsPlayTime) {
    // The whole record as the first versions wrote it: a fractional total and nothing else.
    SaveSystem::SaveObject(GameTimerSave::SAVE_KEY, SaveSystem::REQUIREMENT_STRUCT, {},
                           std::string(R"({"totalGameTime":3599.6})"));
    // Puts the text through a restart first, so the timer meets it as a record from an earlier
    // session.
    Restart();
    Boot();
    EXPECT_EQ(timer->GameTimeInSeconds(), 3599);
    EXPECT_EQ(timer->LevelTimeInSeconds(), 3599);
    // The fraction was dropped on loading, so the count goes on from 3599 exactly, and one second
    // completes minute 60.
    timer->Advance(1.f);
    EXPECT_EQ(timer->GameTimeInSeconds(), 3600);
    EXPECT_EQ(timer->GameTimeInMinutes(), 60);
    EXPECT_EQ(Stored().saveVersion, 1);
    EXPECT_EQ(Stored().totalGameTime, -1.f);
}

TEST_F(GameTimerTest, ALongPlayedSaveStillCountsEveryFrame) {
    // About a week of play: a single-precision total would lose the frame times here.
    SaveSystem::SaveObject(GameTimerSave::SAVE_KEY, SaveSystem::REQUIREMENT_STRUCT, {},
                           std::string(R"({"saveVersion":1,"gameTimeInSeconds":600000,
                                           "levelTimeInSeconds":{"keys":[0],"values":[10]}})"));
    Boot();
    Step(60 * 10);
    // 600 frames make 10 s. The tolerance of 1 allows for a frame sum that ends just short of a
    // whole second.
    EXPECT_NEAR(timer->GameTimeInSeconds(), 600010, 1);
    EXPECT_NEAR(timer->LevelTimeInSeconds(), 20, 1);
}

}  // namespace
