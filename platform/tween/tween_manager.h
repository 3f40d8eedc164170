#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_value.h"

namespace Engine {

namespace detail {
struct TweenNode;
enum class NodeKind : uint8_t;
}  // namespace detail

// Owns and plays every live tween and sequence of one engine runtime.
//
// The runtime owns one manager, makes it current with a Scope for its whole life and calls
// Update once per frame, after the components' updates, with the frame's scaled and unscaled
// delta times (unscaled time drives the tweens set to SetUpdate(true)). Game code reaches it
// through TweenManager::Current(), or more simply through the Tweens:: functions
// (platform/tween/tweens.h) and the transform helpers (platform/tween/transform_tweens.h).
// Tests may own a manager and call its members directly.
//
// Frame rules: tweens play in creation order; a tween created during Update (from a callback)
// plays from the next frame; a tween killed during Update is skipped from then on and its
// memory is reused after the update. Nodes are pooled, so a steady game allocates nothing per
// frame. Everything runs on the main thread.
class TweenManager {
public:
    // Makes a manager current while it lives; scopes nest and restore the previous one.
    class Scope {
    public:
        explicit Scope(TweenManager& manager);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager* previous_;
    };

    TweenManager();
    // Frees every tween without running callbacks; handles turn inert.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current manager; throws std::logic_error when no Scope is open.
    static TweenManager& Current();
    static TweenManager* TryCurrent() noexcept;

    // --- creation. Tweens start playing at once (on the next Update) with the OutQuad ease
    // unless told otherwise; the start value is read when the tween starts, after its delay.

    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
    // A virtual value from `from` to `to`, handed to onValue on every update.
    Tween To(float from, float to, float duration, std::function<void(float)> onValue);
    // The alpha channel of a colour; the other channels are left as the getter returns them.
    Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                  float duration);
    // An angle in degrees.
    Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter,
                  float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    // Pushes the value by `punch` and swings back to where it was: `vibrato` swings, each
    // overshooting the start by `elasticity` of the push (0: never past the start). Linear ease.
    Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                float duration, int vibrato = 10, float elasticity = 1.f);
    // Calls back after `seconds` (a tween without a value; its OnComplete is the callback).
    Tween DelayedCall(float seconds, TweenCallback callback);
    // An empty sequence (Linear ease over its timeline).
    TweenSequence Sequence();

    // --- playing
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    // Kills every tween and sequence (for tests and resets); returns how many.
    int KillAll(bool complete = false);
    // Kills the top-level tweens and sequences whose target is `target`; returns how many.
    int KillAll(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    int ActiveCount() const;

private:
    friend class TweenHandle;
    template <class Self>
    friend class TweenBuilder;
    friend class Tween;
    friend class TweenSequence;

    detail::TweenNode* Find(TweenId id) const;
    detail::TweenNode& Acquire(detail::NodeKind kind);
    TweenId IdOf(const detail::TweenNode& node) const;
    Tween MakeTween(detail::TweenNode& node);
    // A tween that reads through getter and writes through setter into a new Track; fill sets
    // the rest of the node and the track. None, with the error logged, when either is missing.
    template <class Track, class Getter, class Setter, class Fill>
    Tween AccessorTween(const char* missingError, Getter& getter, Setter& setter, float duration,
                        Fill fill);

    void Kill(detail::TweenNode& node, bool complete);
    void Complete(detail::TweenNode& node);
    // Ends a node: marks it and what it holds dead, then runs OnKill unless dropped silently.
    void Retire(detail::TweenNode& node, bool notify);
    void Insert(detail::TweenNode& sequence, detail::TweenNode& child, float at);
    void Compact();
    void Recycle(detail::TweenNode& node);

    std::vector<std::unique_ptr<detail::TweenNode>> slots_;
    std::vector<uint32_t> free_;
    std::vector<detail::TweenNode*> active_;   // top-level nodes in creation order
    std::vector<detail::TweenNode*> pending_;  // created during the current Update
    std::vector<detail::TweenNode*> retired_;  // scratch for Compact
    bool updating_ = false;
    std::shared_ptr<const void> life_;  // handles hold it weakly, so they notice the manager end
};

}  // namespace Engine
