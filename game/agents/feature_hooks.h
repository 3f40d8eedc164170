#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace Game {

class AgentGroup;

// What the job controller asks of the elevator: whether a ride takes groups now, the level and
// colour it wishes for, where it collects, and the hand-over of a group that has reached it. The
// elevator feature hooks itself into the controller on the levels that have one.
class ElevatorHook {
public:
    virtual ~ElevatorHook() = default;
    virtual bool IsElevatorActive() const = 0;
    virtual int CurrentWishLevelingIndex() const = 0;
    virtual int CurrentWishColoringIndex() const = 0;
    virtual Engine::Vector2 GetCollectPoint() const = 0;
    virtual void Collect(AgentGroup& group) = 0;
};

// What the job controller asks of the propeller: whether it runs on this level, where its points
// are and how far they reach, and the report of a falling group that touched point selectedIndex.
class PropellerHook {
public:
    virtual ~PropellerHook() = default;
    virtual bool IsPropellerActivated() const = 0;
    virtual void GetPointValues(std::vector<Engine::Vector2>& points, float& radius) const = 0;
    virtual void SetResults(AgentGroup& group, int selectedIndex) = 0;
};

}  // namespace Game
