#pragma once

#include <functional>
#include <string>
#include <string_view>

// Places where a kill would hurt the player's data most (inside a save write, inside a level
// change), where a test can make the game stop and wait to be killed. Off unless the environment
// asks for it, so a normal run only pays a string comparison at these few places:
//
//   JELLYMERGE_STALL_AT=<point>   the point to stop at, e.g. "write/Drovak_KelvraGames" (inside
//                                 the atomic write of that file, half of it on disk),
//                                 "level_change/paid" (a completed level paid, before its save is
//                                 written), "level_change/index" (the new index set, before the
//                                 scene reloads) or "time/<seconds>" (the first frame at or past
//                                 that game time)
//   JELLYMERGE_STALL_COUNT=<n>    stop the n-th time the point is reached (default 1)
//
// On stopping the game prints one line to standard error,
//   jellymerge stalled at <point> <state>
// where <state> is what the describer gives (the game's live progress as JSON), and then sleeps
// until it is killed.
namespace Engine::Storage::CrashPoints {

// Whether the environment names a point at all.
bool Armed();
// Stops the game here if this is the named point and its count is reached.
void Reached(const std::string& point);
// The game time check for "time/<seconds>"; called once a frame.
void ReachedGameTime(double seconds);
// What the stop line reports about the game.
void SetDescriber(std::function<std::string()> describer);
// Reads the environment again and forgets the counts (tests).
void Reload();

}  // namespace Engine::Storage::CrashPoints
