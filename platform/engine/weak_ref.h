#pragma once

#include <memory>

namespace Engine {

// Every object and component owns a life token; a WeakRef sees whether its target still lives,
// so a reference kept past the target's destruction reads as empty instead of dangling.
using LifeTokenPtr = std::shared_ptr<const void>;

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target, const LifeTokenPtr& token) : target_(target), token_(token) {}

    T* Get() const { return token_.expired() ? nullptr : target_; }
    bool IsAlive() const { return !token_.expired() && target_ != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { *this = WeakRef(); }
    bool Holds(const void* p) const { return target_ == p; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace Engine
