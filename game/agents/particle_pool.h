#pragma once

#include "platform/engine/object.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

// A pooled purchase effect: plays where it is asked to and goes back to its pool when done.
class ParticlePool : public Engine::Component {
public:
    Engine::ParticleSystem* particleSystem = nullptr;
    bool scaleWithAreaExpand = false;

    void Execute(Engine::Vector3 position);
    void Deactivate();
};

}  // namespace Game
