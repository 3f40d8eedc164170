/*
 * Keeps a sliding window of per-frame progress samples and supplies it as JSON text whenever the
 * crash-point code asks for a description. At the end of a frame the probe records the sample
 * first and then reports the game time, so a stop at that time already finds the current frame in
 * the window. The probe joins the runtime only when a crash point is armed.
 */
#include "app/crash_point_probe.h"

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/leveling/level_system.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "game/offers/timer/game_timer.h"
#include "platform/engine/runtime.h"
#include "platform/storage/crash_points.h"

namespace App {
namespace {

using Json = nlohmann::ordered_json;

// The progress after one frame.
struct Sample {
    double t = 0.0;       // game time of this run
    int playSeconds = 0;  // the play-time counter the save keeps
    int levelIndex = 0;
    double money = 0.0;
    int expansion = -1;  // the play area's expansion step, -1 outside a level
};

Sample Now() {
    Sample s;
    s.t = Engine::Runtime::Current().time().time;
    // Without a timer or an area manager the sample keeps its defaults, 0 and -1.
    if (auto* timer = Game::Timer::GameTimer::Instance())
        s.playSeconds = timer->GameTimeInSeconds();
    s.levelIndex = KelvraCore::Leveling::LevelSystem::LevelIndex();
    s.money = Game::MoneySystem::LevelCurrentMoney();
    if (auto* area = Game::AreaExpandingManager::Instance()) s.expansion = area->CurrentIndex();
    return s;
}

Json ToJson(const Sample& s) {
    return Json{{"t", s.t},
                {"play_s", s.playSeconds},
                {"level_index", s.levelIndex},
                {"money", s.money},
                {"expansion", s.expansion}};
}

class CrashPointProbe : public Engine::System {
public:
    // Longer than the save's delayed write and its interval together.
    static constexpr double KEEP_SECONDS = 8.0;

    CrashPointProbe() {
        // The callback captures this and reads samples_, so the destructor has to replace it.
        Engine::Storage::CrashPoints::SetDescriber([this] {
            Json recent = Json::array();
            for (const Sample& s : samples_) recent.push_back(ToJson(s));
            return Json{{"now", ToJson(Now())}, {"recent", std::move(recent)}}.dump();
        });
    }
    ~CrashPointProbe() override { Engine::Storage::CrashPoints::SetDescriber({}); }

    void EndOfFrame(Engine::Runtime& runtime) override {
        // The newest sample never falls below its own cutoff, so the deque cannot run empty. With
        // samples at 1.0, 2.5 and 10.0 the cutoff is 2.0 and only the first goes.
        samples_.push_back(Now());
        while (samples_.front().t < samples_.back().t - KEEP_SECONDS) samples_.pop_front();
        Engine::Storage::CrashPoints::ReachedGameTime(runtime.time().time);
    }

private:
    std::deque<Sample> samples_;
};

}  // namespace

void InstallCrashPointProbe(Engine::Runtime& runtime) {
    if (Engine::Storage::CrashPoints::Armed())
        runtime.AddSystem(std::make_unique<CrashPointProbe>());
}

}  // namespace App
