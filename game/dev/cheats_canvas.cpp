/*
 * Drives the money cheat and the benchmark panels. OpenBenchmark checks the number, swaps the
 * panels, prepares the play area and builds the first crowd; the numbered methods go straight to
 * SetBenchmark and so rely on that preparation having been done.
 */
#include "game/dev/cheats_canvas.h"

#include <string>

#include "game/dev/benchmark_scenes.h"
#include "game/economy/money/money_system.h"
#include "platform/engine/log.h"
#include "platform/render/frame_step_clock.h"

namespace Game {

void CheatsCanvas::InstanceAwake() {
    for (Engine::GameObject* object : openOnBenchmark)
        if (object) object->SetActive(false);
}

void CheatsCanvas::MoneyCheat() {
    MoneySystem::Earn(MONEY_CHEAT_AMOUNT, MONEY_CHEAT_SOURCE, true);
}

void CheatsCanvas::OpenBenchmark(int scene) {
    if (!BenchmarkScenes::IsScene(scene)) {
        // Build turns this number down before it touches any group, so the call does no more than
        // log the error.
        BenchmarkScenes::Build(scene);  // says which scenes there are
        return;
    }
    for (Engine::GameObject* object : closeOnBenchmark)
        if (object) object->SetActive(false);
    for (Engine::GameObject* object : openOnBenchmark)
        if (object) object->SetActive(true);
    // Has to come before SetBenchmark: with merging and selling stopped first, the new crowd stays
    // as built.
    BenchmarkScenes::PrepareGameScene();
    gameObject().runtime().SetTargetFrameRate(BenchmarkScenes::TARGET_FRAME_RATE);
    _benchmarkOpen = true;
    SetBenchmark(scene);
}

void CheatsCanvas::SetBenchmark(int scene) {
    // A failed build keeps the previous scene number and does not restart the frame clock.
    if (!BenchmarkScenes::Build(scene)) return;
    _scene = scene;
    // The summary covers the scene from its first frame.
    Engine::FrameStepClock::Of(gameObject().runtime()).Restart();
}

void CheatsCanvas::SetBenchmark_450() {
    SetBenchmark(450);
}
void CheatsCanvas::SetBenchmark_550() {
    SetBenchmark(550);
}
void CheatsCanvas::SetBenchmark_650() {
    SetBenchmark(650);
}
void CheatsCanvas::SetBenchmark_750() {
    SetBenchmark(750);
}
void CheatsCanvas::SetBenchmark_850() {
    SetBenchmark(850);
}
void CheatsCanvas::SetBenchmark_950() {
    SetBenchmark(950);
}

}  // namespace Game
