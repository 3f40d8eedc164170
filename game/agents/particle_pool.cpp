/*
 * Places a pooled effect, sizes it to the expanded area when asked, plays it, and returns its
 * object to the pool once the particle system's main duration has passed.
 */
#include "game/agents/particle_pool.h"

#include "core/pooling/pooling_system.h"
#include "game/economy/area/area_expanding_manager.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"

namespace Game {

void ParticlePool::Execute(Engine::Vector3 position) {
    transform().SetPosition(position);
    if (scaleWithAreaExpand)
        if (auto* area = AreaExpandingManager::Instance()) {
            float s = area->ScaleFactor();
            transform().localScale = {s, s, s};
        }
    // Without a particle system there is no duration to wait for, so the object goes back at once.
    if (!particleSystem) return Deactivate();
    particleSystem->Play();
    Engine::Tweens::DelayedCall(particleSystem->main.duration, [this] { Deactivate(); })
        .SetTarget(this)
        .SetLink(LifeToken());
}

void ParticlePool::Deactivate() {
    if (particleSystem) particleSystem->Stop();
    KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
}

}  // namespace Game
