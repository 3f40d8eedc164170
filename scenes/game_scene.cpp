#include "scenes/game_scene.h"

#include "core/helpers/game_scene_eventer.h"
#include "core/helpers/zentu_event_system_checker.h"
#include "game/core/game_manager.h"
#include "game/core/level_starter.h"
#include "game/dev/creative_menu.h"
#include "game/leveling/fake_leveler.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/templates.h"

namespace Scenes {

using namespace Engine;

namespace {

// World layout: the camera looks at the play area from a fixed height.
constexpr float kCameraSize = 9.f;
constexpr Vector2 kBoardCentre{0.f, -0.6f};
constexpr Vector2 kBoardSize{9.2f, 11.5f};

SpriteRenderer& Sprite(Runtime& rt, const std::string& name, Vector2 at, Vector2 size,
                       TextureId texture, int order, Color color = Color::White()) {
    auto& object = rt.CreateObject(name);
    object.transform().localPosition = Vector3(at);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = size;
    sprite.sortingOrder = order;
    sprite.color = color;
    return sprite;
}

void BuildPlayArea(Runtime& rt) {
    Sprite(rt, "Backdrop", {0.f, 0.f}, {40.f, 40.f}, Pictures::Backdrop(rt), -100);
    Sprite(rt, "PlayAreaShadow", kBoardCentre + Vector2{0.f, -0.35f}, kBoardSize * 1.12f,
           Pictures::SoftShadow(rt), -11);
    Sprite(rt, "PlayArea", kBoardCentre, kBoardSize, Pictures::BoardPanel(rt), -10);
}

void Build(Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.transform().localPosition = {0.f, 0.f, -10.f};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = Palette::kSkyBottom;

    BuildPlayArea(rt);

    auto& managers = rt.CreateObject("Managers");
    managers.AddComponent<KelvraCore::Helpers::GameSceneEventer>();
    managers.AddComponent<Game::LevelStarter>();
    rt.CreateObject("GameManager").AddComponent<Game::GameManager>();
    rt.CreateObject("CreativeMenu").AddComponent<Game::CreativeMenu>();
    // Kept across reloads: the copy in each reloaded scene removes itself.
    rt.CreateObject("FakeLeveler").AddComponent<Game::FakeLeveler>();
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
    scene.preloadSteps = {paint(&Pictures::Backdrop), paint(&Pictures::SoftShadow),
                          paint(&Pictures::BoardPanel)};
    return scene;
}

}  // namespace Scenes
