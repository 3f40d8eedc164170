#pragma once

#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Game {
class AgentGroup;
}

namespace Game::TutorialSystem {

// The pointing hand that glides back and forth between a start point A and an end point B.
// Both are read afresh at every step, so the hand follows groups and parts that move; a group
// that goes away leaves its last centre behind. Going from A to B the finger presses on the
// screen; coming back it is lifted, as a finger showing a drag would be.
class TwoPointTutorialHand : public Engine::Component {
public:
    static constexpr float TWEEN_DURATION = 0.75f;

    using Point = std::function<Engine::Vector2()>;

    // --- authored parts, moved to show the press; either may be missing
    Engine::Transform* finger = nullptr;
    Engine::Transform* shadow = nullptr;

    void Activate(AgentGroup& agentGroupA, AgentGroup& agentGroupB);
    void Activate(AgentGroup& agentGroupA, Engine::Vector2 b);
    void Activate(Point a, Engine::Vector2 b);
    void Activate(AgentGroup& agentGroupA, Point b);
    // Stops the glide and removes the hand's object.
    void Deactivate();

    bool IsGliding() const { return _tween.IsActive(); }
    // Where the glide runs between now, as last read.
    Engine::Vector2 PointA() const { return _lastA; }
    Engine::Vector2 PointB() const { return _lastB; }
    // 0 at A, 1 at B.
    float Progress() const { return _t; }
    // Pressing on the way from A to B, lifted on the way back.
    bool IsPressing() const { return _pressing; }

protected:
    void OnDisable() override;

private:
    static Point Follow(AgentGroup& group);
    void Run(Point a, Point b);
    void Step(float t);
    void ShowPress(float amount);

    Engine::Tween _tween;
    Point _a;
    Point _b;
    Engine::Vector2 _lastA;
    Engine::Vector2 _lastB;
    float _t = 0.f;
    bool _pressing = true;
    float _press = 1.f;  // eased towards 1 while pressing, 0 while lifted
};

}  // namespace Game::TutorialSystem
