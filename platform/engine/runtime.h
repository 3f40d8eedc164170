#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/engine/time.h"

namespace Engine {

// A platform service stepped by the runtime each frame (input, UI events, physics, tweens,
// rendering). Hooks run in the order the systems were added.
class System {
public:
    virtual ~System() = default;
    virtual void EarlyUpdate(Runtime&) {}  // before Start/Update: input and pointer events
    virtual void FixedUpdate(Runtime&) {}  // physics
    virtual void PostUpdate(Runtime&) {}   // after Update and sequences: tweens
    virtual void Render(Runtime&) {}       // after LateUpdate, on frames that are drawn
    virtual void EndOfFrame(Runtime&) {}   // after deferred destruction
    // The application's pause and focus notifications, before the components hear them.
    virtual void ApplicationPause(Runtime&, bool /*paused*/) {}
    virtual void ApplicationFocus(Runtime&, bool /*hasFocus*/) {}
};

struct DisplayState {
    int width = 540;
    int height = 960;
    Rect safeArea{0.f, 0.f, 540.f, 960.f};  // in screen pixels, origin bottom-left
};

struct RuntimeOptions {
    std::string assetsDir = Resources::DefaultAssetsDir();
    bool fixedStepMode = false;
    float fixedStep = 1.f / 60.f;
    uint64_t seed = 12345;
    // Shortest time an asynchronous scene load takes, so the loading bar is seen to fill.
    float minimumAsyncLoadSeconds = 0.5f;
};

// The engine: objects, scenes, the frame loop and its clock. One runtime is current at a time;
// the static facades (Time, Random, Application, Screen) read it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // --- objects
    // A new root object (or child of parent) in the active scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds the template registered at the path; the new object is named "<last segment>(Clone)".
    GameObject& Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void Destroy(GameObject& object, float delaySeconds);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (const auto& c : o->components_)
                if (!c->destroyed_)
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (const auto& c : o->components_)
                if (!c->destroyed_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    GameObject* FindObject(const std::string& name) const;  // first active one with the name
    size_t objectCount() const { return objects_.size(); }

    // --- scenes
    void RegisterScene(int buildIndex, SceneDefinition definition);
    bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    // Runs the start-up operations once, then loads scene 0 at once.
    void AddStartupOperation(std::function<void()> operation);
    void Boot(int firstScene = 0);
    // Replaces the active scene at the end of this frame. An unknown build index is logged and
    // nothing is loaded, by either load; the asynchronous one then returns a finished operation.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    const Scene& GetActiveScene() const { return activeScene_; }
    // Listeners are told after each scene's objects have run their creation steps.
    int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    // --- frame
    // One frame. realDeltaSeconds is ignored in fixed-step mode. draw runs the render hooks.
    void Step(float realDeltaSeconds, bool draw = true);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // --- sequences
    using SequenceId = uint64_t;
    // Runs the sequence now up to its first wait; it ends early when the owner is destroyed or
    // becomes inactive. Whatever a sequence throws, at its start or later, is logged and ends it.
    SequenceId StartSequence(Sequence sequence, const Component* owner = nullptr);
    void StopSequence(SequenceId id);
    void StopSequences(const Component* owner);
    bool IsSequenceRunning(SequenceId id) const;

    // --- application
    void NotifyPause(bool paused);
    void NotifyFocus(bool hasFocus);
    // Sends the quit notification; the host ends the loop when quitRequested() is true.
    void NotifyQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool quitting() const { return quitting_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    DisplayState& display() { return display_; }
    const DisplayState& display() const { return display_; }
    Resources& resources() { return resources_; }
    const Resources& resources() const { return resources_; }

    // --- systems
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemsByType_[typeid(T)] = &ref;
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Destroys every object (became-inactive and destruction steps run). Called by the
    // destructor; the host calls it after the quit notification.
    void Shutdown();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct RunningSequence {
        SequenceId id;
        Sequence sequence;
        WeakRef<const Component> owner;
        bool hasOwner;
        bool stopped = false;  // frames are destroyed between resumes, never inside one
    };
    struct PendingAsyncLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        size_t stepsDone = 0;
        double startedAt = 0.0;
    };
    struct DelayedDestroy {
        WeakRef<GameObject> object;
        double at;
    };

    bool Suspended() const { return buildingScene_ || instantiateDepth_ > 0; }
    void OnComponentAttached(GameObject& object, Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void ActivateHierarchy(GameObject& object);    // Awake + OnEnable where due
    void DeactivateHierarchy(GameObject& object);  // OnDisable where due
    void AwakeAndEnable(Component& component);
    void Disable(Component& component);
    void ActivatePending();
    void RunStarts();
    void RunFrameSteps(bool GameObject::*mayStep, bool Component::*hasStep,
                       void (Component::*step)());
    void RunSequences();
    bool ResumeIfDue(RunningSequence& running);
    void ArmWait(Sequence::promise_type& promise);
    void FlushDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveDestroyed();
    void AdvanceAsyncLoad();
    void SwitchScene(int buildIndex);
    // Calls f on each awake, not destroyed component of an active object, in creation order, that
    // `wants` accepts. `wants` is asked first, so objects none of whose components want the call
    // (most of a crowd of jellies) never walk their parent chain.
    template <class Wants, class F>
    void ForEachLiveComponent(Wants&& wants, F&& f);
    template <class Wants, class F>
    static void ForEachLiveComponentOf(GameObject& object, Wants&& wants, F&& f);
    template <class F>
    void ForEachLiveComponent(F&& f) {
        ForEachLiveComponent([](const Component&) { return true; }, std::forward<F>(f));
    }

    RuntimeOptions options_;
    Resources resources_;
    TimeState time_;
    DisplayState display_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingActivation_;
    std::vector<WeakRef<GameObject>> destroyQueue_;
    std::vector<WeakRef<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::map<int, SceneDefinition> scenes_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    int pendingSyncLoad_ = -1;
    std::unique_ptr<PendingAsyncLoad> asyncLoad_;
    std::vector<std::function<void()>> startupOperations_;
    bool booted_ = false;
    std::map<int, std::function<void(const Scene&)>> sceneLoadedListeners_;
    int nextListenerId_ = 1;
    std::vector<RunningSequence> sequences_;
    SequenceId nextSequenceId_ = 1;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemsByType_;
    bool buildingScene_ = false;
    bool inFrame_ = false;
    int instantiateDepth_ = 0;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool startsPending_ = false;        // a component was enabled that has not started yet
    bool destroyedSinceSweep_ = false;  // destroyed objects or components wait for removal
    bool shutDown_ = false;
    int targetFrameRate_ = -1;
    uint64_t nextObjectOrder_ = 1;
};

// Application-wide settings and requests, on the current runtime.
namespace Application {
void SetTargetFrameRate(int fps);
int targetFrameRate();
void Quit();
}  // namespace Application

// The screen of the current runtime, in pixels with the origin at the bottom left.
namespace Screen {
int width();
int height();
Rect safeArea();
}  // namespace Screen

}  // namespace Engine
