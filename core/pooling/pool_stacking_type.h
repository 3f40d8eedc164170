#pragma once

#include <cstdint>

namespace KelvraCore::Pooling {

// How successive requests of a pool pick the stack that serves them; written as a number in the
// pool assets.
enum class PoolStackingType : int32_t {
    Order = 0,   // each stack in turn
    Random = 1,  // a uniformly random stack
};

}  // namespace KelvraCore::Pooling
