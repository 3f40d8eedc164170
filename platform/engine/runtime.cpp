/*
 * Drives the life of objects, components, scenes and sequences. Step runs a frame in a fixed
 * order: clocks, starts, updates, sequences, late updates, drawing, destruction and last a scene
 * change, so objects are freed only after the passes over them have ended. Creation steps are held
 * back while a scene or template is being built and run together afterwards. Destruction has two
 * phases, first marking and running the final steps, then freeing the memory. Callbacks may
 * create, attach or destroy at almost any point, which is why loops here go by index, work on
 * copies or swap queues out first.
 */
#include "platform/engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace Engine {
namespace {
// The live runtimes, newest last: the newest is the context the static facades read. A list,
// not a chain of "previous" links, because runtimes are not always destroyed newest first (a
// test replacing its runtime makes the new one before the old one goes).
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}

// Every error a sequence lets out is logged the same way, whatever was thrown, and ends only that
// sequence: the frame goes on.
void LogSequenceError(const std::exception_ptr& error) {
    // Rethrowing is the only way to look inside an exception_ptr; the last handler covers thrown
    // values that do not derive from std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in a sequence: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in a sequence");
    }
}

void LogUnknownScene(int buildIndex) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
}

// "Menu/Buttons/Play" gives "Play"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), resources_(options_.assetsDir) {
    time_.fixedStepMode = options_.fixedStepMode;
    time_.fixedStep = options_.fixedStep;
    // The random source is shared by the whole process, so making a runtime restarts the random
    // series for all its users.
    Random::InitState(options_.seed);
    LiveRuntimes().push_back(this);
}

Runtime::~Runtime() {
    // The order matters: the final steps of components run while the systems still exist and while
    // this runtime is still listed, so code reached from them can use both.
    Shutdown();
    systems_.clear();
    auto& live = LiveRuntimes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Runtime& Runtime::Current() {
    if (LiveRuntimes().empty()) throw std::logic_error("No engine runtime is running");
    return *LiveRuntimes().back();
}

bool Runtime::HasCurrent() {
    return !LiveRuntimes().empty();
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    // Numbers rise with each object made and objects are added at the end, so objects_ is itself
    // in creation order, which the walks below rely on.
    obj.order_ = nextObjectOrder_++;
    obj.scene_ = parent ? parent->scene_ : activeScene_.handle;
    objects_.push_back(std::move(owned));
    if (parent) {
        // The links are set directly, without SetParent: the new object has no components yet, so
        // there is no pose to keep and no life step to run.
        obj.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&obj.transform_);
    }
    // While activation is suspended, the object is noted here so that ActivatePending can wake its
    // components once building is over.
    if (Suspended()) pendingActivation_.push_back(&obj);
    return obj;
}

GameObject& Runtime::Instantiate(const std::string& templatePath, GameObject* parent) {
    // Looked up before the depth is raised, so an unknown path throws without leaving anything to
    // undo.
    const auto& builder = resources_.GetTemplate(templatePath);
    ++instantiateDepth_;
    GameObject* created = nullptr;
    try {
        created = &CreateObject(LastSegment(templatePath) + "(Clone)", parent);
        builder(*created);
    } catch (...) {
        // The depth must come back down on failure too, or it would stay raised after the
        // exception.
        --instantiateDepth_;
        throw;
    }
    --instantiateDepth_;
    // If activation is still suspended, as when a builder instantiates another template, the
    // objects stay in the pending list and wake later with the rest.
    if (!Suspended()) ActivatePending();
    return *created;
}

void Runtime::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    // The whole branch is marked at once so that IsPendingDestroy is true for descendants too, but
    // only the top object is queued, since DestroyNow works down to the children itself.
    std::vector<GameObject*> open{&object};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        o->pendingDestroy_ = true;
        for (Transform* c : o->transform_.children_) open.push_back(&c->gameObject());
    }
    destroyQueue_.push_back(object.Weak());
}

void Runtime::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    // The component stays in place and keeps its state until the queue is flushed; the mark only
    // prevents it from being queued twice.
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(component.WeakSelf(&component));
}

