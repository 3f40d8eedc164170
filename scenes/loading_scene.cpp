/*
 * Sets up the loading scene: a camera, a full-screen canvas with backdrop, title and bar, and a
 * manager object. Nothing is built until the engine calls the function stored in the scene
 * definition. Build creates the canvas first, hands its slider to the canvas component, and adds
 * the manager last, so the bar is already wired by the time the manager exists.
 */
#include "scenes/loading_scene.h"

#include "core/loading_scene/loading_scene_canvas.h"
#include "core/loading_scene/loading_scene_manager.h"
#include "game/art/art_textures.h"
#include "platform/render/camera.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;

namespace {

void BuildTitle(GameObject& canvas, Runtime& rt) {
    // Same text and size as the title below, but 6 to the right and 10 lower (346 against 356),
    // and added first so the title lies over it.
    B::Placement shadow{{0.5f, 0.5f}, {0.5f, 0.5f}, {6.f, 346.f}, {1000.f, 220.f}};
    B::Label(canvas, "TitleShadow", shadow, "Jelly Merge", 150.f, Palette::kTitleShadow, true);
    B::Placement title{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 356.f}, {1000.f, 220.f}};
    B::Label(canvas, "Title", title, "Jelly Merge", 150.f, Palette::kTitle, true);

    // A little stack of the game's own jellies under the title.
    const Color colours[] = {Palette::kJellyPink, Palette::kJellyMint, Palette::kJellySky,
                             Palette::kJellySun};
    const Vector2 spots[] = {{-150.f, 40.f}, {0.f, 70.f}, {150.f, 40.f}, {0.f, -70.f}};
    for (int i = 0; i < 4; ++i) {
        // The spots are shifted down by 40 together, so the heights 40, 70 and -70 become 0, 30
        // and -110. At 190 wide and 150 apart, neighbours overlap by 40.
        B::Placement p{{0.5f, 0.5f}, {0.5f, 0.5f}, spots[i] + Vector2{0.f, -40.f}, {190.f, 190.f}};
        auto& jelly = B::Image(canvas, "Jelly" + std::to_string(i), p, Color::White(),
                               Game::Art::JellyTexture(rt, {colours[i]}));
        jelly.raycastTarget = false;
    }
}

UI::Slider& BuildBar(GameObject& canvas, Runtime& rt) {
    B::Placement bar{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 420.f}, {760.f, 64.f}};
    auto& track = B::Image(canvas, "LoadingBar", bar, Palette::kBarTrack, Pictures::RoundedBar(rt));
    track.type = UI::ImageType::Sliced;
    track.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                    Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    auto& slider = track.gameObject().AddComponent<UI::Slider>();
    // The bar shows progress and must not be dragged by the player.
    slider.interactable = false;

    auto& area = B::Node(track.gameObject(), "FillArea", B::Stretch(8.f, 8.f, 8.f, 8.f));
    B::Placement fillPlacement = B::Stretch();
    auto& fill = B::Image(area.gameObject(), "Fill", fillPlacement, Palette::kBarFill,
                          Pictures::RoundedBar(rt));
    fill.type = UI::ImageType::Sliced;
    fill.border = track.border;
    // The fill is 64 - 8 - 8 = 48 high, so the track is about 1.3 times as tall. Scaling the
    // slices by that keeps the two roundings in step.
    fill.pixelsPerUnitMultiplier = 1.3f;
    fill.raycastTarget = false;
    slider.SetFillRect(fill.gameObject().GetComponent<UI::RectTransform>());

    B::Placement label{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 330.f}, {760.f, 80.f}};
    B::Label(canvas, "LoadingText", label, "Loading...", 48.f, Palette::kBodyText);
    return slider;
}

void Build(Runtime& rt) {
    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::kSkyBottom;

    GameObject& canvas = B::Canvas(rt, "LoadingCanvas", 0);
    B::Image(canvas, "Backdrop", B::Stretch(), Color::White(), Pictures::Backdrop(rt))
        .raycastTarget = false;
    BuildTitle(canvas, rt);
    UI::Slider& slider = BuildBar(canvas, rt);
    canvas.AddComponent<KelvraCore::LoadingScene::LoadingSceneCanvas>().loadingBar = &slider;

    rt.CreateObject("LoadingSceneManager")
        .AddComponent<KelvraCore::LoadingScene::LoadingSceneManager>();
}

}  // namespace

SceneDefinition LoadingScene() {
    return {"LoadingScene", &Build};
}

}  // namespace Scenes
