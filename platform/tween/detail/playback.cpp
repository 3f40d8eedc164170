#include "platform/tween/detail/playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace Engine::detail {
namespace {

// Where a node's playhead stands: loops completed and time into the current loop.
struct PlayState {
    int loop;
    float position;
};

bool Alive(const TweenNode& n) {
    return n.alive && !n.dropped;
}

// Runs one of the node's callbacks; the node may be killed by it (killing a sequence kills what
// it holds). The callback is held aside while it runs, so it may replace itself safely, and a
// re-entrant move of the same node (Complete() from OnUpdate) does not run it a second time.
bool Fire(TweenNode& n, TweenCallback TweenNode::*slot) {
    if (!(n.*slot)) return Alive(n);
    TweenCallback running = std::exchange(n.*slot, nullptr);
    running();
    if (!(n.*slot)) n.*slot = std::move(running);
    return Alive(n);
}

float EaseOf(const TweenNode& n, float t) {
    return n.customEase ? n.customEase(t) : Easing::Evaluate(n.ease, t, n.easeParams);
}

bool LoopForward(const TweenNode& n, int loop) {
    return n.loopType != LoopType::Yoyo || loop % 2 == 0;
}

// The playhead of a nested node `time` seconds into its own (finite) timeline.
PlayState StateAt(const TweenNode& n, float time) {
    const int loops = PlayedLoops(n);
    const float d = n.duration;
    if (d <= 0.f || time >= d * static_cast<float>(loops)) return {loops, 0.f};
    const int k = std::clamp(static_cast<int>(time / d), 0, loops - 1);
    return {k, std::max(0.f, time - static_cast<float>(k) * d)};
}

// The playhead of a top-level node dt seconds later.
PlayState StateAfter(const TweenNode& n, float dt) {
    const int loops = PlayedLoops(n);
    const float d = n.duration;
    if (d <= 0.f) return {loops, 0.f};  // zero-length nodes always have finite loops
    float p = n.position + std::max(dt, 0.f);
    int loop = n.loop;
    if (p >= d) {
        const float k = std::min(std::floor(p / d), 1.0e6f);
        loop += static_cast<int>(k);
        p = std::max(0.f, p - k * d);
        if (p >= d) {  // rounding
            ++loop;
            p = 0.f;
        }
    }
    if (loops >= 0 && loop >= loops) return {loops, 0.f};
    return {loop, p};
}

template <class F>
void VisitTrack(TweenNode& n, F&& f) {
    std::visit(
        [&](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) f(track);
        },
        n.track);
}

// Writes the value for the playhead through the track's setter.
bool ApplyTrack(TweenNode& n) {
    if (!LinkAlive(n)) {
        n.dropped = true;
        return false;
    }
    if (std::holds_alternative<std::monostate>(n.track)) return true;
    const int loops = PlayedLoops(n);
    int index = n.loop;
    float t = n.duration > 0.f ? n.position / n.duration : 1.f;
    if (loops >= 0 && n.loop >= loops) {
        index = loops - 1;
        t = 1.f;
    }
    float e = EaseOf(n, LoopForward(n, index) ? t : 1.f - t);
    if (n.loopType == LoopType::Incremental) e += static_cast<float>(index);
    VisitTrack(n, [e](auto& track) { track.Apply(e); });
    return Alive(n);
}

bool AdvanceNode(TweenNode& n, PlayState to);

// A top-level node heading for its end completes on its own; Complete() from its callbacks on
// the way must not end it a second time.
void MarkFinishing(TweenNode& n, PlayState to) {
    const int loops = PlayedLoops(n);
    if (n.parent == nullptr && loops >= 0 && to.loop >= loops) n.finishing = true;
}

