#include "game/agents/jobs/elevator_job.h"

#include "game/agents/reach_count.h"

namespace Game {

// The needed number is a float here: a whole count compares with it as a float.
void ElevatorJob::Execute(size_t index) const {
    CountIfInReach(InternalAgents, index, ElevatorPosition, ElevatorRadius, ElevatorMinAgentCount,
                   InternalAgentsInElevatorCount[0]);
}

void ElevatorJob::Run() const {
    CountInReach(InternalAgents, ElevatorPosition, ElevatorRadius, ElevatorMinAgentCount,
                 InternalAgentsInElevatorCount[0]);
}

}  // namespace Game
