#include "game/features/box_with_stick/box_with_stick_builder.h"

#include <string>

#include "game/art/box_with_stick_art.h"
#include "game/features/box_with_stick/box_with_stick_feature_input.h"
#include "game/features/box_with_stick/chest_look.h"
#include "game/features/feature_pictures.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Features {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The layout at the area's first step, in its scale pivot (world units there). The pivot sits on
// the tray's left rim just below the HUD's side buttons, so the stick hangs down the left edge
// clear of the sell circle and a swing to the right carries the chest across the tray. The
// stick's own units are a little shorter than world units, so at its longest the chest still
// hangs inside the tray, above the HUD's bottom row.
constexpr Vector3 kPivotAt{-5.0f, 10.7f, 0.f};
constexpr float kStickUnit = 0.85f;
constexpr float kStickWidth = 0.3f;
constexpr float kPivotSize = 1.0f;
constexpr Vector2 kChestSize{1.9f, 1.73f};
constexpr float kGlowSize = 4.2f;

// Over the jellies and the tray, under the merge bursts.
constexpr int kStickOrder = 22;
constexpr int kGlowOrder = 23;
constexpr int kChestOrder = 24;
constexpr int kFlashOrder = 26;
constexpr int kHubOrder = 27;

ChestLook& BuildChest(GameObject& chest) {
    Engine::Runtime& rt = chest.runtime();
    auto& look = chest.AddComponent<ChestLook>();
    look.glow = &FeaturePicture(chest, "ChestGlow", {}, {kGlowSize, kGlowSize}, Art::ChestGlow(rt),
                                kGlowOrder);
    look.closedChest =
        &FeaturePicture(chest, "ChestClosed", {}, kChestSize, Art::ChestClosed(rt), kChestOrder);
    look.openChest =
        &FeaturePicture(chest, "ChestOpen", {}, kChestSize, Art::ChestOpen(rt), kChestOrder);
    look.flash = &FeaturePicture(chest, "ChestFlash", {0.f, 0.2f, 0.f}, {kGlowSize, kGlowSize},
                                 Art::ChestFlash(rt), kFlashOrder);
    look.glow->gameObject().SetActive(false);
    look.openChest->gameObject().SetActive(false);
    look.flash->gameObject().SetActive(false);
    return look;
}

}  // namespace

BoxWithStickFeature& BuildBoxWithStick(Engine::Runtime& runtime, AreaExpandingManager& area,
                                       std::vector<BoxWithStickFeatureGiftRecipe> recipes) {
    auto& root = runtime.CreateObject("BoxWithStickFeature", &area.gameObject());
    auto& feature = root.AddComponent<BoxWithStickFeature>();
    auto& input = root.AddComponent<BoxWithStickFeatureInput>();
    feature.recipes = std::move(recipes);

    GameObject* scaled = area.scalePivot ? &area.scalePivot->gameObject() : &area.gameObject();
    GameObject& holder = FeatureChild(*scaled, "BoxWithStickHolder").gameObject();
    feature.holder = &holder;
    FeaturePicture(holder, "PivotHub", kPivotAt, {kPivotSize, kPivotSize}, Art::StickPivot(runtime),
                   kHubOrder);

    GameObject& frame = FeatureChild(holder, "StickFrame", kPivotAt).gameObject();
    frame.transform().localScale = {kStickUnit, kStickUnit, 1.f};
    GameObject& pivot = FeatureChild(frame, "Pivot").gameObject();
    feature.pivot = &pivot.transform();
    GameObject& stick = FeatureChild(pivot, "Stick").gameObject();
    feature.stick = &stick.transform();
    FeaturePicture(stick, "StickPicture", {0.f, -0.5f, 0.f}, {kStickWidth / kStickUnit, 1.f},
                   Art::Stick(runtime), kStickOrder);

    GameObject& end = FeatureChild(pivot, "EndPoint").gameObject();
    feature.endPoint = &end.transform();
    input.endPoint = feature.endPoint;
    // The chest hangs by its ring from the end of the stick.
    GameObject& chest =
        FeatureChild(end, "Chest", {0.f, -kChestSize.y * 0.45f / kStickUnit, 0.f}).gameObject();
    feature.chestLook = &BuildChest(chest);
    auto& collider = chest.AddComponent<Engine::CircleCollider>(BoxWithStickFeature::CHEST_RADIUS);
    collider.SetLayer(BoxWithStickFeatureInput::CHEST_LAYER);
    feature.chestCollider = &collider;
    // The chest is only for the finger's ray: nothing bumps into it.
    auto& physics = Engine::PhysicsWorld::Of(runtime);
    for (int layer = 0; layer < Engine::kLayerCount; ++layer)
        physics.SetLayerCollision(BoxWithStickFeatureInput::CHEST_LAYER, layer, false);

    holder.SetActive(false);  // shown by the feature on the levels that have it
    return feature;
}

}  // namespace Game::Features
