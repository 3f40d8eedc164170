#pragma once

#include <cstdint>
#include <vector>

#include "core/events/event_handler.h"

namespace Game {
class Agent;
class AgentGroup;

// The jellies that leave a group. RemovedAgents is the group's own list, not a copy.
struct RemoveAgentsValues {
    int32_t GroupId = 0;
    std::vector<Agent*>* RemovedAgents = nullptr;
};
}  // namespace Game

namespace Game::Events {

// Jelly and group notifications.
struct AgentEvents {
    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;

    static inline Event<RemoveAgentsValues> OnRemoveAgents;
    static inline Event<AgentGroup*> OnAddAgentGroup;
    static inline Event<AgentGroup*> OnRemoveAgentGroup;
    static inline Event<int> OnCountOfAddableGroupsChanged;
    static inline Event<> OnAgentInputEnd;
    static inline Event<> OnNewReachedLevelingIndex;
    // A merge has made this group (the keeper, already at its new level and trimmed).
    static inline Event<AgentGroup*> OnAgentGroupMergedInto;
};

}  // namespace Game::Events
