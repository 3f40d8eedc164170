#pragma once

#include "core/events/event_handler.h"
#include "core/pooling/i_poolable.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"

namespace KelvraCore::Pooling {

class PoolStack;

// The bookkeeping of one pooled copy: whether it is handed out, whether it waits in its stack's
// queue, and the copy's IPoolable component. The copy itself is a scene object; if something
// destroys it, Copy() reads as null and the stack drops it.
class PoolObject {
public:
    // Raised for every new copy, once its bookkeeping is complete.
    static inline EventSystem::EventHandler<PoolObject*> OnPoolObjectCreated;

    PoolObject(Engine::GameObject& copy, PoolStack& stack);
    PoolObject(const PoolObject&) = delete;
    PoolObject& operator=(const PoolObject&) = delete;

    Engine::GameObject* Copy() const { return _copy.Get(); }
    PoolStack& Stack() const { return *_poolStack; }
    // Handed out and not given back yet.
    bool IsActive() const { return _isActive; }
    // Waiting in its stack's queue (a copy of a non-expanding pool always is).
    bool IsQueued() const { return _isQueued; }

    // Activates the copy and tells its IPoolable; a copy already handed out only logs
    // "PoolObject is already activated!".
    void Activate();
    // Deactivates the copy, moves it to the scene root keeping its world position and rotation
    // (and its local scale), and queues it again; a copy not handed out only logs
    // "PoolObject is already deactivated!".
    void Deactivate();

private:
    friend class PoolStack;

    Engine::WeakRef<Engine::GameObject> _copy;
    PoolStack* _poolStack;
    Engine::WeakRef<IPoolable> _poolable;
    bool _isActive = false;
    bool _isQueued = false;
};

}  // namespace KelvraCore::Pooling