void Runtime::Destroy(GameObject& object, float delaySeconds) {
    // The delay is measured in scaled game time, so it does not run down while the time scale is
    // 0. Zero or less means the normal queue, with destruction at the next flush.
    if (delaySeconds <= 0.f) return Destroy(object);
    delayedDestroys_.push_back({object.Weak(), time_.time + delaySeconds});
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    if (object.transform_.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.name());
        return;
    }
    // Children carry their own scene handle, so the whole branch is given the persistent one, not
    // just the root.
    std::vector<GameObject*> open{&object};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        o->scene_ = kPersistentSceneHandle;
        for (Transform* c : o->transform_.children_) open.push_back(&c->gameObject());
    }
}

GameObject* Runtime::FindObject(const std::string& name) const {
    // Takes the first match in creation order. Inactive objects are passed over, even if their
    // name fits.
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// ------------------------------------------------------- life steps

void Runtime::OnComponentAttached(GameObject& object, Component& component) {
    // Nothing is lost by returning here: the component is woken later, when pending objects are
    // activated or its object becomes active.
    if (Suspended() || !object.activeInHierarchy()) return;
    AwakeAndEnable(component);
}

void Runtime::AwakeAndEnable(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so that an Awake which leads back here, for example by switching
        // its object off and on, does not run twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have deactivated the object or the component.
    if (c.enabled_ && !c.onEnableCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        c.onEnableCalled_ = true;
        // Start is not called here but left to RunStarts; this flag tells it that a walk is worth
        // doing.
        if (!c.started_) startsPending_ = true;
        c.OnEnable();
    }
}

void Runtime::Disable(Component& c) {
    // Keeps the calls paired: OnDisable runs only after an OnEnable, and only once for it.
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    c.OnDisable();
}

void Runtime::ActivateHierarchy(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Awake or OnEnable may attach components and so move the vector; the index stays valid and
    // the loop also reaches the new ones.
    for (size_t i = 0; i < object.components_.size(); ++i) AwakeAndEnable(*object.components_[i]);
    // Copied because the children's steps may re-parent objects and change the original list
    // during the loop.
    auto children = object.transform_.children_;
    for (Transform* child : children) ActivateHierarchy(child->gameObject());
}

void Runtime::DeactivateHierarchy(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) Disable(*object.components_[i]);
    auto children = object.transform_.children_;
    for (Transform* child : children) DeactivateHierarchy(child->gameObject());
}

void Runtime::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (Suspended()) return;
    bool now = object.activeInHierarchy();
    // Switching on a child below an inactive parent changes its own flag but not its state in the
    // hierarchy, so no steps are due.
    if (now == wasActiveInHierarchy) return;
    if (now)
        ActivateHierarchy(object);
    else
        DeactivateHierarchy(object);
}

// Objects made while a scene or template was being built run their creation steps together, in
// creation order, once the whole set exists.
void Runtime::ActivatePending() {
    // The list is taken over first, so anything added to it by the steps below does not disturb
    // this loop.
    auto pending = std::move(pendingActivation_);
    pendingActivation_.clear();
    for (GameObject* o : pending) {
        // Inactive objects are not forgotten: ActivateHierarchy wakes them when they are first
        // switched on.
        if (!o->activeInHierarchy() || o->pendingDestroy_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) AwakeAndEnable(*o->components_[i]);
    }
}

// Calls f on each awake, not destroyed component of the object that `wants` accepts, if the object
// is active. `wants` is asked first of every component (it may keep count of what it saw); the
// object's parent chain is walked once, before the first call, and only if a call is due.
template <class Wants, class F>
void Runtime::ForEachLiveComponentOf(GameObject& o, Wants&& wants, F&& f) {
    auto& components = o.components_;
    enum class Active { Unknown, Yes, No } active = Active::Unknown;
    // Components attached during the walk lie beyond n and wait for the next one; the second bound
    // in the loop covers a list that has become shorter.
    size_t n = components.size();
    for (size_t j = 0; j < n && j < components.size(); ++j) {
        Component& c = *components[j];
        if (!wants(c) || c.destroyed_ || !c.awoken_) continue;
        if (active == Active::Unknown) active = o.activeInHierarchy() ? Active::Yes : Active::No;
        if (active == Active::No) return;
        f(c);
    }
}

template <class Wants, class F>
void Runtime::ForEachLiveComponent(Wants&& wants, F&& f) {
    // The same rule for objects: those created by a callback lie beyond the count and are not
    // visited in this walk.
    size_t count = objects_.size();
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        ForEachLiveComponentOf(o, wants, f);
    }
}

