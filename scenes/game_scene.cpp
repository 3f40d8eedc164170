/*
 * Describes the game scene and builds its objects in code. GameScene returns the definition with a
 * preload step for the backdrop, and Build then creates the camera and sky, the play area, the
 * features attached to it, the managers, and last the HUD, tutorials and pop-ups. The play area is
 * made early because the sell area and the three features are built onto it. Build runs again on
 * each reload, so objects that outlive a scene need their own guard against a second copy.
 */
#include "scenes/game_scene.h"

#include "core/helpers/game_scene_eventer.h"
#include "core/helpers/zentu_event_system_checker.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/input/agent_input.h"
#include "game/agents/input/input_system.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_starter.h"
#include "game/economy/area/camera_manager.h"
#include "game/economy/area/play_area_builder.h"
#include "game/economy/area/play_area_settings.h"
#include "game/economy/selling/sell_area_builder.h"
#include "game/features/box_with_stick/box_with_stick_builder.h"
#include "game/features/box_with_stick/box_with_stick_recipes.h"
#include "game/features/elevator/elevator_builder.h"
#include "game/features/elevator/elevator_feature.h"
#include "game/features/elevator/elevator_recipes.h"
#include "game/features/propeller/propeller_builder.h"
#include "game/leveling/fake_leveler.h"
#include "game/offers/rate_us/rate_us_timer.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/audio_objects.h"
#include "scenes/dev/creative_menu_builder.h"
#include "scenes/hud/hud_builder.h"
#include "scenes/hud/major_upgrades_hud.h"
#include "scenes/hud/sell_multiplier_hud.h"
#include "scenes/popups/feature_pop_ups.h"
#include "scenes/popups/pop_up_canvas.h"
#include "scenes/popups/sell_multiplier_pop_ups.h"
#include "scenes/popups/spin_the_wheel_pop_up.h"
#include "scenes/templates.h"
#include "scenes/tutorials_builder.h"

namespace Scenes {

using namespace Engine;

namespace {

// The camera looks at the play area from a fixed height; the camera manager zooms it out as the
// area grows.
constexpr Vector3 kCameraPosition{0.f, 5.8f, -10.f};
// The starting zoom, before the camera manager changes it.
constexpr float kCameraSize = 10.6f;

void BuildBackdrop(Runtime& rt) {
    auto& object = rt.CreateObject("Backdrop");
    object.transform().localPosition = {0.f, 6.5f, 0.f};
    auto& sprite = object.AddComponent<SpriteRenderer>();
    // The 64 by 256 gradient is stretched to a square. Its colour changes only from top to bottom,
    // so the stretch does not show.
    sprite.texture = Pictures::Backdrop(rt);
    sprite.size = {120.f, 120.f};  // covers the view at the widest zoom
    // Far below the orders used for floating texts (from 111), so the sky stays behind them.
    sprite.sortingOrder = -100;
}

// Returns the chest feature as the general gift type the pop-up builder works with.
Game::Features::GiftFeature* Chest() {
    return Game::Features::BoxWithStickFeature::Instance();
}

void Build(Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.transform().localPosition = kCameraPosition;
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = kCameraSize;
    // 9 / 16 is 0.5625. A 9:20 phone has an aspect of 0.45, below that, so the limit takes effect
    // there.
    camera.minAspect = 9.f / 16.f;  // the tray keeps its width on tall phones
    // The same colour as the lower end of the gradient, so the clear colour matches the sky at its
    // bottom edge.
    camera.backgroundColor = Palette::kSkyBottom;
    cameraObject.AddComponent<Game::CameraManager>();

    BuildBackdrop(rt);
    // The returned area is passed to the sell area and to all three feature builders, so this call
    // has to stay ahead of them.
    auto& area = Game::BuildPlayArea(rt, Game::PlayAreaSettings::Load(rt.resources()));
    Game::BuildSellArea(rt, area, Game::SellAreaSettings::Load(rt.resources()));
    Game::Features::BuildElevator(rt, area, Game::Features::ElevatorRecipes::Load(rt.resources()));
    Game::Features::BuildPropeller(rt, area);
    Game::Features::BuildBoxWithStick(rt, area,
                                      Game::Features::BoxWithStickRecipes::Load(rt.resources()));

    // Shared by three components; the eventer and the level starter are added further down, after
    // the agent managers and the input exist.
    auto& managers = rt.CreateObject("Managers");
    managers.AddComponent<Game::AgentLevelingManager>();
    rt.CreateObject("AgentGroupManager").AddComponent<Game::AgentGroupManager>();
    rt.CreateObject("AgentJobController").AddComponent<Game::AgentJobController>();
    auto& input = rt.CreateObject("Input");
    input.AddComponent<Game::InputSystem>();
    input.AddComponent<Game::AgentInput>();
    managers.AddComponent<KelvraCore::Helpers::GameSceneEventer>();
    managers.AddComponent<Game::LevelStarter>();
    rt.CreateObject("GameManager").AddComponent<Game::GameManager>();
    BuildCreativeMenu(rt);
    rt.CreateObject("RateUsTimer").AddComponent<Game::RateUsTimer>();
    // Kept across reloads: the copy in each reloaded scene removes itself.
    rt.CreateObject("FakeLeveler").AddComponent<Game::FakeLeveler>();
    // Does nothing when an audio manager already exists, so calling it on every reload is fine.
    BuildAudio(rt);
    BuildInGameHud(rt);
    BuildSellMultiplier(rt);
    BuildMajorUpgrades(rt);
    BuildTutorials(rt, GameTutorialTargets());
    // The canvas receives builder functions, not finished pop-ups. The three feature pop-ups also
    // need to know whose gift they show, so their builders are made here from a lookup function.
    BuildPopUpCanvas(
        rt,
        {&BuildSellMultiplierSinglePopUp, &BuildSellMultiplierRoulettePopUp,
         &BuildSpinTheWheelOfferPopUp,
         ElevatorFeaturePopUpBuilder([]() -> Game::Features::GiftFeature* {
             // Looked up when the function is called and not stored at build time, so a reload
             // cannot leave the pop-up with the feature of an earlier scene. The stated return
             // type converts the pointer to the general gift type.
             return Game::Features::ElevatorFeature::Instance();
         }),
         BoxWithStickFeaturePopUpBuilder([]() -> Game::Features::GiftFeature* { return Chest(); }),
         PropellerFeaturePopUpBuilder([]() -> Game::Features::PropellerGiftSource* {
             return Game::Features::PropellerFeature::Instance();
         })});
    rt.CreateObject("EventSystemChecker")
        .AddComponent<KelvraCore::Helpers::ZentuEventSystemChecker>()
        .eventSystemTemplate = kEventSystemTemplate;
}

}  // namespace

SceneDefinition GameScene() {
    SceneDefinition scene{"GameScene", &Build};
    // The loading work: paint the play area's pictures before the scene is shown.
    auto paint = [](TextureId (*picture)(Runtime&)) {
        return [picture] { picture(Runtime::Current()); };
    };
    // Further pictures can be painted ahead by adding them to this list; one left out is painted
    // when first asked for.
    scene.preloadSteps = {paint(&Pictures::Backdrop)};
    return scene;
}

}  // namespace Scenes
