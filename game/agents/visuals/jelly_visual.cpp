/*
 * Ties one jelly's sprite child to the scene's JellyVisualsManager. Enabling resets the picture
 * and lists it there, and disabling does the reverse. In between, the manager owns the motion
 * state and writes the transform.
 */
#include "game/agents/visuals/jelly_visual.h"

#include "game/agents/agent.h"
#include "game/agents/visuals/jelly_visuals_manager.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Visuals {

void JellyVisual::Awake() {
    // A sprite on the jelly's own object is not taken, since scaling it would scale the body's
    // object too.
    if (auto* sprite = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
        if (&sprite->gameObject() != &gameObject()) _picture = &sprite->transform();
    if (_picture) _restSize = _picture->localScale.x;
}

void JellyVisual::OnEnable() {
    ShowRest();
    Agent* agent = GetComponent<Agent>();
    if (agent && _picture)
        _manager = JellyVisualsManager::Ensure(gameObject().runtime()).Add(*this, *agent);
}

void JellyVisual::OnDisable() {
    if (JellyVisualsManager* manager = _manager.Get()) manager->Remove(*this);
    // The slot is stale after Remove, so dropping the reference keeps Celebrate and State away
    // from it.
    _manager.Reset();
    ShowRest();
}

void JellyVisual::SetRestSize(float size) {
    _restSize = size;
    // A listed picture gets its new size from the manager's next step; otherwise it is written
    // directly.
    if (JellyVisualsManager* manager = _manager.Get())
        manager->SetRestSize(*this, size);
    else
        ShowRest();
}

void JellyVisual::Celebrate(float delay, float strength) {
    if (JellyVisualsManager* manager = _manager.Get())
        manager->StateOf(*this).Celebrate(delay, strength);
}

JellyVisualState JellyVisual::State() const {
    const JellyVisualsManager* manager = _manager.Get();
    return manager ? manager->StateOf(*this) : JellyVisualState{};
}

void JellyVisual::ShowRest() {
    if (!_picture) return;
    _picture->localRotation = Engine::Quaternion::Identity();
    _picture->localScale = {_restSize, _restSize, _restSize};
}

}  // namespace Game::Visuals
