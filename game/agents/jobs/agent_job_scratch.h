#pragma once

#include <vector>

#include "game/agents/jobs/cohesion.h"
#include "game/agents/jobs/external_grid.h"
#include "platform/engine/math.h"

namespace Game {

// Working memory of the main jobs one thread runs. It is kept between groups and frames, so a
// frame allocates nothing once the buffers have grown to the largest group.
struct AgentJobScratch {
    CohesionTable cohesion;
    std::vector<Engine::Vector2> internal;  // each own jelly's cohesion velocity
    std::vector<ExternalGrid::Near> near;   // the other groups' jellies near one jelly
};

}  // namespace Game
