#pragma once

#include <variant>
#include <vector>

#include "app/autoplay/snapshot.h"

// One thing the built-in player decides to do next.
namespace App::Autoplay {

// Look again after a while.
struct WaitPlan {
    double seconds = 0.1;
};

// Press and release a button at its on-screen centre.
struct TapPlan {
    ButtonKind button = ButtonKind::AddJelly;
    Engine::Vector2 screen;
};

// A merge, a sale, moving a group out of the way of a merge, or carrying one into the
// elevator.
enum class DragPurpose { Merge, Sell, Move, Deliver };

// Press on a group, slide to the destination and let go once the group got there. A merge
// follows the target group as it moves; a sale aims at the sell circle. A detour leads the
// group through the waypoints first, waiting at each until the group has caught up. The group
// held keeps every merge it makes, so a merge goes on up the ladder while the finger stays
// down: to the next group of the new level, or to the sell circle once the group has reached
// sellFromLevel. A delivery follows the elevator's collect point and is let go once the cabin
// has taken the group.
struct DragPlan {
    DragPurpose purpose = DragPurpose::Merge;
    int groupId = 0;
    int levelingIndex = 0;        // of the dragged group when the drag began
    Engine::Vector2 press;        // world units
    Engine::Vector2 destination;  // world units, when there is no target group
    int targetGroupId = -1;
    std::vector<Engine::Vector2> via;  // world units
    int sellFromLevel = 1 << 20;       // none: a merge never ends in a sale
};

using Plan = std::variant<WaitPlan, TapPlan, DragPlan>;

}  // namespace App::Autoplay
