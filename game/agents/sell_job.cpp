/*
 * Counts the jellies strictly inside the sell circle into one shared counter, which stops rising
 * once it reaches SellAreaMinAgentCount.
 */
#include "game/agents/sell_job.h"

namespace Game {

void SellJob::Execute(size_t index) const {
    int32_t& count = InternalAgentsInSellAreaCount[0];
    if (count >= SellAreaMinAgentCount) return;
    if ((InternalAgents[index].Position - SellAreaPosition).Magnitude() < SellAreaRadius) ++count;
}

void SellJob::Run() const {
    for (size_t i = 0; i < InternalAgents.size(); ++i) {
        if (InternalAgentsInSellAreaCount[0] >= SellAreaMinAgentCount) return;
        Execute(i);
    }
}

}  // namespace Game
