/*
 * Prepares a runtime before its first scene. SetUpGame touches the platform services, registers
 * the templates and the two scenes, and queues the start-up operations, which the runtime runs
 * later.
 */
#include "scenes/game_setup.h"

#include "core/initializer/initializer.h"
#include "core/leveling/level_system.h"
#include "core/pooling/pooling_system.h"
#include "core/prefs/save_prefs.h"
#include "core/save/save_system.h"
#include "core/value_tables/value_table_system.h"
#include "core/vibrations/vibration_system.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "scenes/build_indices.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/templates.h"

namespace Scenes {

void SetUpGame(Engine::Runtime& runtime) {
    // The results of these four calls are dropped; they are made so that the services are in place
    // before a scene uses them.
    Engine::Input::Service();
    Engine::UI::UISystem::Of(runtime);
    Engine::TweenSystem::Of(runtime);
    Engine::PhysicsWorld::Of(runtime);

    // Scenes refer to templates by name, so the names are registered before any scene can load.
    RegisterTemplates(runtime.resources());
    // Registers a definition under its build index; the scene's objects are not built yet.
    runtime.RegisterScene(kLoadingScene, LoadingScene());
    runtime.RegisterScene(kGameScene, GameScene());

    // Run once before the first scene; none depends on another having run.
    runtime.AddStartupOperation(&KelvraCore::Save::SaveSystem::InitializeSystem);
    runtime.AddStartupOperation(&KelvraCore::Prefs::SavePrefs::InitializeSystem);
    runtime.AddStartupOperation(&KelvraCore::ValueTables::ValueTableSystem::ConfigureSystem);
    runtime.AddStartupOperation(&KelvraCore::Leveling::LevelSystem::ConfigureSystem);
    runtime.AddStartupOperation(&KelvraCore::Vibrations::VibrationSystem::InitializeSystem);
    runtime.AddStartupOperation(&Game::MoneySystem::Configure);
    runtime.AddStartupOperation(&Game::DiamondSystem::Configure);
    runtime.AddStartupOperation(&KelvraCore::Pooling::PoolingSystem::InitializeSystem);
    // Passed as a function pointer like the others, so nothing is executed at this point.
    runtime.AddStartupOperation(&KelvraCore::Initializer::Execute);
}

}  // namespace Scenes
