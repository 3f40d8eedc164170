#pragma once

#include "platform/tween/detail/tween_node.h"

// The timeline of tweens and sequences: starting, moving the playhead, loops, nested nodes and
// the callbacks on the way. The manager owns the nodes and decides when they die; functions that
// run callbacks return false once the node has died or lost its target on the way.
namespace Engine::detail {

// The loops a node really plays: a nested or zero-length node never loops forever. -1: endless.
int PlayedLoops(const TweenNode& node);
// Duration of all loops; infinite for an endless node.
float TotalDuration(const TweenNode& node);
bool AtEnd(const TweenNode& node);
// Time played since the start (after the delay).
float Elapsed(const TweenNode& node, bool includeLoops);
bool LinkAlive(const TweenNode& node);

// Captures the start values and runs OnStart.
bool Begin(TweenNode& node);
// One frame of a top-level node: the delay, then the playhead moves dt seconds.
bool Play(TweenNode& node, float dt);
// Jumps to the end (an endless node: the end of its current loop) and runs OnComplete.
bool PlayToEnd(TweenNode& node);

}  // namespace Engine::detail
