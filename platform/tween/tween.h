#pragma once

#include <cstdint>
#include <memory>

#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_value.h"

namespace Engine {

class TweenManager;
namespace detail {
struct TweenNode;
}

// Names one tween inside its manager; the id of a tween that has ended never matches again.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

// A small value that refers to a tween or a sequence; copies refer to the same one. A handle
// outlives what it refers to safely: once the tween has ended (completed, killed, or dropped
// because its target died), or its manager is gone, calls do nothing and IsActive() is false.
// A default-constructed handle refers to nothing.
//
// A tween nested in a sequence is driven by the sequence: Kill, Complete, Pause and Play on it
// do nothing; control the sequence instead.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Active and not paused (the delay counts as playing).
    bool IsPlaying() const;
    // Seconds played after the delay, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop or of all loops (infinite when endless).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Ends the tween where it is (or at its end with complete = true). OnKill runs, and
    // OnComplete only when completing.
    void Kill(bool complete = false);
    // Jumps to the end values and ends the tween: OnComplete, then OnKill. An endless tween ends
    // with its current loop.
    void Complete();
    void Pause();
    void Play();

    bool operator==(const TweenHandle& other) const {
        return manager_ == other.manager_ && id_ == other.id_;
    }

protected:
    TweenHandle(TweenManager& manager, TweenId id);
    // The live node, or null.
    detail::TweenNode* Node() const;

    TweenManager* manager_ = nullptr;
    std::weak_ptr<const void> managerLife_;
    TweenId id_;
};

// The settings shared by tweens and sequences, chainable. Delay, loops and (for tweens)
// relative, speed-based and From() shape the timeline: they count only before the tween starts,
// and for a nested tween only before it is added to its sequence. The rest apply at any time.
//
// Each time a tween moves: its value is applied, then OnUpdate, OnStepComplete for every loop
// finished on the way, OnComplete when it reached the end, and OnKill once it has ended.
// Callbacks may create, kill or complete any tween, this one included.
template <class Self>
class TweenBuilder : public TweenHandle {
public:
    Self& SetDelay(float seconds);
    // loops: how many times it plays; -1 (kEndlessLoops) plays until killed.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshoot);
    Self& SetEase(Ease ease, float overshoot, float period);
    Self& SetEase(EaseFunction curve);
    // Advances on unscaled (real) time, unaffected by the game's time scale.
    Self& SetUpdate(bool unscaledTime);
    // The object the tween animates, for TweenManager::KillAll(target).
    Self& SetTarget(const void* target);
    // The lifetime token of the animated object: once it expires, the tween is dropped before
    // it touches the object again, with no callbacks at all.
    Self& SetLink(std::weak_ptr<const void> lifeToken);

    // When the tween starts, after its delay.
    Self& OnStart(TweenCallback callback);
    // Every time it moves, after the new value is applied.
    Self& OnUpdate(TweenCallback callback);
    // At the end of each loop.
    Self& OnStepComplete(TweenCallback callback);
    // When it reaches its end (not when killed without completing).
    Self& OnComplete(TweenCallback callback);
    // When it ends for any reason except a lost link: after OnComplete, or when killed.
    Self& OnKill(TweenCallback callback);

protected:
    TweenBuilder() = default;
    TweenBuilder(TweenManager& manager, TweenId id) : TweenHandle(manager, id) {}

private:
    Self& SetCurve(Ease ease, EaseParams params);
    Self& self() { return static_cast<Self&>(*this); }
};

// A tween of one value, or a delayed call.
class Tween : public TweenBuilder<Tween> {
public:
    Tween() = default;

    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration given at creation is a speed in units (or degrees) per second; the duration
    // follows from the distance when the tween starts. Not for nested tweens.
    Tween& SetSpeedBased(bool speedBased = true);
    // Plays from the given end value to the current one; the end value is applied at once.
    // Call SetRelative first to make the end an offset.
    Tween& From();
    // Plays from `start` (applied at once) to the end value. The type must be the tween's value
    // type (float for alpha and angle tweens).
    template <TweenValue T>
    Tween& From(T start);

private:
    friend class TweenManager;
    friend class TweenSequence;
    Tween(TweenManager& manager, TweenId id) : TweenBuilder(manager, id) {}
};

// A timeline of tweens, intervals and callbacks that plays as one tween. It owns what is added
// to it: nested tweens are no longer updated on their own and end with the sequence (their
// OnKill runs before the sequence's). A tween can be added once, before it has started, and
// nothing can be added once the sequence has started (both are logged and ignored).
//
// A nested tween reads its start value when the playhead reaches it, so tweens chained on one
// property follow on from each other; its delay shifts it later; an endless nested tween plays
// once. Restart loops put every nested tween back to its start before replaying; yoyo loops
// play the timeline backwards; incremental loops restart. Callbacks run whenever the playhead
// reaches their time, and on backward loops again when it goes back past it.
class TweenSequence : public TweenBuilder<TweenSequence> {
public:
    TweenSequence() = default;

    // At the end of the timeline.
    TweenSequence& Append(const Tween& tween);
    // At the same time as the last tween added with Append, Join or Insert.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float atSeconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    // Shifts everything added so far later by `seconds`.
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(TweenCallback callback);
    TweenSequence& InsertCallback(float atSeconds, TweenCallback callback);

    // A plain handle to the same sequence, for fields that hold either kind.
    operator Tween() const;

private:
    friend class TweenManager;
    // The node of a tween of the same manager, or null.
    detail::TweenNode* Nestable(const Tween& tween) const;
    TweenSequence(TweenManager& manager, TweenId id) : TweenBuilder(manager, id) {}
};

}  // namespace Engine
