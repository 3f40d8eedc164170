/*
 * Counts jellies strictly within the elevator's radius into one shared counter, which Run does not
 * reset, and stops as soon as the count reaches ElevatorMinAgentCount.
 */
#include "game/agents/elevator_job.h"

namespace Game {

void ElevatorJob::Execute(size_t index) const {
    int32_t& count = InternalAgentsInElevatorCount[0];
    if (!(float(count) < ElevatorMinAgentCount)) return;
    if ((InternalAgents[index].Position - ElevatorPosition).Magnitude() < ElevatorRadius) ++count;
}

void ElevatorJob::Run() const {
    for (size_t i = 0; i < InternalAgents.size(); ++i) {
        if (!(float(InternalAgentsInElevatorCount[0]) < ElevatorMinAgentCount)) return;
        Execute(i);
    }
}

}  // namespace Game
