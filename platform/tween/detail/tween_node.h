#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/detail/tracks.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace Engine::detail {

enum class NodeKind : uint8_t {
    Tween,     // a track over a duration (a delayed call is a tween without a track)
    Sequence,  // a timeline of nested nodes
    Callback,  // an instant on a sequence's timeline; runs its onComplete when passed
};

struct TweenNode;

struct SequenceEntry {
    TweenNode* node;
    float start;     // sequence time at which the nested node's own timeline begins
    uint32_t order;  // insertion order, which breaks ties between equal starts
};

// One tween, sequence or sequence callback. Nodes live in the manager's pool and are reused, so
// the vectors keep their capacity between uses.
struct TweenNode {
    // identity
    uint32_t slot = 0;
    uint32_t generation = 1;  // changes when the node dies, so stale handles stop matching
    NodeKind kind = NodeKind::Tween;
    bool alive = false;

    // settings
    float delay = 0.f;
    float duration = 0.f;  // per loop; units per second before a speed-based tween starts
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    EaseFunction customEase;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool paused = false;
    const void* target = nullptr;
    std::weak_ptr<const void> link;
    bool linked = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    Track track;

    // sequences
    std::vector<SequenceEntry> entries;
    float lastPlacement = 0.f;  // where the last Append/Join/Insert went, for Join
    TweenNode* parent = nullptr;

    // playback
    bool started = false;
    float delayElapsed = 0.f;
    int loop = 0;            // loops completed; equals the loop count once finished
    float position = 0.f;    // time into the current loop, in [0, duration)
    bool reached = false;    // nested: the sequence's playhead is at or past this node's start
    bool dropped = false;    // its lifetime link expired: it never touches its target again
    bool finishing = false;  // top level: on its way to the end, so Complete() has nothing to do

    // Back to a fresh node, keeping identity and allocated capacity.
    void Reset() {
        std::vector<SequenceEntry> keep = std::move(entries);
        keep.clear();
        const uint32_t s = slot, g = generation;
        *this = TweenNode{};
        slot = s;
        generation = g;
        entries = std::move(keep);
    }
};

}  // namespace Engine::detail
