#include "game/agents/visuals/jelly_visual.h"

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/visuals/jelly_visuals_manager.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Visuals {

void JellyVisual::Awake() {
    _agent = GetComponent<Agent>();
    if (auto* sprite = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
        if (&sprite->gameObject() != &gameObject()) _picture = &sprite->transform();
    if (_picture) _restSize = _picture->localScale.x;
}

void JellyVisual::OnEnable() {
    _state.Reset();
    ShowRest();
    _manager = JellyVisualsManager::Ensure(gameObject().runtime()).Add(*this);
}

void JellyVisual::OnDisable() {
    if (JellyVisualsManager* manager = _manager.Get()) manager->Remove(*this);
    _manager.Reset();
    _state.Reset();
    ShowRest();
}

void JellyVisual::SetRestSize(float size) {
    _restSize = size;
    if (_showsRest && _picture) _picture->localScale = {size, size, size};
}

void JellyVisual::Celebrate(float delay, float strength) {
    _state.Celebrate(delay, strength);
}

void JellyVisual::Step(const JellyVisualTuning& tuning, const JellyFrameSteps& steps) {
    if (!_picture) return;
    const Engine::Vector3 at = transform().GetPosition();
    const bool held = _agent && _agent->Group && _agent->Group->HasInput;
    const JellyPose pose = StepJellyVisual(_state, {at.x, at.y}, held, tuning, steps);
    if (_state.atRest) {
        if (!_showsRest) ShowRest();
        return;
    }
    _showsRest = false;
    _picture->localRotation = Engine::Quaternion::AngleZ(pose.angleDegrees);
    _picture->localScale = {_restSize * pose.scale.x, _restSize * pose.scale.y, _restSize};
}

void JellyVisual::ShowRest() {
    _showsRest = true;
    if (!_picture) return;
    _picture->localRotation = Engine::Quaternion::Identity();
    _picture->localScale = {_restSize, _restSize, _restSize};
}

}  // namespace Game::Visuals
