/*
 * Turns calls on tween handles into changes of the node a handle names. Each call looks its node
 * up again through the manager, and a null result makes the call a no-op, so a chain of setters on
 * an ended tween is harmless. Builder setters write straight into the node, while ending and
 * nesting go to the manager, which keeps the lists and the pool. Settings that shape the timeline
 * pass a gate that closes once the delay begins to run, the node starts or it joins a sequence, so
 * they have to come before nesting.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/engine/log.h"
#include "platform/tween/detail/playback.h"
#include "platform/tween/detail/tween_node.h"
#include "platform/tween/tween_manager.h"

namespace Engine {

using detail::NodeKind;
using detail::TweenNode;

namespace {

// The sequence that plays a node, or the node itself.
const TweenNode& Root(const TweenNode& node) {
    // Sequences can hold sequences, so the climb goes on until a node without a parent. Pausing is
    // kept on that outermost node.
    const TweenNode* n = &node;
    while (n->parent) n = n->parent;
    return *n;
}

// Timeline settings are frozen once the node plays or is placed in a sequence.
bool Shapeable(const TweenNode& node) {
    // A partly elapsed delay already counts as playing: with a delay of 2 and 0.1 seconds gone,
    // the timeline is frozen although the tween has not started.
    return !node.started && node.delayElapsed == 0.f && node.parent == nullptr;
}

// A sequence takes additions only before it starts; a refusal is a mistake worth seeing.
bool Editable(const TweenNode& sequence) {
    if (Shapeable(sequence)) return true;
    Log::Warning("A tween sequence cannot change after it has started or been nested");
    return false;
}

}  // namespace

// ---------------------------------------------------------------- TweenHandle

TweenHandle::TweenHandle(TweenManager& manager, TweenId id)
    : manager_(&manager), managerLife_(manager.life_), id_(id) {}

// The life token is tested before manager_ is dereferenced, because the raw pointer dangles once
// the manager is destroyed. Find then rejects ids whose tween has ended. The result is good for
// immediate use; a callback may end the tween, so look it up again afterwards.
TweenNode* TweenHandle::Node() const {
    if (!manager_ || managerLife_.expired()) return nullptr;
    return manager_->Find(id_);
}

// A dropped node can still be found until the manager retires it, so finding a node is not enough
// to call it active.
bool TweenHandle::IsActive() const {
    const TweenNode* node = Node();
    return node && !node->dropped;
}

// A nested tween reports the pause state of its outermost sequence, and is playing by this test
// even before the playhead reaches it.
bool TweenHandle::IsPlaying() const {
    const TweenNode* node = Node();
    return node && !node->dropped && !Root(*node).paused;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenNode* node = Node();
    return node ? detail::Elapsed(*node, includeLoops) : 0.f;
}

// The single-loop figure is the raw duration field, which for a sequence grows as entries are
// added.
float TweenHandle::Duration(bool includeLoops) const {
    const TweenNode* node = Node();
    if (!node) return 0.f;
    return includeLoops ? detail::TotalDuration(*node) : node->duration;
}

int TweenHandle::CompletedLoops() const {
    const TweenNode* node = Node();
    return node ? node->loop : 0;
}

void TweenHandle::Kill(bool complete) {
    if (TweenNode* node = Node()) manager_->Kill(*node, complete);
}

void TweenHandle::Complete() {
    if (TweenNode* node = Node()) manager_->Complete(*node);
}

// Nested nodes are refused because Update looks at the pause flag of top-level nodes; a flag set
// on a child would hold nothing back.
void TweenHandle::Pause() {
    if (TweenNode* node = Node(); node && !node->parent) node->paused = true;
}

void TweenHandle::Play() {
    if (TweenNode* node = Node(); node && !node->parent) node->paused = false;
}

// ---------------------------------------------------------------- TweenBuilder

template <class Self>
Self& TweenBuilder<Self>::SetDelay(float seconds) {
    // A negative delay becomes 0. The gate matters for nesting: Insert adds the delay to the
    // entry's start once, so a later change would not move the entry.
    if (TweenNode* node = Node(); node && Shapeable(*node)) node->delay = std::max(seconds, 0.f);
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::SetLoops(int loops, LoopType type) {
    if (TweenNode* node = Node(); node && Shapeable(*node)) {
        node->loops = loops;
        node->loopType = type;
    }
    return self();
}

// Goes through SetCurve with default parameters, so an overshoot or period from an earlier call is
// reset.
template <class Self>
Self& TweenBuilder<Self>::SetEase(Ease ease) {
    return SetCurve(ease, {});
}

template <class Self>
Self& TweenBuilder<Self>::SetEase(Ease ease, float overshoot) {
    EaseParams params;
    params.overshoot = overshoot;
    return SetCurve(ease, params);
}

template <class Self>
Self& TweenBuilder<Self>::SetEase(Ease ease, float overshoot, float period) {
    EaseParams params;
    params.overshoot = overshoot;
    params.period = period;
    return SetCurve(ease, params);
}

template <class Self>
Self& TweenBuilder<Self>::SetCurve(Ease ease, EaseParams params) {
    // Clearing the custom curve lets a named ease replace a function set earlier. There is no
    // Shapeable test, so the curve can change while the tween is moving.
    if (TweenNode* node = Node()) {
        node->ease = ease;
        node->easeParams = params;
        node->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::SetEase(EaseFunction curve) {
    if (TweenNode* node = Node()) node->customEase = std::move(curve);
    return self();
}

// Update reads this flag each frame to pick the delta time, so a switch on a running tween takes
// effect the next time it is played.
template <class Self>
Self& TweenBuilder<Self>::SetUpdate(bool unscaledTime) {
    if (TweenNode* node = Node()) node->unscaled = unscaledTime;
    return self();
}

// Kept as a plain address that the manager compares but does not follow. It gives no lifetime
// protection; SetLink does that.
template <class Self>
Self& TweenBuilder<Self>::SetTarget(const void* target) {
    if (TweenNode* node = Node()) node->target = target;
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::SetLink(std::weak_ptr<const void> lifeToken) {
    if (TweenNode* node = Node()) {
        // An empty weak_ptr reads as expired too, so the separate flag is what tells a tween
        // without a link from one whose object has died.
        node->link = std::move(lifeToken);
        node->linked = true;
    }
    return self();
}

// Like the other callback setters, this replaces the stored function instead of adding to it.
template <class Self>
Self& TweenBuilder<Self>::OnStart(TweenCallback callback) {
    if (TweenNode* node = Node()) node->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::OnUpdate(TweenCallback callback) {
    if (TweenNode* node = Node()) node->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::OnStepComplete(TweenCallback callback) {
    if (TweenNode* node = Node()) node->onStepComplete = std::move(callback);
    return self();
}

// A delayed call keeps its function in this same slot, so calling OnComplete on one replaces the
// call it was created with.
template <class Self>
Self& TweenBuilder<Self>::OnComplete(TweenCallback callback) {
    if (TweenNode* node = Node()) node->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenBuilder<Self>::OnKill(TweenCallback callback) {
    if (TweenNode* node = Node()) node->onKill = std::move(callback);
    return self();
}

// The member templates are defined in this source file, so other files link against these two
// instantiations. A new builder type needs its own line here.
template class TweenBuilder<Tween>;
template class TweenBuilder<TweenSequence>;

// ---------------------------------------------------------------- Tween

Tween& Tween::SetRelative(bool relative) {
    if (TweenNode* node = Node(); node && Shapeable(*node)) node->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenNode* node = Node(); node && Shapeable(*node)) node->speedBased = speedBased;
    return *this;
}

// Reads and writes the object at once, hence the link test before any getter runs. With a current
// value of 10 and an end of 3, it plays from 3 to 10; when relative, from 13 to 10.
Tween& Tween::From() {
    TweenNode* node = Node();
    if (!node || !Shapeable(*node) || !detail::LinkAlive(*node)) return *this;
    const bool relative = node->relative;
    std::visit(
        [relative](auto& track) {
            using Track = std::decay_t<decltype(track)>;
            // A colour is read whole and written back with a new alpha, so the other channels keep
            // their values.
            if constexpr (std::is_same_v<Track, detail::AlphaTrack>) {
                Color current = track.get();
                track.start = relative ? current.a + track.endArg : track.endArg;
                track.endArg = current.a;
                current.a = track.start;
                track.set(current);
                track.startFixed = track.endFixed = true;
            } else if constexpr (std::is_same_v<Track, detail::AngleTrack>) {
                const float current = track.get();
                track.start = relative ? current + track.endArg : track.endArg;
                track.endArg = current;
                track.set(track.start);
                track.startFixed = track.endFixed = true;
            } else if constexpr (!std::is_same_v<Track, std::monostate> &&
                                 !std::is_same_v<Track, detail::PunchTrack>) {
                if (!track.get) return;  // a virtual value already has its start
                const auto current = track.get();
                // The start has to be computed before endArg is overwritten with the current
                // value. Both ends are then absolute, which the two fixed flags record.
                track.start = relative ? detail::Plus(current, track.endArg) : track.endArg;
                track.endArg = current;
                track.set(track.start);
                track.startFixed = track.endFixed = true;
            }
        },
        node->track);
    return *this;
}

// Fixes the start alone and leaves endArg as given. No getter is needed for a plain value track,
// so this form also works on a virtual float tween.
template <TweenValue T>
Tween& Tween::From(T start) {
    TweenNode* node = Node();
    if (!node || !Shapeable(*node) || !detail::LinkAlive(*node)) return *this;
    bool applied = false;
    std::visit(
        [&](auto& track) {
            using Track = std::decay_t<decltype(track)>;
            if constexpr (std::is_same_v<Track, detail::ValueTrack<T>>) {
                track.start = start;
                track.set(start);
                // applied is set in the branches that match, so a type mismatch can be told from
                // success after the visit.
                track.startFixed = applied = true;
            } else if constexpr (std::is_same_v<T, float> &&
                                 std::is_same_v<Track, detail::AngleTrack>) {
                track.start = start;
                track.set(start);
                track.startFixed = applied = true;
            } else if constexpr (std::is_same_v<T, float> &&
                                 std::is_same_v<Track, detail::AlphaTrack>) {
                Color current = track.get();
                current.a = track.start = start;
                track.set(current);
                track.startFixed = applied = true;
            }
        },
        node->track);
    // Punch tweens and delayed calls end up here for every type, since no branch above accepts
    // their tracks. An ended or already started tween returned earlier, without a warning.
    if (!applied) Log::Warning("Tween::From was given a value of another type than the tween's");
    return *this;
}

template Tween& Tween::From<float>(float);
template Tween& Tween::From<Vector2>(Vector2);
template Tween& Tween::From<Vector3>(Vector3);
template Tween& Tween::From<Color>(Color);

// ---------------------------------------------------------------- TweenSequence

TweenNode* TweenSequence::Nestable(const Tween& tween) const {
    // A tween that has ended gives null without a warning. Nodes live in their manager's pool, so
    // a sequence must not hold one that another manager would recycle.
    TweenNode* child = tween.Node();
    if (child && tween.manager_ != manager_) {
        Log::Warning("A tween sequence can only hold tweens of its own manager");
        return nullptr;
    }
    return child;
}

// Places the tween at the current duration. In a 2 second sequence, a 3 second tween with a delay
// of 1 starts at 3 and stretches the sequence to 6.
TweenSequence& TweenSequence::Append(const Tween& tween) {
    TweenNode* self = Node();
    if (TweenNode* child = self ? Nestable(tween) : nullptr)
        manager_->Insert(*self, *child, self->duration);
    return *this;
}

// lastPlacement is the time before the earlier tween's delay is added, so a joined tween lines up
// with the beginning of that delay, not with its first movement.
TweenSequence& TweenSequence::Join(const Tween& tween) {
    TweenNode* self = Node();
    if (TweenNode* child = self ? Nestable(tween) : nullptr)
        manager_->Insert(*self, *child, self->lastPlacement);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    TweenNode* self = Node();
    if (TweenNode* child = self ? Nestable(tween) : nullptr)
        manager_->Insert(*self, *child, atSeconds);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // An interval is just extra duration, with no entry of its own. The next Append lands after
    // it, while Join still uses the last tween's placement.
    if (TweenNode* self = Node(); self && Editable(*self)) self->duration += std::max(seconds, 0.f);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    TweenNode* self = Node();
    if (!self || !Editable(*self)) return *this;
    seconds = std::max(seconds, 0.f);
    // Entries, lastPlacement and duration must move together, or later Join and Append calls would
    // misalign. Entries at 0 and 2 in a 3 second sequence, shifted by 1, land at 1 and 3 in 4
    // seconds.
    for (auto& entry : self->entries) entry.start += seconds;
    self->lastPlacement += seconds;
    self->duration += seconds;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(TweenCallback callback) {
    if (TweenNode* self = Node()) return InsertCallback(self->duration, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, TweenCallback callback) {
    TweenNode* self = Node();
    // Checked before a node is acquired: a callback node is on no list and is recycled through its
    // sequence, so one that was refused would stay out of the pool.
    if (!self || !Editable(*self)) return *this;
    TweenNode& child = manager_->Acquire(NodeKind::Callback);
    child.onComplete = std::move(callback);
    manager_->Insert(*self, child, atSeconds);
    return *this;
}

// Copies the shared handle part, so both handles name the same node and compare equal.
TweenSequence::operator Tween() const {
    Tween plain;
    static_cast<TweenHandle&>(plain) = static_cast<const TweenHandle&>(*this);
    return plain;
}

}  // namespace Engine
