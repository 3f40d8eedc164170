#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The jelly count against the area's limit, "{0}/{1}", coloured when the area is full; it pulses
// when a purchase finds no room.
class AgentCountText : public Engine::Component {
public:
    Engine::Color agentCountNormalColor = Engine::Color::White();
    Engine::Color agentCountFullColor = Engine::Color::FromBytes(255, 96, 96);
    Engine::UI::Text* agentCountText = nullptr;

    void Refresh();
    void OnCountChanged(int) { Refresh(); }
    void OnAreaFullCantBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenSequence _onAreaFullCantBuySequence;
};

}  // namespace Game
