#pragma once

#include "platform/engine/runtime.h"

// The base of every manager component: one instance of T reached through Instance(). A second
// copy destroys itself when it is created.
template <class T>
class Singleton : public Engine::Component {
public:
    // The stored instance, or the first live T found anywhere (inactive ones included), which makes
    // a manager usable before its own creation step has run.
    static T* Instance() {
        if (T* held = _instance.Get()) return held;
        if (!Engine::Runtime::HasCurrent()) return nullptr;
        T* found = Engine::Runtime::Current().FindObjectOfType<T>(true);
        _instance = found ? Engine::WeakRef<T>(found, found->LifeToken()) : Engine::WeakRef<T>();
        return found;
    }

protected:
    void Awake() override {
        T* held = _instance.Get();
        if (held && held != static_cast<T*>(this)) {
            gameObject().runtime().Destroy(gameObject());
            return;
        }
        _instance = Engine::WeakRef<T>(static_cast<T*>(this), LifeToken());
    }

    // Cleared whichever copy goes away; the next Instance() searches again.
    void OnDestroy() override { _instance.Reset(); }

    void OnApplicationQuit() override {
        _instance.Reset();
        gameObject().runtime().Destroy(gameObject());
    }

private:
    static inline Engine::WeakRef<T> _instance;
};

// A singleton that lives for the whole run: a root object kept across scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        // Also for a condemned copy: it stays out of the scene being unloaded until it is gone.
        auto& object = this->gameObject();
        object.transform().SetParent(nullptr);
        object.runtime().DontDestroyOnLoad(object);
    }
};
