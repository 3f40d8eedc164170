#include "game/features/elevator/elevator_builder.h"

#include <string>

#include "game/art/elevator_art.h"
#include "game/features/elevator/elevator_parts.h"
#include "game/features/feature_pictures.h"
#include "game/features/feature_show_timer.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace Game::Features {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The layout at the area's first step, in its scale pivot. The shaft covers the tray's left rim
// and reaches a little into the tray, so the cabin is wide enough to read; its top stays below
// the sell circle.
constexpr float kShaftX = -4.95f;
constexpr float kShaftInnerX = -3.95f;  // where the jellies meet the shaft
constexpr float kShaftBottom = 0.f;
constexpr float kShaftTop = 9.1f;
constexpr Vector2 kCabinSize{2.0f, 2.75f};
constexpr float kRideStartY = 1.45f;
constexpr float kRideEndY = kShaftTop - kCabinSize.y * 0.5f - 0.1f;

// Drawn over the jellies, which slip into the cabin as it takes them.
constexpr int kShaftOrder = 20;
constexpr int kCabinOrder = 30;

constexpr Color kTextInk = Color::FromBytes(40, 12, 60, 235);

ElevatorParts& BuildCabin(GameObject& cabin) {
    Engine::Runtime& rt = cabin.runtime();
    auto& parts = cabin.AddComponent<ElevatorParts>();
    parts.coloringMeshRenderer = &FeaturePicture(cabin, "CabinBody", {}, kCabinSize,
                                                 Art::ElevatorCabinBody(rt), kCabinOrder);
    FeaturePicture(cabin, "CabinTrim", {}, kCabinSize, Art::ElevatorCabinTrim(rt), kCabinOrder + 1);
    // The window sits in the upper half of the trim; the count below it, on the tinted body.
    const float windowY = kCabinSize.y * (0.5f - 0.38f);
    parts.wishSprite = &FeaturePicture(cabin, "WishSprite", {0.f, windowY, 0.f}, {1.24f, 1.24f},
                                       Engine::kNoTexture, kCabinOrder + 2);
    parts.successSprite = &FeaturePicture(cabin, "SuccessSprite", {0.f, windowY, 0.f}, {1.4f, 1.4f},
                                          Art::GiftBox(rt), kCabinOrder + 2);
    auto& text = FeatureChild(cabin, "WishText", {0.f, -kCabinSize.y * 0.245f, 0.f})
                     .gameObject()
                     .AddComponent<Engine::TextRenderer>();
    text.fontSize = 0.92f;
    text.color = Color::White();
    text.outlineWidth = 0.09f;
    text.outlineColor = kTextInk;
    text.shadowOffset = {0.f, -0.05f};
    text.sortingOrder = kCabinOrder + 3;
    text.text = "1X";
    parts.wishText = &text;
    parts.SetActive(true);
    return parts;
}

}  // namespace

ElevatorFeature& BuildElevator(Engine::Runtime& runtime, AreaExpandingManager& area,
                               std::vector<ElevatorFeatureRecipe> recipes) {
    auto& root = runtime.CreateObject("ElevatorFeature", &area.gameObject());
    auto& feature = root.AddComponent<ElevatorFeature>();
    feature.recipes = std::move(recipes);
    if (area.leftCollider)
        feature.nativeLeftWall = &area.leftCollider->gameObject();
    else
        Engine::Log::Error("The play area has no left wall for the elevator to stand in for");

    GameObject* pivot = area.scalePivot ? &area.scalePivot->gameObject() : &area.gameObject();
    GameObject& holder = FeatureChild(*pivot, "ElevatorHolder").gameObject();
    feature.holder = &holder;
    feature.showTimer = &holder.AddComponent<FeatureShowTimer>();

    const float shaftHeight = kShaftTop - kShaftBottom;
    FeaturePicture(holder, "Shaft", {kShaftX, kShaftBottom + shaftHeight * 0.5f, 0.f},
                   {kCabinSize.x + 0.05f, shaftHeight}, Art::ElevatorShaft(runtime), kShaftOrder);
    feature.shaftInnerEdge = &FeatureChild(holder, "ShaftInnerEdge", {kShaftInnerX, 0.f, 0.f});
    auto& wall = FeatureChild(holder, "ShaftWall", {kShaftInnerX - 1.f, 0.f, 0.f})
                     .gameObject()
                     .AddComponent<Engine::BoxCollider>();
    if (feature.nativeLeftWall)
        if (auto* native = feature.nativeLeftWall->GetComponent<Engine::BoxCollider>()) {
            wall.SetLayer(native->layer());
            wall.SetFriction(native->friction());
        }
    feature.shaftWall = &wall;

    feature.startPoint = &FeatureChild(holder, "StartPoint", {kShaftX, kRideStartY, 0.f});
    feature.endPoint = &FeatureChild(holder, "EndPoint", {kShaftX, kRideEndY, 0.f});

    GameObject& cabin =
        FeatureChild(holder, "Elevator", feature.startPoint->localPosition).gameObject();
    feature.elevator = &cabin;
    feature.elevatorParts = &BuildCabin(cabin);
    feature.elevatorCollectPoint = &FeatureChild(cabin, "CollectPoint");
    cabin.SetActive(false);
    holder.SetActive(false);  // shown by the feature on the levels that have it
    return feature;
}

}  // namespace Game::Features
