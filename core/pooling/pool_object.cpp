#include "core/pooling/pool_object.h"

#include "core/pooling/pool_stack.h"
#include "platform/engine/log.h"

namespace KelvraCore::Pooling {

PoolObject::PoolObject(Engine::GameObject& copy, PoolStack& stack)
    : _copy(copy.Weak()), _poolStack(&stack) {
    for (const auto& component : copy.components())
        if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) {
            _poolable = Engine::WeakRef<IPoolable>(poolable, component->LifeToken());
            break;
        }
    OnPoolObjectCreated.Invoke(this);
}

void PoolObject::Activate() {
    if (_isActive) {
        Engine::Log::Warning("PoolObject is already activated!");
        return;
    }
    _isActive = true;
    if (Engine::GameObject* copy = Copy()) copy->SetActive(true);
    if (IPoolable* poolable = _poolable.Get()) poolable->OnActivation();
}

void PoolObject::Deactivate() {
    if (!_isActive) {
        Engine::Log::Warning("PoolObject is already deactivated!");
        return;
    }
    _isActive = false;
    if (Engine::GameObject* copy = Copy()) {
        // Deactivated before it leaves its parent, so that leaving an inactive parent does not
        // wake it for a moment. It keeps its world position and rotation but its own scale: a
        // parent's scale would otherwise pile up over the rounds of handing out and giving back.
        copy->SetActive(false);
        Engine::Transform& transform = copy->transform();
        const Engine::Vector3 scale = transform.localScale;
        transform.SetParent(nullptr, true);
        transform.localScale = scale;
    }
    _poolStack->Requeue(*this);
}

}  // namespace KelvraCore::Pooling