// Order per move: values, OnUpdate, OnStepComplete for each loop finished, OnComplete.
bool AdvanceTween(TweenNode& n, PlayState to) {
    const int from = n.loop;
    const bool forward = to.loop > n.loop || (to.loop == n.loop && to.position >= n.position);
    MarkFinishing(n, to);
    n.loop = to.loop;
    n.position = to.position;
    if (!ApplyTrack(n) || !Fire(n, &TweenNode::onUpdate)) return false;
    if (!forward) return true;
    if (n.onStepComplete)
        for (int i = from; i < n.loop; ++i)
            if (!Fire(n, &TweenNode::onStepComplete)) return false;
    if (from < n.loop && AtEnd(n)) return Fire(n, &TweenNode::onComplete);
    return true;
}

// Sequence time seen by the nested nodes: mirrored on backward yoyo loops, then eased.
float LocalTime(const TweenNode& s, int loop, float position) {
    const float d = s.duration;
    if (d <= 0.f) return 0.f;
    const int loops = PlayedLoops(s);
    float raw;
    if (loops >= 0 && loop >= loops)
        raw = LoopForward(s, loops - 1) ? d : 0.f;
    else
        raw = LoopForward(s, loop) ? position : d - position;
    if (s.customEase || s.ease != Ease::Linear) raw = d * std::clamp(EaseOf(s, raw / d), 0.f, 1.f);
    return raw;
}

// Moves one nested node to sequence time `time`. A node ahead of the playhead is not touched,
// so chained tweens of one property read their start only when their turn comes. Returns false
// once the sequence has died.
bool SeekEntry(TweenNode& s, const SequenceEntry& entry, float time, bool forward) {
    TweenNode& c = *entry.node;
    if (c.dropped) return s.alive;
    const float rel = time - entry.start;
    if (c.kind == NodeKind::Callback) {
        if (forward ? (!c.reached && rel >= 0.f) : (c.reached && rel < 0.f)) {
            c.reached = forward;
            Fire(c, &TweenNode::onComplete);
        }
        return s.alive;
    }
    const float total = TotalDuration(c);
    if (forward) {
        if (rel < 0.f || (c.reached && AtEnd(c))) return true;
        c.reached = true;
        if (!c.started && !Begin(c)) return s.alive;
    } else {
        if (!c.reached || (rel >= total && AtEnd(c))) return true;
    }
    AdvanceNode(c, StateAt(c, std::clamp(rel, 0.f, total)));
    if (!s.alive) return false;
    if (!forward && rel < 0.f) c.reached = false;
    return true;
}

// Forward in start order, backward in reverse, so the node that starts last has the last word
// on a shared property when moving forward and the first one when moving back.
bool SeekEntries(TweenNode& s, float time, bool forward) {
    auto& entries = s.entries;
    if (forward) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (!SeekEntry(s, entries[i], time, true)) return false;
    } else {
        for (size_t i = entries.size(); i-- > 0;)
            if (!SeekEntry(s, entries[i], time, false)) return false;
    }
    return true;
}

// Puts every reached nested node back at its start, last first, so the earliest start value
// wins. Runs no callbacks.
void Rewind(TweenNode& s) {
    for (size_t i = s.entries.size(); i-- > 0;) {
        TweenNode& c = *s.entries[i].node;
        if (!c.reached) continue;
        c.reached = false;
        if (c.kind == NodeKind::Callback || c.dropped) continue;
        if (c.kind == NodeKind::Sequence) Rewind(c);
        c.loop = 0;
        c.position = 0.f;
        if (c.kind == NodeKind::Tween) ApplyTrack(c);
    }
}

