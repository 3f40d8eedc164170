#include "scenes/tutorials_builder.h"

#include "core/helpers/hand_cursor.h"
#include "game/art/tutorial_art.h"
#include "game/features/box_with_stick/box_with_stick_feature.h"
#include "game/features/elevator/elevator_feature.h"
#include "game/tutorials/box_with_stick_feature_tutorial.h"
#include "game/tutorials/buy_merge_sell_tutorial.h"
#include "game/tutorials/elevator_feature_tutorial.h"
#include "game/tutorials/expand_area_tutorial.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/two_point_tutorial_hand.h"
#include "platform/render/sprite_renderer.h"

namespace Scenes {

using namespace Engine;
namespace T = Game::TutorialSystem;

namespace {

// World units: about a finger's width over a level-0 group on a phone.
constexpr float kHandSize = 2.3f;
// The finger leans to the upper left, so the hand lies below and to the right of what it points
// at and leaves the thing itself in view.
constexpr float kHandTilt = 20.f;
// Over the jellies, the sell circle and the elevator's cabin, under the floating texts.
constexpr int kHandOrder = 105;

// A picture whose fingertip sits at its parent's origin.
void AddHandPicture(GameObject& parent, const char* name, TextureId texture, int order) {
    auto& picture = parent.runtime().CreateObject(name, &parent);
    const Vector2 tip = Game::Art::kFingertip;
    picture.transform().localPosition = {(0.5f - tip.x) * kHandSize, -(0.5f - tip.y) * kHandSize,
                                         0.f};
    auto& sprite = picture.AddComponent<SpriteRenderer>();
    sprite.texture = texture;
    sprite.size = {kHandSize, kHandSize};
    sprite.sortingOrder = order;
}

void BuildHand(GameObject& root) {
    Runtime& rt = root.runtime();
    auto& hand = root.AddComponent<T::TwoPointTutorialHand>();
    auto& shadow = rt.CreateObject("Shadow", &root);
    AddHandPicture(shadow, "ShadowPicture", Game::Art::HandShadow(rt), kHandOrder);
    auto& finger = rt.CreateObject("Finger", &root);
    AddHandPicture(finger, "FingerPicture", Game::Art::PointingHand(rt), kHandOrder + 1);
    shadow.transform().localRotation = Quaternion::AngleZ(kHandTilt);
    finger.transform().localRotation = Quaternion::AngleZ(kHandTilt);
    hand.finger = &finger.transform();
    hand.shadow = &shadow.transform();
}

}  // namespace

TutorialTargets GameTutorialTargets() {
    TutorialTargets targets;
    targets.elevator = []() -> const Game::ElevatorHook* {
        return Game::Features::ElevatorFeature::Instance();
    };
    targets.chestPosition = [] {
        auto* box = Game::Features::BoxWithStickFeature::Instance();
        return box ? box->ChestPosition() : Engine::Vector2{};
    };
    return targets;
}

void RegisterTutorialTemplates(Resources& resources) {
    if (!resources.HasTemplate(T::kTwoPointTutorialHandTemplate))
        resources.RegisterTemplate(T::kTwoPointTutorialHandTemplate, &BuildHand);
}

void BuildTutorials(Runtime& rt, const TutorialTargets& targets) {
    RegisterTutorialTemplates(rt.resources());
    // The framework's desktop cursor is not part of the game: it removes itself.
    rt.CreateObject("HandCursor").AddComponent<KelvraCore::Helpers::HandCursor>();

    auto& root = rt.CreateObject("Tutorials");
    root.AddComponent<T::TutorialManager>();
    // The area lesson comes first: on a fully grown area it records itself as done at once,
    // before any other lesson has taken its turn.
    rt.CreateObject("ExpandAreaTutorial", &root).AddComponent<T::ExpandAreaTutorial>();
    rt.CreateObject("BuyMergeSellTutorial", &root).AddComponent<T::BuyMergeSellTutorial>();
    rt.CreateObject("ElevatorFeatureTutorial", &root)
        .AddComponent<T::ElevatorFeatureTutorial>()
        .elevator = targets.elevator;
    // Levels without a chest have no chest lesson.
    if (targets.chestPosition)
        rt.CreateObject("BoxWithStickFeatureTutorial", &root)
            .AddComponent<T::BoxWithStickFeatureTutorial>()
            .chestPosition = targets.chestPosition;
}

}  // namespace Scenes
