/*
 * Both entry points hand the same area, radius and limit to the shared counting helpers and write
 * counter 0, so InternalAgentsInSellAreaCount must not be empty.
 */
#include "game/agents/jobs/sell_job.h"

#include "game/agents/reach_count.h"

namespace Game {

void SellJob::Execute(size_t index) const {
    CountIfInReach(InternalAgents, index, SellAreaPosition, SellAreaRadius, SellAreaMinAgentCount,
                   InternalAgentsInSellAreaCount[0]);
}

void SellJob::Run() const {
    CountInReach(InternalAgents, SellAreaPosition, SellAreaRadius, SellAreaMinAgentCount,
                 InternalAgentsInSellAreaCount[0]);
}

}  // namespace Game