void Runtime::RunStarts() {
    // A component can only become due to start by being enabled, so frames without an enabling
    // skip the walk.
    if (!std::exchange(startsPending_, false)) return;
    // The flag was cleared before the walk, so a component enabled by one of these Start calls
    // raises it again and is started next frame if this walk does not reach it.
    ForEachLiveComponent(
        [](const Component& c) { return !c.started_ && c.enabled_ && c.onEnableCalled_; },
        [](Component& c) {
            // Set before the call, so the component counts as started even if Start throws or
            // leads back here.
            c.started_ = true;
            c.Start();
        });
}

// Update or LateUpdate of every started, enabled component of an active object, in creation
// order. Objects whose components all lack the step are remembered and passed by from then on:
// in a crowd of jellies that saves reaching into thousands of scattered components each frame.
void Runtime::RunFrameSteps(bool GameObject::*mayStep, bool Component::*hasStep,
                            void (Component::*step)()) {
    // Objects created by a step are beyond this count and get their first step in a later pass.
    size_t count = objects_.size();
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!(o.*mayStep)) continue;
        bool anyStep = false;
        ForEachLiveComponentOf(
            o,
            [&](const Component& c) {
                // The base class Update clears hasUpdate_ when it is called. A component without
                // its own Update therefore runs the empty one once, is refused here in the next
                // pass, and if the whole object is like that, mayUpdate_ goes false and later
                // frames skip it. A component that is disabled or not yet started still sets
                // anyStep, so its object is not ruled out too early.
                if (!(c.*hasStep)) return false;
                anyStep = true;
                return c.started_ && c.enabled_;
            },
            [&](Component& c) { (c.*step)(); });
        // Nothing of this object ran, so nothing can have attached a component to it meanwhile.
        if (!anyStep) o.*mayStep = false;
    }
}

// ------------------------------------------------------- frame

void Runtime::Step(float realDeltaSeconds, bool draw) {
    // Long frames are cut to maximumDeltaTime so that game time does not leap after a stall; with
    // a maximum of 0.1, a real 0.5 seconds counts as 0.1. A negative delta counts as 0. In fixed
    // step mode the measured time is ignored, which makes runs repeatable.
    float dt = time_.fixedStepMode ? time_.fixedStep
                                   : std::clamp(realDeltaSeconds, 0.f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    // Takes the uncut delta, so after a long frame this clock runs ahead of unscaledTime.
    time_.realtimeSinceStartup += time_.fixedStepMode ? time_.fixedStep : realDeltaSeconds;
    // ArmWait reads this to tell a wait begun inside a frame from one begun between two frames.
    inFrame_ = true;

    // Starts come before the updates, so a component has had Start before its first Update.
    // Sequences resume after Update and before LateUpdate, which therefore sees the results of
    // both.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyUpdate(*this);
    RunStarts();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedUpdate(*this);
    RunFrameSteps(&GameObject::mayUpdate_, &Component::hasUpdate_, &Component::Update);
    RunSequences();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PostUpdate(*this);
    RunFrameSteps(&GameObject::mayLateUpdate_, &Component::hasLateUpdate_, &Component::LateUpdate);
    if (draw)
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render(*this);

    // Due objects go to the normal queue just before it is flushed, so they are gone in this same
    // frame. Resetting the reference lets the erase below drop the entry, together with entries
    // whose object has died in some other way.
    for (auto& d : delayedDestroys_)
        if (GameObject* o = d.object.Get(); o && d.at <= time_.time) {
            Destroy(*o);
            d.object.Reset();
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object.IsAlive(); });
    FlushDestroyQueue();
    AdvanceAsyncLoad();
    if (pendingSyncLoad_ >= 0) {
        // Taken out before the switch, so a LoadScene called while the new scene is being built is
        // kept and carried out at the end of the next frame.
        int index = std::exchange(pendingSyncLoad_, -1);
        SwitchScene(index);
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame(*this);
    ++time_.frameCount;
    inFrame_ = false;
}

// ------------------------------------------------------- destruction

void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // The component gets OnDisable first, then loses its sequences, then gets OnDestroy, and only
    // if it was ever awake. destroyed_ is set last; the memory stays until RemoveDestroyed, so
    // loops and callers further up can still read the flag.
    Disable(c);
    StopSequences(&c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    destroyedSinceSweep_ = true;
}

void Runtime::DestroyNow(GameObject& object) {
    // Children go first so that a parent's destruction step still sees a consistent tree.
    auto children = object.transform_.children_;
    for (Transform* child : children) DestroyNow(child->gameObject());
    for (size_t i = 0; i < object.components_.size(); ++i)
        DestroyComponentNow(*object.components_[i]);
    object.pendingDestroy_ = true;
    object.destroyed_ = true;
    destroyedSinceSweep_ = true;
    // Unlinking keeps the parent from holding a pointer to a transform that is about to be freed.
    if (Transform* p = object.transform_.parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_),
                       siblings.end());
        object.transform_.parent_ = nullptr;
    }
}

