#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_directory.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

// The real game for a benchmark: quiet, in a fresh data folder of its own (returned, for the
// benchmark to remove), with the game's randomness seeded alike for every run.
namespace Bench {

inline std::filesystem::path PrepareGameServices(const std::string& folderName) {
    Engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(dir);
    Engine::Storage::PrepareDataDirectory(dir.string());
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    Engine::Services::AnalyticsService::Instance().SetLogPath((dir / "a.jsonl").string());
    Engine::Random::Source().InitState(20240601);
    return dir;
}

inline const char* BackendName(Engine::PhysicsBackend backend) {
    return backend == Engine::PhysicsBackend::Jelly ? "jelly" : "box2d";
}

// The game booted with fixed steps, without drawing, and stepped into the game scene, on the
// physics world given (by default one with the default backend).
struct GameRun {
    Engine::NullRenderer renderer;  // declared before the runtime: outlives it
    Engine::Runtime runtime{FixedSteps()};

    explicit GameRun(std::unique_ptr<Engine::PhysicsWorld> physics = {}) {
        if (physics) runtime.AddSystem(std::move(physics));
        runtime.AddSystem(std::make_unique<Engine::RenderSystem>(renderer));
        Scenes::SetUpGame(runtime);
        runtime.Boot(Scenes::kLoadingScene);
        for (int i = 0; i < 120 && runtime.GetActiveScene().buildIndex != Scenes::kGameScene; ++i)
            runtime.Step(0.f, false);
        runtime.Step(0.f, false);
    }

private:
    static Engine::RuntimeOptions FixedSteps() {
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        return options;
    }
};

}  // namespace Bench
