#pragma once

#include <cstddef>

#include "game/agents/visuals/jelly_motion.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"

namespace Game::Visuals {

class JellyVisualsManager;

// The soft look of one jelly: squash, wobble and pop of its picture (the sprite child), never of
// its body. It has no per-frame step of its own: while the jelly is in play the scene's
// JellyVisualsManager keeps its state in one packed list and steps them all in a single walk.
// The state starts over whenever the jelly leaves or re-enters its pool.
class JellyVisual : public Engine::Component {
public:
    // The picture's size when round and still (the jelly's mesh size).
    void SetRestSize(float size);
    float RestSize() const { return _restSize; }
    // A merge's pop reaching this jelly after `delay` seconds.
    void Celebrate(float delay, float strength = 1.f);
    // The picture's motion; a still one while the jelly is not in play.
    JellyVisualState State() const;
    Engine::Transform* Picture() const { return _picture; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class JellyVisualsManager;
    void ShowRest();

    Engine::Transform* _picture = nullptr;
    float _restSize = 1.f;
    Engine::WeakRef<JellyVisualsManager> _manager;
    size_t _slot = 0;
};

}  // namespace Game::Visuals
