#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "game/agents/visuals/jelly_motion.h"
#include "platform/engine/weak_ref.h"

namespace Game {
class Agent;
}

namespace Game::Visuals {

class JellyVisual;

// Steps the pictures of every jelly in play in one walk after the frame's physics and game logic
// (its late step), instead of one per-frame step per jelly. The motion states sit packed in one
// list and each jelly is read through its Agent only (the body's velocity cached for the jobs and
// its group's hold), so a settled crowd of thousands costs a few reads a jelly. The scene gets
// one as soon as its first jelly enters play (Ensure), together with the merge celebration.
class JellyVisualsManager : public Singleton<JellyVisualsManager> {
public:
    JellyVisualTuning tuning;

    // The scene's manager, made now if it has none yet.
    static JellyVisualsManager& Ensure(Engine::Runtime& runtime);

    // Listed while the jelly is in play, starting still; the reference is what the visual keeps.
    Engine::WeakRef<JellyVisualsManager> Add(JellyVisual& visual, Agent& agent);
    void Remove(JellyVisual& visual);
    JellyVisualState& StateOf(const JellyVisual& visual);
    const JellyVisualState& StateOf(const JellyVisual& visual) const;
    void SetRestSize(const JellyVisual& visual, float size);
    size_t Count() const { return _entries.size(); }

protected:
    void LateUpdate() override;
    void InstanceDestroy() override;

private:
    struct Entry {
        JellyVisual* visual = nullptr;
        const Agent* agent = nullptr;
        Engine::Transform* picture = nullptr;
        float restSize = 1.f;
        bool showsRest = true;
        JellyVisualState state;
    };
    static void Step(Entry& entry, const JellyVisualTuning& tuning, const JellyFrameSteps& steps);

    std::vector<Entry> _entries;
};

}  // namespace Game::Visuals
