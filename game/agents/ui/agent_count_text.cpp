/*
 * Keeps the jelly count label in step with the group manager and the area, and pulses it when a
 * purchase is refused. It listens to game events only between OnEnable and OnDisable. The count
 * and area events all end in Refresh, which reads the current numbers afresh and ignores what the
 * event carried.
 */
#include "game/agents/ui/agent_count_text.h"

#include <fmt/format.h>

#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;

void AgentCountText::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &AgentCountText::Refresh);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &AgentCountText::Refresh);
    AgentEvents::OnCountOfAddableGroupsChanged.AddListener(this, &AgentCountText::OnCountChanged);
    GameEvents::OnAreaFullCantBuy.AddListener(this, &AgentCountText::OnAreaFullCantBuy);
    // Events raised while this was disabled were missed, so the label catches up here.
    Refresh();
}

// Mirrors OnEnable: a listener added there must be removed here too.
void AgentCountText::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &AgentCountText::Refresh);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &AgentCountText::Refresh);
    AgentEvents::OnCountOfAddableGroupsChanged.RemoveListener(this,
                                                              &AgentCountText::OnCountChanged);
    GameEvents::OnAreaFullCantBuy.RemoveListener(this, &AgentCountText::OnAreaFullCantBuy);
}

void AgentCountText::Refresh() {
    auto* manager = AgentGroupManager::Instance();
    auto* area = AreaExpandingManager::Instance();
    // If a manager is absent, the label keeps its old text until a later event refreshes it.
    if (!agentCountText || !manager || !area) return;
    const int count = manager->AgentCount();
    const int limit = area->GetAgentCountLimit();
    agentCountText->text = fmt::format("{0}/{1}", count, limit);
    // Full as soon as the next group has no room, so the colour explains a refused purchase.
    agentCountText->color =
        manager->CanAddAgentGroup() ? agentCountNormalColor : agentCountFullColor;
}

void AgentCountText::OnAreaFullCantBuy() {
    // A refusal during a running pulse would otherwise leave two sequences driving the same scale.
    _onAreaFullCantBuySequence.Kill();
    auto& t = transform();
    // The stopped pulse may have left the scale partway, so the new one starts from full size.
    t.localScale = Engine::Vector3::One();
    _onAreaFullCantBuySequence = Engine::Tweens::Sequence();
    // Up to 1.1 in 0.1 s and back to 1 in 0.15 s, a quarter of a second in all.
    _onAreaFullCantBuySequence
        .Append(Engine::Tweens::Scale(t, 1.1f, 0.1f).SetEase(Engine::Ease::OutBack))
        .Append(Engine::Tweens::Scale(t, 1.f, 0.15f).SetEase(Engine::Ease::OutBack))
        .SetLink(gameObject().LifeToken());
}

}  // namespace Game
