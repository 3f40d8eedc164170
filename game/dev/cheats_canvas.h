#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton/singleton.h"

namespace Game {

// The developer's cheats: a money button and the performance benchmarks. Opening a benchmark
// swaps the developer panels (closeOnBenchmark hidden, openOnBenchmark shown: the scene buttons
// and the frame-time readout) and freezes the play area in the benchmarks' set-up; each scene
// button then rebuilds the crowd of its scene.
class CheatsCanvas : public Singleton<CheatsCanvas> {
public:
    static constexpr double MONEY_CHEAT_AMOUNT = 2147483647.0;
    static constexpr const char* MONEY_CHEAT_SOURCE = "cheat";
    static constexpr int FIRST_BENCHMARK = 450;

    std::vector<Engine::GameObject*> closeOnBenchmark;
    std::vector<Engine::GameObject*> openOnBenchmark;

    void MoneyCheat();
    // Opens the benchmarks on the scene (the first one unless told); a number that names no
    // scene is logged and opens nothing.
    void OpenBenchmark(int scene = FIRST_BENCHMARK);
    bool IsBenchmarkOpen() const { return _benchmarkOpen; }

    void SetBenchmark_450();
    void SetBenchmark_550();
    void SetBenchmark_650();
    void SetBenchmark_750();
    void SetBenchmark_850();
    void SetBenchmark_950();
    // The scene shown now, 0 before the benchmarks are opened.
    int CurrentBenchmark() const { return _scene; }

protected:
    void InstanceAwake() override;

private:
    void SetBenchmark(int scene);

    bool _benchmarkOpen = false;
    int _scene = 0;
};

}  // namespace Game
