#include "game/features/propeller/propeller_builder.h"

#include <array>
#include <string>

#include "core/remote/remote_manager.h"
#include "game/art/button_art.h"
#include "game/art/propeller_art.h"
#include "game/features/feature_pictures.h"
#include "game/features/propeller/propeller_catch_effects.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace Game::Features {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The layout at the area's first step, in its scale pivot. The hub sits in the upper half of
// the tray, where the new groups fall; the arm's ends reach almost to the walls, so the points
// sweep the whole width as it turns.
constexpr Vector3 kPivotAt{0.f, 7.4f, 0.f};
constexpr std::array<float, PropellerFeature::POINT_COUNT> kPointX{-4.05f, -1.45f, 1.45f, 4.05f};
constexpr Vector2 kArmSize{9.1f, 0.44f};
constexpr float kHubSize = 1.15f;
constexpr float kBadgeSize = 1.3f;
constexpr float kFlashSize = 2.1f;
constexpr float kLabelSize = 0.7f;
constexpr float kVideoMarkSize = 0.62f;

// The arm turns in front of the jellies, thin enough to leave them in sight; the points and
// their labels sit on it.
constexpr int kArmOrder = 36;
constexpr int kHubOrder = 37;
constexpr int kBadgeOrder = 40;
constexpr int kFlashOrder = 41;
constexpr int kLabelOrder = 42;

constexpr Color kLabelInk = Color::FromBytes(40, 14, 56, 240);
constexpr Color kPopColor = Color::FromBytes(255, 92, 92);
constexpr Color kNothingColor = Color::FromBytes(176, 168, 200);
constexpr Color kGiftColor = Color::FromBytes(104, 214, 92);
constexpr Color kVideoColor = Color::FromBytes(255, 196, 48);

// A point's colour tells its kind before the label is read: red pops, grey does nothing,
// green gives, gold offers for a video.
Color PointColor(int index, int amount) {
    if (amount < 0) return kPopColor;
    if (amount == 0) return kNothingColor;
    return index == PropellerFeature::POP_UP_POINT_INDEX ? kVideoColor : kGiftColor;
}

void BuildPoint(PropellerFeature& feature, PropellerCatchEffects& effects, GameObject& pivot,
                int index, int amount) {
    Engine::Runtime& rt = pivot.runtime();
    GameObject& point =
        FeatureChild(pivot, "Point" + std::to_string(index), {kPointX[size_t(index)], 0.f, 0.f})
            .gameObject();
    feature.pointsTransforms.push_back(&point.transform());
    const Color color = PointColor(index, amount);

    auto& badge = FeaturePicture(point, "Badge", {}, {kBadgeSize, kBadgeSize},
                                 Art::PropellerBadge(rt), kBadgeOrder);
    badge.color = color;
    auto& flash = FeaturePicture(point, "Flash", {}, {kFlashSize, kFlashSize},
                                 Art::PropellerFlash(rt), kFlashOrder);
    flash.gameObject().SetActive(false);
    effects.badges.push_back(&badge.transform());
    effects.flashes.push_back(&flash);
    effects.pointColors.push_back(color);

    GameObject& label = FeatureChild(point, "Label").gameObject();
    auto& text = FeatureChild(label, "Text").gameObject().AddComponent<Engine::TextRenderer>();
    text.fontSize = kLabelSize;
    text.color = Color::White();
    text.outlineWidth = 0.075f;
    text.outlineColor = kLabelInk;
    text.shadowOffset = {0.f, -0.045f};
    text.sortingOrder = kLabelOrder;
    feature.countTexts.push_back(&text);
    feature.countTransforms.push_back(&label.transform());
    if (index == PropellerFeature::POP_UP_POINT_INDEX) {
        // A small dark coin with the video camera on the badge's lower right.
        const Vector3 at{kBadgeSize * 0.4f, -kBadgeSize * 0.4f, 0.f};
        FeaturePicture(label, "VideoMarkBack", at, {kVideoMarkSize, kVideoMarkSize},
                       Art::PropellerBadge(rt), kLabelOrder + 1)
            .color = Color::FromBytes(70, 170, 70);
        FeaturePicture(label, "VideoMark", at, {kVideoMarkSize * 0.62f, kVideoMarkSize * 0.62f},
                       Art::VideoIconTexture(rt), kLabelOrder + 2);
    }
}

}  // namespace

PropellerFeature& BuildPropeller(Engine::Runtime& runtime, AreaExpandingManager& area) {
    auto& root = runtime.CreateObject("PropellerFeature", &area.gameObject());
    auto& feature = root.AddComponent<PropellerFeature>();
    auto& effects = root.AddComponent<PropellerCatchEffects>();
    feature.effects = &effects;

    GameObject* parent = area.scalePivot ? &area.scalePivot->gameObject() : &area.gameObject();
    GameObject& holder = FeatureChild(*parent, "PropellerHolder", kPivotAt).gameObject();
    feature.holder = &holder;
    GameObject& pivot = FeatureChild(holder, "TurnPivot").gameObject();
    feature.turnPivot = &pivot.transform();

    FeaturePicture(pivot, "Arm", {}, kArmSize, Art::PropellerArm(runtime), kArmOrder);
    FeaturePicture(holder, "Hub", {}, {kHubSize, kHubSize}, Art::PropellerHub(runtime), kHubOrder);

    // The badges take their colours from the amounts the points will show.
    const auto remote = KelvraCore::Remote::RemoteManager::GetPropellerFeatureParams();
    for (int i = 0; i < PropellerFeature::POINT_COUNT; ++i) {
        const int amount = i < int(remote.addAmounts.size()) ? remote.addAmounts[size_t(i)] : 0;
        BuildPoint(feature, effects, pivot, i, amount);
    }
    holder.SetActive(false);  // shown by the feature on the levels that have it
    return feature;
}

}  // namespace Game::Features
