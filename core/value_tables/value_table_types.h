#pragma once

#include <cstdint>

#include "platform/tween/ease.h"

namespace KelvraCore::ValueTables {

// How a table turns a level into a number.
enum class ValueTableType : int32_t {
    EaseGraph = 0,
    CustomGraph = 1,
    Mathematical = 2,
    ManualTable = 3,
};

// The keys the game looks tables up by. The game reads no table yet, so no key has a name; the
// example assets use plain numbers, which the enum holds all the same.
enum class ValueTableKeys : uint32_t {};

// The easing curves an ease graph can follow, in the order the table files store them.
enum class EaseType : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int EASE_TYPE_COUNT = static_cast<int>(EaseType::InOutBounce) + 1;

// The tween curves keep the same order, so an ease type converts by its number.
static_assert(static_cast<int>(Engine::Ease::InOutBounce) == EASE_TYPE_COUNT - 1);
static_assert(static_cast<int>(Engine::Ease::InElastic) == static_cast<int>(EaseType::InElastic));

}  // namespace KelvraCore::ValueTables