void Runtime::RemoveDestroyed() {
    // Most frames destroy nothing: the sweep over every object is skipped then.
    if (!std::exchange(destroyedSinceSweep_, false)) return;
    // This is where the memory is freed, so no loop over objects_ or its components may be running
    // when this is called.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    for (auto& o : objects_)
        std::erase_if(o->components_,
                      [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
}

void Runtime::FlushDestroyQueue() {
    // Destruction steps may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is swapped out before the loop, since an OnDestroy may add to it; such
        // additions are handled in the next round of the outer loop.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // The references are weak, so an entry whose target is already gone is simply passed over.
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    RemoveDestroyed();
}

void Runtime::Shutdown() {
    if (shutDown_) return;
    // Set first, so that a second call, such as the one in the destructor after an explicit
    // Shutdown, does nothing.
    shutDown_ = true;
    quitting_ = true;
    FlushDestroyQueue();
    // Destroying a root takes its branch along and clears the children's parent links, so the loop
    // can meet a former child again as a root. That is harmless, because DestroyComponentNow
    // returns at once for components already destroyed.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->transform_.parent_) DestroyNow(*objects_[i]);
    sequences_.clear();
    objects_.clear();
}

// ------------------------------------------------------- scenes

void Runtime::RegisterScene(int buildIndex, SceneDefinition definition) {
    // Registering an index again replaces its definition.
    scenes_[buildIndex] = std::move(definition);
}

void Runtime::AddStartupOperation(std::function<void()> operation) {
    startupOperations_.push_back(std::move(operation));
}

void Runtime::Boot(int firstScene) {
    if (!booted_) {
        // Startup operations run before the first scene is built and only on the first Boot; later
        // calls just switch the scene.
        booted_ = true;
        for (auto& op : startupOperations_) op();
    }
    SwitchScene(firstScene);
}

void Runtime::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) return LogUnknownScene(buildIndex);
    // Only noted here and carried out near the end of Step, so the caller's scene is not destroyed
    // under it. Of several calls in one frame, the last one wins.
    pendingSyncLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(buildIndex)) {
        // Like the synchronous load: nothing is loaded, and a caller waiting on the progress
        // finds the operation over instead of waiting for ever.
        LogUnknownScene(buildIndex);
        op->progress = 1.f;
        op->isDone = true;
        return op;
    }
    // The start time comes from the real clock, so the minimum loading time passes even while the
    // game is paused by its time scale.
    asyncLoad_ = std::make_unique<PendingAsyncLoad>(
        PendingAsyncLoad{buildIndex, op, 0, time_.realtimeSinceStartup});
    return op;
}

void Runtime::AdvanceAsyncLoad() {
    if (!asyncLoad_) return;
    PendingAsyncLoad& load = *asyncLoad_;
    const auto& steps = scenes_.at(load.buildIndex).preloadSteps;
    // One preload step per frame spreads the work out, so a loading screen can keep drawing
    // between steps.
    if (load.stepsDone < steps.size()) steps[load.stepsDone++]();
    float stepPart = steps.empty() ? 1.f : float(load.stepsDone) / float(steps.size());
    float elapsed = float(time_.realtimeSinceStartup - load.startedAt);
    float timePart = options_.minimumAsyncLoadSeconds <= 0.f
                         ? 1.f
                         : std::min(1.f, elapsed / options_.minimumAsyncLoadSeconds);
    // The slower of work and time decides. With 2 of 4 steps done and 0.5 of 2 seconds passed, the
    // parts are 0.5 and 0.25, so progress is 0.225. It stays at 0.9 until activation is allowed; 1
    // is reported only after the switch.
    load.operation->progress = 0.9f * std::min(stepPart, timePart);
    if (load.operation->progress >= 0.9f && load.operation->allowSceneActivation) {
        // Moved out before the switch, so that a new asynchronous load started by the incoming
        // scene finds the slot free and is not cleared afterwards.
        auto done = std::move(asyncLoad_);
        SwitchScene(done->buildIndex);
        done->operation->progress = 1.f;
        done->operation->isDone = true;
    }
}

