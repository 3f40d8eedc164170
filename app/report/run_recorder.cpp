#include "app/report/run_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

#include "app/report/process_memory.h"
#include "core/leveling/level_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/metrics/crowd_metrics.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/engine/runtime.h"
#include "platform/render/render_system.h"
#include "platform/services/rewarded_video_service.h"

namespace App::Report {
namespace {

using Game::Events::GameEvents;
using Clock = std::chrono::steady_clock;

// Times the frame step from the first system's early hook to the end of the frame, leaving out
// the picture's hand-off to the display (with vsync, the wait for it). Whatever the host does
// between steps (pacing, events) lies outside. Systems added later run their end-of-frame hooks
// after this one; none does any work there.
class FrameClock : public Engine::System {
public:
    FrameClock(Engine::Runtime& runtime, RunRecorder& recorder)
        : runtime_(runtime), recorder_(recorder) {
        sceneListener_ =
            runtime.AddSceneLoadedListener([this](const Engine::Scene&) { sceneBuilt_ = true; });
    }
    ~FrameClock() override { runtime_.RemoveSceneLoadedListener(sceneListener_); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void EarlyUpdate(Engine::Runtime& runtime) override {
        sceneBuilt_ = false;
        presentAtStart_ = PresentSeconds(runtime);
        start_ = Clock::now();
    }

    void EndOfFrame(Engine::Runtime& runtime) override {
        const double stepped = std::chrono::duration<double>(Clock::now() - start_).count();
        const double presenting = PresentSeconds(runtime) - presentAtStart_;
        recorder_.FrameStepped(runtime, float(std::max(0.0, stepped - presenting) * 1000.0),
                               sceneBuilt_);
    }

private:
    static double PresentSeconds(const Engine::Runtime& runtime) {
        const auto* render = runtime.GetSystem<Engine::RenderSystem>();
        return render ? render->presentSeconds() : 0.0;
    }

    Engine::Runtime& runtime_;
    RunRecorder& recorder_;
    int sceneListener_ = 0;
    bool sceneBuilt_ = false;
    Clock::time_point start_{};
    double presentAtStart_ = 0.0;
};

double GameTime() {
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().time().time : 0.0;
}

// The crowd on the play area, when a game scene with groups is live.
std::optional<Game::CrowdMetrics> MeasureLiveCrowd() {
    const auto* manager = Game::AgentGroupManager::Instance();
    const Game::AgentSettings* settings = Game::AgentSettings::Get();
    if (!manager || !settings || manager->Groups().empty()) return std::nullopt;
    const std::vector<Game::CrowdJelly> jellies = Game::CrowdOf(*manager);
    return Game::MeasureCrowd(jellies, settings->colliderSize);
}

int LiveJellies() {
    const auto* manager = Game::AgentGroupManager::Instance();
    return manager ? manager->AgentCount() : 0;
}

}  // namespace

RunRecorder::RunRecorder(SampleOptions samples) : sampleOptions_(std::move(samples)) {
    if (!sampleOptions_.path.empty()) {
        sampleOptions_.everySeconds = std::max(sampleOptions_.everySeconds, 1.0);
        nextRunSample_ = sampleOptions_.everySeconds;
        samples_ = std::make_unique<SampleLog>(sampleOptions_.path);
        // A minute of frames at 60 a second, with room: the list is emptied at every sample.
        sampleFrameMs_.reserve(size_t(sampleOptions_.everySeconds * 64.0));
    }
    GameEvents::OnMoneySpent.AddListener(this, &RunRecorder::OnMoneySpent);
    GameEvents::OnLevelCompleted.AddListener(this, &RunRecorder::OnLevelCompleted);
    GameEvents::OnAgentGroupsMerged.AddListener(this, &RunRecorder::OnAgentGroupsMerged);
    GameEvents::OnAgentGroupBeforeSold.AddListener(this, &RunRecorder::OnAgentGroupBeforeSold);
}

RunRecorder::~RunRecorder() {
    GameEvents::OnMoneySpent.RemoveListener(this, &RunRecorder::OnMoneySpent);
    GameEvents::OnLevelCompleted.RemoveListener(this, &RunRecorder::OnLevelCompleted);
    GameEvents::OnAgentGroupsMerged.RemoveListener(this, &RunRecorder::OnAgentGroupsMerged);
    GameEvents::OnAgentGroupBeforeSold.RemoveListener(this, &RunRecorder::OnAgentGroupBeforeSold);
}

void RunRecorder::Attach(Engine::Runtime& runtime) {
    idle_ = IdleStretches(runtime.time().time);
    runtime.AddSystem(std::make_unique<FrameClock>(runtime, *this));
}

void RunRecorder::OnMoneySpent(std::string_view source) {
    // Upgrades are bought with money too, but they are not among the purchases counted.
    if (source != Game::AgentGroupManager::PURCHASE_SOURCE &&
        source != Game::AreaExpandingManager::PURCHASE_SOURCE &&
        source != Game::NextLevelButton::SPEND_SOURCE)
        return;
    ++purchases_;
    Acted();
}

void RunRecorder::OnLevelCompleted() {
    levelsCompleted_.push_back({KelvraCore::Leveling::LevelSystem::Level(), GameTime()});
}

void RunRecorder::OnAgentGroupsMerged() {
    ++merges_;
    Acted();
}

void RunRecorder::OnAgentGroupBeforeSold() {
    ++sales_;
    Acted();
}

void RunRecorder::Acted() {
    idle_.Act(GameTime());
}

void RunRecorder::FrameStepped(const Engine::Runtime& runtime, float milliseconds,
                               bool sceneBuilt) {
    // Building a scene is a load, not a frame of play: it is told apart.
    if (sceneBuilt) {
        ++sceneLoads_;
        sceneLoadMaxMs_ = std::max(sceneLoadMaxMs_, double(milliseconds));
    } else {
        frameMs_.Add(milliseconds);
        if (samples_) sampleFrameMs_.push_back(milliseconds);
    }
    // A new level's scene starts a new jelly pool.
    if (sceneBuilt) levelPeakJellies_ = 0;
    levelPeakJellies_ = std::max(levelPeakJellies_, LiveJellies());
    peakJellies_ = std::max(peakJellies_, levelPeakJellies_);
    SampleCrowd(runtime.time().time);
    WatchPopUps(runtime.time().time);
    if (samples_ && runtime.time().time >= nextRunSample_) SampleRun(runtime);
}

void RunRecorder::SampleRun(const Engine::Runtime& runtime) {
    RunSample sample;
    sample.time = runtime.time().time;
    sample.rssKb = ResidentKilobytes();
    sample.rssAnonKb = AnonymousResidentKilobytes();
    sample.objects = runtime.objectCount();
    sample.jellies = LiveJellies();
    sample.levelPeakJellies = levelPeakJellies_;
    sample.level = KelvraCore::Leveling::LevelSystem::Level();
    sample.frames = sampleFrameMs_.size();
    sample.frameMs = SummariseFrameTimes(sampleFrameMs_);
    samples_->Write(sample);
    sampleFrameMs_.clear();
    const double every = sampleOptions_.everySeconds;
    nextRunSample_ = (std::floor(sample.time / every) + 1.0) * every;
}

void RunRecorder::WatchPopUps(double time) {
    using Game::PopUp::PopUpManager;
    const PopUpManager* manager = PopUpManager::Instance();
    const Game::PopUp::PopUpKeys key =
        manager ? manager->ActiveKey() : Game::PopUp::PopUpKeys::None;
    if (static_cast<int>(key) == shownKey_) return;
    // A pop-up went down, or another took its place.
    if (shownKey_ != 0 && time - shownSince_ > popUps_.longestVisible) {
        popUps_.longestVisible = time - shownSince_;
        popUps_.longestVisibleFrom = shownSince_;
    }
    shownKey_ = static_cast<int>(key);
    shownSince_ = time;
    if (shownKey_ != 0) ++popUps_.shown[Game::PopUp::EnumName(key)];
}

void RunRecorder::SampleCrowd(double time) {
    if (time < nextCrowdSample_) return;
    const std::optional<Game::CrowdMetrics> crowd = MeasureLiveCrowd();
    if (!crowd) return;  // between scenes or with an empty area: the next live frame samples
    crowd_.Add(*crowd);
    nextCrowdSample_ = (std::floor(time / kCrowdSampleSeconds) + 1.0) * kCrowdSampleSeconds;
}

RunReport RunRecorder::Finish(const Engine::Runtime& runtime) const {
    RunReport r;
    r.gameTime = runtime.time().time;
    r.level = KelvraCore::Leveling::LevelSystem::Level();
    r.money = Game::MoneySystem::LevelCurrentMoney();
    r.diamonds = Game::DiamondSystem::Current();
    r.purchases = purchases_;
    r.merges = merges_;
    r.sales = sales_;
    const auto& results = Engine::Services::RewardedVideoService::Instance().Results();
    r.videos = int(std::count(results.begin(), results.end(),
                              Engine::Services::RewardedVideoResult::Finished));
    r.longestIdle = idle_.Longest(r.gameTime);
    r.longestIdleFrom = idle_.LongestStart(r.gameTime);
    r.jellies = LiveJellies();
    if (const auto* area = Game::AreaExpandingManager::Instance())
        r.capacity = area->GetAgentCountLimit();
    r.peakJellies = std::max(peakJellies_, r.jellies);
    r.crowd = crowd_.Summary();
    r.crowdSamples = crowd_.count();
    if (auto atExit = MeasureLiveCrowd()) r.crowdAtExit = FiguresOf(*atExit);
    r.frameMs = frameMs_.Summary();
    r.frames = long(frameMs_.count());
    r.objects = runtime.objectCount();
    r.rssKb = ResidentKilobytes();
    r.rssAnonKb = AnonymousResidentKilobytes();
    // The kernel updates its high-water mark lazily: it can lag the size just read.
    r.peakRssKb = std::max(PeakResidentKilobytes(), r.rssKb);
    r.sceneLoads = sceneLoads_;
    r.sceneLoadMaxMs = sceneLoadMaxMs_;
    r.levelsCompleted = levelsCompleted_;
    r.popUps = popUps_;
    // One still up at the end counts as long as it has been up.
    if (shownKey_ != 0 && r.gameTime - shownSince_ > r.popUps.longestVisible) {
        r.popUps.longestVisible = r.gameTime - shownSince_;
        r.popUps.longestVisibleFrom = shownSince_;
    }
    return r;
}

}  // namespace App::Report
