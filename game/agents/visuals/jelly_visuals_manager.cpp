/*
 * Keeps one entry per jelly in play and, late in each frame, steps its motion and writes the
 * result to its picture. Add and Remove keep each visual's slot equal to its index in the list,
 * which the lookups rely on.
 */
#include "game/agents/visuals/jelly_visuals_manager.h"

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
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

Engine::WeakRef<JellyVisualsManager> JellyVisualsManager::Add(JellyVisual& visual, Agent& agent) {
    // The index this entry gets from the push_back below.
    visual._slot = _entries.size();
    Entry entry;
    entry.visual = &visual;
    entry.agent = &agent;
    entry.picture = visual._picture;
    entry.restSize = visual._restSize;
    _entries.push_back(entry);
    return WeakSelf(this);
}

void JellyVisualsManager::Remove(JellyVisual& visual) {
    const size_t slot = visual._slot;
    // The slot may be stale or still its default 0, so the entry must point back at this visual
    // before it is removed.
    if (slot >= _entries.size() || _entries[slot].visual != &visual) return;
    // Swap with the last: the order of the walk does not matter.
    _entries[slot] = _entries.back();
    // Also right when the removed entry is the last: it is copied onto itself and then dropped.
    _entries[slot].visual->_slot = slot;
    _entries.pop_back();
}

JellyVisualState& JellyVisualsManager::StateOf(const JellyVisual& visual) {
    // Throws for a slot past the end but does not check whose entry it is, so the visual must be
    // listed. Do not hold the reference across Add or Remove, which can move entries.
    return _entries.at(visual._slot).state;
}

const JellyVisualState& JellyVisualsManager::StateOf(const JellyVisual& visual) const {
    return _entries.at(visual._slot).state;
}

void JellyVisualsManager::SetRestSize(const JellyVisual& visual, float size) {
    Entry& entry = _entries.at(visual._slot);
    entry.restSize = size;
    entry.showsRest = false;  // written afresh by the next step
    // Without this a resting jelly would take the early way out; the next step now settles it
    // again and writes the new size.
    entry.state.atRest = false;
}

void JellyVisualsManager::Step(Entry& e, const JellyVisualTuning& tuning,
                               const JellyFrameSteps& steps) {
    const bool held = e.agent->Group && e.agent->Group->HasInput;
    const JellyPose pose = StepJellyVisual(e.state, e.agent->CachedVelocity(), held, tuning, steps);
    if (e.state.atRest) {
        // The resting transform is written once on settling, and later frames leave the picture
        // untouched.
        if (!e.showsRest) {
            e.showsRest = true;
            e.picture->localRotation = Engine::Quaternion::Identity();
            e.picture->localScale = {e.restSize, e.restSize, e.restSize};
        }
        return;
    }
    e.showsRest = false;
    e.picture->localRotation = pose.angleDegrees == 0.f
                                   ? Engine::Quaternion::Identity()
                                   : Engine::Quaternion::AngleZ(pose.angleDegrees);
    e.picture->localScale = {e.restSize * pose.scale.x, e.restSize * pose.scale.y, e.restSize};
}

void JellyVisualsManager::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    // StepJellyVisual returns the plain pose when dt is zero, and Step would draw that over a
    // jelly caught mid-squash.
    if (!(dt > 0.f)) return;  // paused: the pictures hold still
    const JellyFrameSteps steps = JellyFrameSteps::For(tuning, dt);
    for (Entry& entry : _entries) Step(entry, tuning, steps);
}

void JellyVisualsManager::InstanceDestroy() {
    // Visuals can outlive the manager, so their references are cleared before the entries go.
    for (Entry& entry : _entries) entry.visual->_manager.Reset();
    _entries.clear();
}

}  // namespace Game::Visuals