void Runtime::SwitchScene(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    // Checked before anything is destroyed, so an unknown index leaves the current scene as it is.
    if (it == scenes_.end()) return LogUnknownScene(buildIndex);
    FlushDestroyQueue();
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        // Only roots are destroyed directly, as their branches go with them. The persistent handle
        // set by DontDestroyOnLoad is what lets an object survive.
        if (o.scene_ != kPersistentSceneHandle && !o.transform_.parent_) DestroyNow(o);
    }
    RemoveDestroyed();

    // Each switch takes a fresh handle, so loading the same index again still gives a different
    // scene. It is set before the build because CreateObject stamps it on new root objects.
    activeScene_ = Scene{buildIndex, it->second.name, nextSceneHandle_++};
    buildingScene_ = true;
    try {
        it->second.build(*this);
    } catch (...) {
        buildingScene_ = false;
        // After a failed build the waiting list is dropped, so a later activation does not wake
        // the components of a half-built scene.
        pendingActivation_.clear();
        throw;
    }
    buildingScene_ = false;
    // The scene's components wake before the listeners are told, so listeners find a scene that is
    // already running.
    ActivatePending();
    // Copied so that a listener can add or remove listeners, itself included, while the loop runs.
    auto listeners = sceneLoadedListeners_;
    for (auto& [id, fn] : listeners) fn(activeScene_);
}

int Runtime::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    int id = nextListenerId_++;
    sceneLoadedListeners_[id] = std::move(listener);
    return id;
}

void Runtime::RemoveSceneLoadedListener(int id) {
    sceneLoadedListeners_.erase(id);
}

// ------------------------------------------------------- sequences

Runtime::SequenceId Runtime::StartSequence(Sequence sequence, const Component* owner) {
    // An empty sequence is not started and gives id 0.
    if (!sequence.Valid()) return 0;
    SequenceId id = nextSequenceId_++;
    RunningSequence running{id, std::move(sequence), {}, owner != nullptr};
    if (owner) running.owner = WeakRef<const Component>(owner, owner->LifeToken());
    // Run to the first wait at once.
    auto h = running.sequence.handle();
    h.resume();
    // A sequence that ends or fails before its first wait is never stored; its id is still
    // returned, and IsSequenceRunning then answers false for it.
    if (h.promise().error || h.done()) {
        if (h.promise().error) LogSequenceError(h.promise().error);
        return id;
    }
    ArmWait(h.promise());
    // Stored only after the first stretch has run, so sequences started within that stretch stand
    // ahead of it in the list.
    sequences_.push_back(std::move(running));
    return id;
}

void Runtime::ArmWait(Sequence::promise_type& p) {
    // A wait is converted once only; without this check a TimeWait would have the clock added to
    // it again.
    if (!p.waitArmed) return;
    p.waitArmed = false;
    // A wait begun between two frames ends in the coming frame; one begun during a frame ends in
    // the frame after it.
    if (auto* f = std::get_if<Sequence::FrameWait>(&p.wait))
        f->frame = inFrame_ ? time_.frameCount : time_.frameCount - 1;
    if (auto* t = std::get_if<Sequence::TimeWait>(&p.wait))
        t->until += t->realTime ? time_.realtimeSinceStartup : time_.time;
}

void Runtime::StopSequence(SequenceId id) {
    // Only marked, not erased: the call may come from the very sequence being stopped, and
    // destroying a coroutine while it runs is undefined behaviour. RunSequences removes it later.
    for (auto& s : sequences_)
        if (s.id == id) s.stopped = true;
}

void Runtime::StopSequences(const Component* owner) {
    for (auto& s : sequences_)
        if (s.hasOwner && s.owner.Holds(owner)) s.stopped = true;
}

bool Runtime::IsSequenceRunning(SequenceId id) const {
    for (const auto& s : sequences_)
        if (s.id == id) return !s.stopped && !s.sequence.Done();
    return false;
}

