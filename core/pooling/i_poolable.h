#pragma once

namespace KelvraCore::Pooling {

// Implemented next to Engine::Component by a pooled object's root component that wants to know
// when its copy is handed out (after it has been placed and activated).
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnActivation() = 0;
};

}  // namespace KelvraCore::Pooling
