#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "game/agents/visuals/jelly_motion.h"
#include "platform/engine/weak_ref.h"

namespace Game::Visuals {

class JellyVisual;

// Steps the pictures of every jelly in play in one walk after the frame's physics and game logic
// (its late step), instead of one per-frame step per jelly: with thousands of jellies that keeps
// the frame from reaching into each jelly's components. The scene gets one as soon as its first
// jelly enters play (Ensure), together with the merge celebration.
class JellyVisualsManager : public Singleton<JellyVisualsManager> {
public:
    JellyVisualTuning tuning;

    // The scene's manager, made now if it has none yet.
    static JellyVisualsManager& Ensure(Engine::Runtime& runtime);

    // Listed while the jelly is in play; the reference is what the visual keeps.
    Engine::WeakRef<JellyVisualsManager> Add(JellyVisual& visual);
    void Remove(JellyVisual& visual);
    size_t Count() const { return _visuals.size(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<JellyVisual*> _visuals;
};

}  // namespace Game::Visuals