// Returns false when the sequence has ended or failed and should be dropped, and true while it is
// still waiting, whether or not it ran this time.
bool Runtime::ResumeIfDue(RunningSequence& r) {
    auto h = r.sequence.handle();
    auto& p = h.promise();
    // Each kind of wait has its own test. The small allowance of 1e-9 keeps rounding in the summed
    // clock from delaying a TimeWait by a frame. A WaitUntil without a condition is never due, and
    // any other kind is due at once.
    bool due = std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, Sequence::FrameWait>)
                return time_.frameCount > w.frame;
            else if constexpr (std::is_same_v<W, Sequence::TimeWait>)
                return (w.realTime ? time_.realtimeSinceStartup : time_.time) >= w.until - 1e-9;
            else if constexpr (std::is_same_v<W, WaitUntil>)
                return w.condition && w.condition();
            else
                return true;
        },
        p.wait);
    if (!due) return true;
    // From here on only h and p are used. They refer to the coroutine's own frame, which stays
    // put, whereas r may no longer be valid if the sequence started others and the vector grew.
    h.resume();
    if (p.error) {
        LogSequenceError(p.error);
        return false;
    }
    if (h.done()) return false;
    ArmWait(p);
    return true;
}

void Runtime::RunSequences() {
    // Sequences started during this pass have already run to their first wait, so they are left
    // for the next frame.
    size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        if (sequences_[i].stopped) continue;
        if (sequences_[i].hasOwner) {
            // Like any behaviour, a sequence ends with its owner or while the owner is inactive.
            const Component* owner = sequences_[i].owner.Get();
            // An inactive owner ends the sequence for good; it does not continue when the owner is
            // switched on again. Merely disabling the component does not stop it.
            if (!owner || !owner->gameObject().activeInHierarchy()) {
                sequences_[i].stopped = true;
                continue;
            }
        }
        // Resuming may start new sequences, which can move the vector: keep only the index.
        if (!ResumeIfDue(sequences_[i])) sequences_[i].stopped = true;
    }
    // Erased only here, after the loop, when none of the sequences resumed by it is still
    // executing.
    std::erase_if(sequences_, [](const RunningSequence& s) { return s.stopped; });
}

// ------------------------------------------------------- application

void Runtime::NotifyPause(bool paused) {
    // Systems are told before components, for focus changes as well.
    for (auto& system : systems_) system->ApplicationPause(*this, paused);
    ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::NotifyFocus(bool hasFocus) {
    for (auto& system : systems_) system->ApplicationFocus(*this, hasFocus);
    ForEachLiveComponent([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Runtime::NotifyQuit() {
    // Components hear of quitting once at most, and not at all if Shutdown has already begun.
    if (quitting_) return;
    quitting_ = true;
    quitRequested_ = true;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// ------------------------------------------------------- facades

namespace Time {
// Like the other functions in these namespaces, this reads the newest live runtime and throws
// std::logic_error when there is none.
float deltaTime() {
    return Runtime::Current().time().deltaTime;
}
float unscaledDeltaTime() {
    return Runtime::Current().time().unscaledDeltaTime;
}
float time() {
    return float(Runtime::Current().time().time);
}
float unscaledTime() {
    return float(Runtime::Current().time().unscaledTime);
}
float realtimeSinceStartup() {
    return float(Runtime::Current().time().realtimeSinceStartup);
}
long frameCount() {
    return Runtime::Current().time().frameCount;
}
float timeScale() {
    return Runtime::Current().time().timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales become 0, so game time cannot run backwards. At 0 deltaTime is 0 and time
    // stands still, while the unscaled and real clocks go on.
    Runtime::Current().time().timeScale = std::max(0.f, scale);
}
}  // namespace Time

namespace Application {
void SetTargetFrameRate(int fps) {
    Runtime::Current().SetTargetFrameRate(fps);
}
int targetFrameRate() {
    return Runtime::Current().targetFrameRate();
}
void Quit() {
    Runtime::Current().RequestQuit();
}
}  // namespace Application

namespace Screen {
int width() {
    return Runtime::Current().display().width;
}
int height() {
    return Runtime::Current().display().height;
}
Rect safeArea() {
    return Runtime::Current().display().safeArea;
}
}  // namespace Screen

}  // namespace Engine