bool AdvanceSequence(TweenNode& s, PlayState to) {
    const int loops = PlayedLoops(s);
    const int from = s.loop;
    const bool forward = to.loop > s.loop || (to.loop == s.loop && to.position >= s.position);
    MarkFinishing(s, to);
    if (forward) {
        while (s.loop < to.loop) {
            if (!SeekEntries(s, LocalTime(s, s.loop, s.duration), LoopForward(s, s.loop)))
                return false;
            ++s.loop;
            s.position = 0.f;
            if (loops >= 0 && s.loop >= loops) break;
            if (s.loopType != LoopType::Yoyo) Rewind(s);
        }
        if (!AtEnd(s)) {
            s.position = to.position;
            if (!SeekEntries(s, LocalTime(s, s.loop, s.position), LoopForward(s, s.loop)))
                return false;
        }
    } else {
        // Only a nested sequence inside a backward yoyo loop plays backwards.
        while (s.loop > to.loop) {
            if (!AtEnd(s) && !SeekEntries(s, LocalTime(s, s.loop, 0.f), !LoopForward(s, s.loop)))
                return false;
            --s.loop;
            s.position = s.duration;
            // A yoyo loop ends where the next begins; a restarted one jumps back to its end.
            if (s.loopType != LoopType::Yoyo &&
                !SeekEntries(s, LocalTime(s, s.loop, s.duration), LoopForward(s, s.loop)))
                return false;
        }
        s.position = to.position;
        if (!SeekEntries(s, LocalTime(s, s.loop, s.position), !LoopForward(s, s.loop)))
            return false;
    }
    if (!Fire(s, &TweenNode::onUpdate)) return false;
    if (!forward) return true;
    if (s.onStepComplete)
        for (int i = from; i < s.loop; ++i)
            if (!Fire(s, &TweenNode::onStepComplete)) return false;
    if (from < s.loop && AtEnd(s)) return Fire(s, &TweenNode::onComplete);
    return true;
}

bool AdvanceNode(TweenNode& n, PlayState to) {
    return n.kind == NodeKind::Sequence ? AdvanceSequence(n, to) : AdvanceTween(n, to);
}

}  // namespace

int PlayedLoops(const TweenNode& n) {
    int loops = n.loops == 0 ? 1 : std::max(n.loops, -1);
    if (loops < 0 && (n.parent != nullptr || n.duration <= 0.f)) loops = 1;
    return loops;
}

float TotalDuration(const TweenNode& n) {
    const int loops = PlayedLoops(n);
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return n.duration * static_cast<float>(loops);
}

bool AtEnd(const TweenNode& n) {
    const int loops = PlayedLoops(n);
    return loops >= 0 && n.loop >= loops;
}

float Elapsed(const TweenNode& n, bool includeLoops) {
    if (AtEnd(n)) return includeLoops ? TotalDuration(n) : n.duration;
    return (includeLoops ? static_cast<float>(n.loop) * n.duration : 0.f) + n.position;
}

bool LinkAlive(const TweenNode& n) {
    return !n.linked || !n.link.expired();
}

bool Begin(TweenNode& n) {
    if (!LinkAlive(n)) {
        n.dropped = true;
        return false;
    }
    n.started = true;
    if (n.kind == NodeKind::Sequence) {
        std::sort(n.entries.begin(), n.entries.end(), [](const auto& a, const auto& b) {
            return a.start != b.start ? a.start < b.start : a.order < b.order;
        });
    } else {
        const bool relative = n.relative;
        VisitTrack(n, [relative](auto& track) { track.Begin(relative); });
        if (n.speedBased && n.parent == nullptr) {
            const float speed = n.duration;
            float distance = 0.f;
            VisitTrack(n, [&distance](auto& track) { distance = track.Distance(); });
            n.duration = speed > 0.f ? distance / speed : 0.f;
        }
    }
    return Fire(n, &TweenNode::onStart);
}

bool Play(TweenNode& n, float dt) {
    if (!n.started) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) return true;
        dt = n.delayElapsed - n.delay;
        if (!Begin(n)) return false;
    }
    if (AtEnd(n)) return true;
    return AdvanceNode(n, StateAfter(n, dt));
}

bool PlayToEnd(TweenNode& n) {
    if (!n.started && !Begin(n)) return false;
    if (PlayedLoops(n) < 0) n.loops = n.loop + 1;  // an endless node ends with its current loop
    return AtEnd(n) || AdvanceNode(n, {PlayedLoops(n), 0.f});
}

}  // namespace Engine::detail
