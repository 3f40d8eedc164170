#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/weak_ref.h"

// An interface a lower module owns and a manager of a higher module implements, reached like a
// singleton: the one live component implementing I, found once and held weakly, so the lower
// module asks without including the higher one.
template <class I>
class SingletonInterface {
public:
    static I* Instance() {
        if (I* held = _instance.Get()) return held;
        if (!Engine::Runtime::HasCurrent()) return nullptr;
        I* found = Engine::Runtime::Current().FindObjectOfType<I>(true);
        const auto* component = dynamic_cast<const Engine::Component*>(found);
        _instance =
            component ? Engine::WeakRef<I>(found, component->LifeToken()) : Engine::WeakRef<I>();
        return found;
    }

protected:
    SingletonInterface() = default;
    ~SingletonInterface() = default;

private:
    static inline Engine::WeakRef<I> _instance;
};
