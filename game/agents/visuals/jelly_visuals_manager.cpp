#include "game/agents/visuals/jelly_visuals_manager.h"

#include "game/agents/visuals/jelly_visual.h"
#include "game/agents/visuals/merge_celebration.h"
#include "platform/engine/time.h"

namespace Game::Visuals {

JellyVisualsManager& JellyVisualsManager::Ensure(Engine::Runtime& runtime) {
    if (JellyVisualsManager* manager = Instance()) return *manager;
    Engine::GameObject& object = runtime.CreateObject("JellyVisuals");
    JellyVisualsManager& manager = object.AddComponent<JellyVisualsManager>();
    object.AddComponent<MergeCelebration>();
    return manager;
}

Engine::WeakRef<JellyVisualsManager> JellyVisualsManager::Add(JellyVisual& visual) {
    visual._slot = _visuals.size();
    _visuals.push_back(&visual);
    return WeakSelf(this);
}

void JellyVisualsManager::Remove(JellyVisual& visual) {
    const size_t slot = visual._slot;
    if (slot >= _visuals.size() || _visuals[slot] != &visual) return;
    // Swap with the last: the order of the walk does not matter.
    _visuals[slot] = _visuals.back();
    _visuals[slot]->_slot = slot;
    _visuals.pop_back();
}

void JellyVisualsManager::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    if (!(dt > 0.f)) return;  // paused: the pictures hold still
    const JellyFrameSteps steps = JellyFrameSteps::For(tuning, dt);
    for (JellyVisual* visual : _visuals) visual->Step(tuning, steps);
}

void JellyVisualsManager::OnDestroy() {
    for (JellyVisual* visual : _visuals) visual->_manager.Reset();
    _visuals.clear();
    Singleton<JellyVisualsManager>::OnDestroy();
}

}  // namespace Game::Visuals
