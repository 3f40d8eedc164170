#pragma once

#include <span>
#include <vector>

#include "game/agents/jobs/agent_params.h"
#include "game/agents/settings/agent_settings.h"

// The pull and push that hold a group's jellies together.
namespace Game {

// What an own jelly at offset w from a jelly adds to that jelly's velocity: a push away when
// close, a pull towards it otherwise, weaker with distance.
Engine::Vector2 CohesionTerm(const AgentMainJobSettings& s, Engine::Vector2 w);

// Working memory of CohesionVelocities, kept between calls.
struct CohesionTable {
    std::vector<float> x, y;          // the jellies' positions, padded
    std::vector<float> termX, termY;  // row i, column j: what jelly j adds to jelly i
};

// Every jelly's cohesion velocity: the sum of the CohesionTerm of every other jelly of the
// group, added in ascending order. Each pair is worked out once, four pairs at a time: seen from
// the other jelly the offset is mirrored, and so is the term, exactly (zeros aside, which add
// nothing to a sum that starts at +0). A sum that is not a finite number may differ from the
// one-by-one sum in its bits; callers redo those.
void CohesionVelocities(const AgentMainJobSettings& s, std::span<const InternalAgentParams> agents,
                        CohesionTable& table, std::vector<Engine::Vector2>& out);

}  // namespace Game
