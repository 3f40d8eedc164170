#pragma once

#include "platform/engine/runtime.h"

// The base of every manager component: one instance of T reached through Instance(). A second
// copy destroys itself when it is created, and until it is gone it does nothing at all: the copy
// of a persistent manager in a reloaded scene would otherwise answer that scene's first events
// next to the real one (a second "level started" in the analytics log, for one).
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
    // The creation step of the instance that stays; a duplicate never reaches it.
    virtual void InstanceAwake() {}
    // The destruction step of that instance; a duplicate never reaches it either.
    virtual void InstanceDestroy() {}

    // A duplicate switches its object off at once, so none of its components subscribe, start,
    // step or hear the application's notifications, and has it destroyed at the end of the frame.
    void Awake() final {
        T* held = _instance.Get();
        auto& object = gameObject();
        if (held && held != static_cast<T*>(this)) {
            duplicate_ = true;
            object.SetActive(false);
            object.runtime().Destroy(object);
        } else {
            _instance = Engine::WeakRef<T>(static_cast<T*>(this), LifeToken());
        }
        if (SurvivesSceneLoads()) {
            // Also for a condemned copy: it stays out of the scene being unloaded until it is gone.
            object.transform().SetParent(nullptr);
            object.runtime().DontDestroyOnLoad(object);
        }
        if (!duplicate_) InstanceAwake();
    }

    // Cleared only when the instance itself goes away: a duplicate's end must not forget the
    // instance, or the copy in the next reloaded scene would find no one and stay as a second.
    void OnDestroy() final {
        if (duplicate_) return;
        InstanceDestroy();
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

    void OnApplicationQuit() override {
        _instance.Reset();
        gameObject().runtime().Destroy(gameObject());
    }

    virtual bool SurvivesSceneLoads() const { return false; }

private:
    static inline Engine::WeakRef<T> _instance;
    bool duplicate_ = false;  // another live instance was found at the creation step
};

// A singleton that lives for the whole run: a root object kept across scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    bool SurvivesSceneLoads() const final { return true; }
};
