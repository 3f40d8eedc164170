/*
 * Keeps tween nodes in a pool, plays the top-level ones each frame and ends them. Creation takes a
 * node and puts it on the active list, or on the pending list while an update is running. Ending a
 * node marks it dead at once, which cuts off its handles, but its memory and callbacks stay until
 * Compact runs at the end of Update. Nesting a node sets its parent; from then on the loops here
 * skip it, and it is ended and recycled through its sequence.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/log.h"
#include "platform/tween/detail/playback.h"
#include "platform/tween/detail/tween_node.h"

namespace Engine {

using detail::NodeKind;
using detail::TweenNode;

namespace {

TweenManager* g_current = nullptr;  // the manager of the running engine, set by Scope

// Raising the generation here makes every handle to the node fail in Find from this moment. Nested
// nodes and callbacks are marked too, so a whole sequence ends in one step.
void MarkDead(TweenNode& node) {
    node.alive = false;
    ++node.generation;
    for (auto& entry : node.entries) MarkDead(*entry.node);
}

// Nested tweens first, then their sequence.
void RunOnKill(TweenNode& node) {
    // Callback entries have no kill notice, and a nested tween that lost its link stays silent.
    for (auto& entry : node.entries)
        if (entry.node->kind != NodeKind::Callback && !entry.node->dropped) RunOnKill(*entry.node);
    if (node.onKill) node.onKill();
}

}  // namespace

// Remembers the manager it replaces, so scopes have to close in the reverse order of opening.
TweenManager::Scope::Scope(TweenManager& manager) : previous_(std::exchange(g_current, &manager)) {}

TweenManager::Scope::~Scope() {
    g_current = previous_;
}

TweenManager::TweenManager() : life_(std::make_shared<int>(0)) {}

TweenManager::~TweenManager() {
    // Expires the handles before the nodes are freed: state captured in callbacks may use a handle
    // from its destructor, and must then find the manager gone.
    life_.reset();
    if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Current() {
    if (!g_current) throw std::logic_error("No tween manager is current");
    return *g_current;
}

TweenManager* TweenManager::TryCurrent() noexcept {
    return g_current;
}

// ---------------------------------------------------------------- creation

TweenNode& TweenManager::Acquire(NodeKind kind) {
    TweenNode* node;
    // A node's address stays fixed while slots_ grows, because the vector holds owning pointers.
    // The raw pointers in the lists and in sequence entries rely on that.
    if (free_.empty()) {
        auto owned = std::make_unique<TweenNode>();
        // The slot is the node's index in slots_, the value Find uses to look it up.
        owned->slot = static_cast<uint32_t>(slots_.size());
        node = owned.get();
        slots_.push_back(std::move(owned));
    } else {
        node = slots_[free_.back()].get();
        free_.pop_back();
    }
    node->kind = kind;
    node->alive = true;
    if (kind == NodeKind::Sequence) node->ease = Ease::Linear;
    // Sequence callbacks are nested from birth and never played on their own.
    if (kind != NodeKind::Callback) (updating_ ? pending_ : active_).push_back(node);
    return *node;
}

TweenId TweenManager::IdOf(const TweenNode& node) const {
    return {node.slot, node.generation};
}

Tween TweenManager::MakeTween(TweenNode& node) {
    return Tween(*this, IdOf(node));
}

// Takes the accessors by reference and moves them into the track, leaving the caller's functions
// moved from. fill runs last, on a node that already has its duration and accessors.
template <class Track, class Getter, class Setter, class Fill>
Tween TweenManager::AccessorTween(const char* missingError, Getter& getter, Setter& setter,
                                  float duration, Fill fill) {
    // Tested before a node is acquired, so a failure uses no slot. The empty handle returned lets
    // chained setters run without effect.
    if (!getter || !setter) {
        Log::Error(missingError);
        return {};
    }
    TweenNode& node = Acquire(NodeKind::Tween);
    node.duration = duration;
    auto& track = node.track.emplace<Track>();
    track.get = std::move(getter);
    track.set = std::move(setter);
    fill(node, track);
    return MakeTween(node);
}

// type_identity_t keeps the accessors out of type deduction, so T comes from end and lambdas
// convert to std::function.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return AccessorTween<detail::ValueTrack<T>>(
        "A tween needs both a getter and a setter", getter, setter, duration,
        [&](TweenNode&, detail::ValueTrack<T>& track) { track.endArg = end; });
}

template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float,
                                       float);
template Tween TweenManager::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                         Vector2, float);
template Tween TweenManager::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                         Vector3, float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                       float);

Tween TweenManager::To(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Error("A virtual tween needs a value callback");
        return {};
    }
    TweenNode& node = Acquire(NodeKind::Tween);
    node.duration = duration;
    auto& track = node.track.emplace<detail::ValueTrack<float>>();
    track.set = std::move(onValue);
    track.endArg = to;
    // With no getter, the start must be supplied and marked fixed here. The missing getter is also
    // how Tween::From() recognises a virtual value and leaves it alone.
    track.start = from;
    track.startFixed = true;
    return MakeTween(node);
}

Tween TweenManager::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                            float endAlpha, float duration) {
    return AccessorTween<detail::AlphaTrack>(
        "An alpha tween needs both a getter and a setter", getter, setter, duration,
        [&](TweenNode&, detail::AlphaTrack& track) { track.endArg = endAlpha; });
}

Tween TweenManager::ToAngle(std::function<float()> getter, std::function<void(float)> setter,
                            float endDegrees, float duration, RotateMode mode) {
    return AccessorTween<detail::AngleTrack>("An angle tween needs both a getter and a setter",
                                             getter, setter, duration,
                                             [&](TweenNode&, detail::AngleTrack& track) {
                                                 track.endArg = endDegrees;
                                                 track.mode = mode;
                                             });
}

Tween TweenManager::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          Vector3 punch, float duration, int vibrato, float elasticity) {
    return AccessorTween<detail::PunchTrack>("A punch tween needs both a getter and a setter",
                                             getter, setter, duration,
                                             [&](TweenNode& node, detail::PunchTrack& track) {
                                                 // Replaces the default ease.
                                                 node.ease = Ease::Linear;
                                                 track.punch = punch;
                                                 track.vibrato = vibrato;
                                                 track.elasticity = elasticity;
                                             });
}

// The node has no value track; it only lets time pass. Killing it without completing cancels the
// call.
Tween TweenManager::DelayedCall(float seconds, TweenCallback callback) {
    TweenNode& node = Acquire(NodeKind::Tween);
    node.duration = seconds;
    node.ease = Ease::Linear;
    node.onComplete = std::move(callback);
    return MakeTween(node);
}

TweenSequence TweenManager::Sequence() {
    TweenNode& node = Acquire(NodeKind::Sequence);
    return TweenSequence(*this, IdOf(node));
}

// ---------------------------------------------------------------- playing

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    // The delta times of such a nested call are discarded.
    if (updating_) return;  // from inside a callback: the frame is already being played
    updating_ = true;
    // By index: callbacks may kill anything, but new tweens go to pending_.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenNode& node = *active_[i];
        // A tween nested since the last Compact is still on this list. Skipping it keeps it from
        // being advanced both here and by its sequence.
        if (!node.alive || node.parent) continue;
        // Comes before the pause test, so a paused tween whose object has died is still removed.
        if (!detail::LinkAlive(node)) {
            Retire(node, false);
            continue;
        }
        if (node.paused) continue;
        detail::Play(node, node.unscaled ? unscaledDeltaTime : scaledDeltaTime);
        // A callback may have killed the tween while it played. Retiring it again would run OnKill
        // twice.
        if (!node.alive) continue;
        if (node.dropped)
            Retire(node, false);
        else if (detail::AtEnd(node))
            Retire(node, true);
    }
    // Cleared before Compact so that tweens created by destructors during recycling go straight to
    // active_ instead of waiting in pending_ for another update.
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    retired_.clear();
    // Tells whether a node leaves the list and collects the dead ones as it goes. The parent test
    // must come first: a nested node is recycled with its sequence, and collecting it here as well
    // would put its slot in free_ twice.
    auto leaves = [this](TweenNode* node) {
        if (node->parent) return true;  // now played by its sequence
        if (node->alive) return false;
        retired_.push_back(node);
        return true;
    };
    // Survivors keep their order and pending nodes follow them, which preserves creation order. A
    // pending node that was killed or nested within the same update is filtered out as well.
    std::erase_if(active_, leaves);
    for (TweenNode* node : pending_)
        if (!leaves(node)) active_.push_back(node);
    pending_.clear();
    // Resetting runs the destructors of captured state, which may create or kill tweens: all
    // bookkeeping above is done by now.
    for (TweenNode* node : retired_) Recycle(*node);
    retired_.clear();
}

void TweenManager::Recycle(TweenNode& node) {
    // Children go first, while the node still lists them.
    for (auto& entry : node.entries) Recycle(*entry.node);
    node.Reset();
    // The slot is offered only after the reset, so a tween created by a captured object's
    // destructor cannot be given the node that is being reset.
    free_.push_back(node.slot);
}

void TweenManager::Retire(TweenNode& node, bool notify) {
    // Marking comes before the callbacks, so an OnKill that kills the same tween again finds no
    // node, and its handle already reads as inactive.
    MarkDead(node);
    if (notify) RunOnKill(node);
}

void TweenManager::Kill(TweenNode& node, bool complete) {
    if (!node.alive || node.parent) return;
    if (complete)
        Complete(node);
    else
        Retire(node, true);
}

void TweenManager::Complete(TweenNode& node) {
    // The finishing test turns away a Complete made from a callback while the node is already
    // being brought to its end.
    if (!node.alive || node.parent || node.finishing) return;
    detail::PlayToEnd(node);
    // A callback on the way may have killed the node, in which case it has already been retired. A
    // link lost on the way ends it without OnKill.
    if (node.alive) Retire(node, !node.dropped);
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // Only what exists now: tweens created by the callbacks on the way live on.
    for (auto* list : {&active_, &pending_}) {
        // The size is taken before the loop, so nodes that callbacks add to this list lie past the
        // end of it.
        const size_t size = list->size();
        for (size_t i = 0; i < size; ++i) {
            TweenNode& node = *(*list)[i];
            if (!node.alive || node.parent) continue;
            Kill(node, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(const void* target, bool complete) {
    int count = 0;
    for (auto* list : {&active_, &pending_}) {
        const size_t size = list->size();
        for (size_t i = 0; i < size; ++i) {
            TweenNode& node = *(*list)[i];
            // Only the target of the top-level node is compared. A tween inside a sequence is not
            // matched by its own target; give the sequence that target to stop it this way.
            if (!node.alive || node.parent || node.target != target) continue;
            Kill(node, complete);
            ++count;
        }
    }
    return count;
}

// Paused tweens and those still in their delay count. A killed one stops counting at once,
// although it stays on the list until Compact.
bool TweenManager::IsTweening(const void* target) const {
    for (const auto* list : {&active_, &pending_})
        for (const TweenNode* node : *list)
            if (node->alive && !node->parent && node->target == target) return true;
    return false;
}

// The list sizes cannot be used instead, since dead and newly nested nodes remain there until the
// next Compact.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&active_, &pending_})
        for (const TweenNode* node : *list)
            if (node->alive && !node->parent) ++count;
    return count;
}

// ---------------------------------------------------------------- sequences

TweenNode* TweenManager::Find(TweenId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    TweenNode* node = slots_[id.slot].get();
    // With slot 4 at generation 2, death raises it to 3, so a handle holding 4 and 2 no longer
    // matches.
    return node->alive && node->generation == id.generation ? node : nullptr;
}

void TweenManager::Insert(TweenNode& sequence, TweenNode& child, float at) {
    // Requiring a sequence without a parent also rules out cycles: the child cannot already
    // contain the sequence it is joining.
    if (sequence.started || sequence.parent) {
        Log::Warning("A tween sequence cannot change after it has started or been nested");
        return;
    }
    if (&child == &sequence || child.parent || child.started || child.delayElapsed > 0.f) {
        Log::Warning("A tween can join one sequence, before it has started playing");
        return;
    }
    at = std::max(at, 0.f);
    // From here on Kill, Complete and the counts ignore the child, and Update leaves it to the
    // sequence.
    child.parent = &sequence;
    // The delay becomes part of the entry's start. Placed at 2 with a delay of 0.5 and a length of
    // 3, the child starts at 2.5 and the sequence lasts at least 5.5.
    const float start = at + child.delay;
    const float length = child.kind == NodeKind::Callback ? 0.f : detail::TotalDuration(child);
    sequence.entries.push_back({&child, start, static_cast<uint32_t>(sequence.entries.size())});
    // Callbacks leave this alone, so a Join after AppendCallback still lines up with the last
    // tween.
    if (child.kind != NodeKind::Callback) sequence.lastPlacement = at;
    // An entry that ends earlier does not shorten the sequence: at 1 with length 2, a duration of
    // 5 stays 5.
    sequence.duration = std::max(sequence.duration, start + length);
}

}  // namespace Engine
