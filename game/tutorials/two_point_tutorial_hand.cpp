#include "game/tutorials/two_point_tutorial_hand.h"

#include <algorithm>

#include "game/agents/agent_group.h"
#include "platform/engine/runtime.h"
#include "platform/engine/weak_ref.h"
#include "platform/tween/tweens.h"

namespace Game::TutorialSystem {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The finger's look between lifted (0) and pressed (1): pressed it is a little smaller and its
// shadow tucks in under it; lifted, the shadow falls further away.
constexpr float kLiftedScale = 1.08f;
constexpr float kPressedScale = 0.9f;
constexpr Vector2 kLiftedShadow{0.22f, -0.26f};
constexpr Vector2 kPressedShadow{0.07f, -0.08f};
// How much of the way to its new look the finger goes per step of the glide (about a tenth of a
// second to press or lift at 60 frames a second).
constexpr float kPressFollow = 0.25f;

}  // namespace

TwoPointTutorialHand::Point TwoPointTutorialHand::Follow(AgentGroup& group) {
    Engine::WeakRef<AgentGroup> ref(&group, group.LifeToken());
    return [ref, last = group.GroupCenter]() mutable {
        if (const AgentGroup* g = ref.Get()) last = g->GroupCenter;
        return last;
    };
}

void TwoPointTutorialHand::Activate(AgentGroup& agentGroupA, AgentGroup& agentGroupB) {
    Run(Follow(agentGroupA), Follow(agentGroupB));
}

void TwoPointTutorialHand::Activate(AgentGroup& agentGroupA, Vector2 b) {
    Run(Follow(agentGroupA), [b] { return b; });
}

void TwoPointTutorialHand::Activate(Point a, Vector2 b) {
    Run(std::move(a), [b] { return b; });
}

void TwoPointTutorialHand::Activate(AgentGroup& agentGroupA, Point b) {
    Run(Follow(agentGroupA), std::move(b));
}

void TwoPointTutorialHand::Run(Point a, Point b) {
    _tween.Kill();
    _a = std::move(a);
    _b = std::move(b);
    _pressing = true;
    _press = 1.f;
    Step(0.f);
    _tween = Engine::Tweens::To(0.f, 1.f, TWEEN_DURATION, [this](float t) { Step(t); })
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo)
                 .SetLink(LifeToken());
}

void TwoPointTutorialHand::Step(float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t != _t) _pressing = t > _t;
    _t = t;
    if (_a) _lastA = _a();
    if (_b) _lastB = _b();
    const Vector2 at = _lastA + (_lastB - _lastA) * t;
    transform().SetPosition(Vector3(at.x, at.y, 0.f));
    _press += ((_pressing ? 1.f : 0.f) - _press) * kPressFollow;
    ShowPress(_press);
}

void TwoPointTutorialHand::ShowPress(float amount) {
    if (finger) {
        const float s = kLiftedScale + (kPressedScale - kLiftedScale) * amount;
        finger->localScale = {s, s, 1.f};
    }
    if (shadow) {
        const Vector2 offset = kLiftedShadow + (kPressedShadow - kLiftedShadow) * amount;
        shadow->localPosition = {offset.x, offset.y, shadow->localPosition.z};
    }
}

void TwoPointTutorialHand::Deactivate() {
    _tween.Kill();
    gameObject().runtime().Destroy(gameObject());
}

void TwoPointTutorialHand::OnDisable() {
    _tween.Kill();
}

}  // namespace Game::TutorialSystem
