#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// How a tween or sequence plays its loops after the first.
enum class LoopType : uint8_t {
    Restart,      // from the start again
    Yoyo,         // every other loop plays backwards, mirrored in time
    Incremental,  // each loop continues from where the previous ended (tweens; sequences restart)
};

// How an angle tween reaches its end angle.
enum class RotateMode : uint8_t {
    Fast,           // the short way round, never more than 180 degrees
    FastBeyond360,  // through the whole difference between the start and the given end angle
};

using TweenCallback = std::function<void()>;

// Loop count for a tween that plays until it is killed.
inline constexpr int kEndlessLoops = -1;

}  // namespace Engine
