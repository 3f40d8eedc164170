#include "game/dev/frame_time_readout.h"

#include <fmt/format.h>

#include "game/agents/agent_group_manager.h"
#include "platform/engine/runtime.h"
#include "platform/render/frame_step_clock.h"
#include "platform/ui/text.h"

namespace Game {

void FrameTimeReadout::OnEnable() {
    Engine::FrameStepClock::Of(gameObject().runtime());  // counting from now on
    _nextRefresh = 0.0;
}

void FrameTimeReadout::Update() {
    // Unscaled wall time of the clock's own window, not game time: the readout keeps its pace
    // whatever the frame rate.
    const double now = gameObject().runtime().time().realtimeSinceStartup;
    if (now < _nextRefresh) return;
    _nextRefresh = now + REFRESH_SECONDS;
    Refresh();
}

void FrameTimeReadout::Refresh() {
    if (!text) return;
    const Engine::FrameStepFigures second =
        Engine::FrameStepClock::Of(gameObject().runtime()).LastSecond();
    const auto* manager = AgentGroupManager::Instance();
    text->text =
        fmt::format("avg {0:.2f} ms  worst {1:.2f} ms\n{2} jellies  {3} fps", second.meanMs,
                    second.worstMs, manager ? manager->AgentCount() : 0, second.frames);
}

}  // namespace Game
