#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/report/run_figures.h"
#include "app/report/run_report.h"
#include "app/report/run_samples.h"

namespace Engine {
class Runtime;
}

namespace App::Report {

// Watches one run for its report. It listens to the game's event hubs, which outlive every scene,
// so level changes (each reloads the game scene) lose nothing; a clock in the runtime times each
// frame step and lets it look at the crowd every ten seconds of game time.
//
// A purchase is a spend on a jelly group, an area step or the next level; free groups, free
// steps and gifts come without a spend and are not counted.
//
// With a samples file it also writes a sample line every so many seconds of game time. Whatever it
// keeps has a fixed size, so a run of any length costs it the same memory.
struct SampleOptions {
    std::string path;  // empty: no samples
    double everySeconds = 60.0;
};

class RunRecorder {
public:
    static constexpr double kCrowdSampleSeconds = 10.0;

    explicit RunRecorder(SampleOptions samples = {});
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Adds the frame clock. Call before any other system is added: its mark at the start of the
    // frame must come first. The runtime must not outlive this recorder.
    void Attach(Engine::Runtime& runtime);

    // The figures at exit. Call before the quit notification takes the game's managers down.
    RunReport Finish(const Engine::Runtime& runtime) const;

    // From the frame clock, once per frame step, after the step; sceneBuilt tells a frame that
    // built a new scene.
    void FrameStepped(const Engine::Runtime& runtime, float milliseconds, bool sceneBuilt);

private:
    void OnMoneySpent(std::string_view source);
    void OnLevelCompleted();
    void OnAgentGroupsMerged();
    void OnAgentGroupBeforeSold();

    void Acted();
    void SampleCrowd(double time);
    void SampleRun(const Engine::Runtime& runtime);
    // Notes the pop-up that is up, if any: each opening, and how long each stays.
    void WatchPopUps(double time);

    int purchases_ = 0;
    int merges_ = 0;
    int sales_ = 0;
    int peakJellies_ = 0;
    int levelPeakJellies_ = 0;
    IdleStretches idle_;
    CrowdSamples crowd_;
    double nextCrowdSample_ = kCrowdSampleSeconds;
    FrameTimeHistogram frameMs_;
    SampleOptions sampleOptions_;
    std::unique_ptr<SampleLog> samples_;
    double nextRunSample_ = 0.0;
    std::vector<float> sampleFrameMs_;  // since the last sample, emptied at each
    int sceneLoads_ = 0;
    double sceneLoadMaxMs_ = 0.0;
    std::vector<LevelCompletion> levelsCompleted_;
    PopUpFigures popUps_;
    int shownKey_ = 0;  // the pop-up up at the last frame, 0 for none
    double shownSince_ = 0.0;
};

}  // namespace App::Report
