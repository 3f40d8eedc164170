#pragma once

#include <cstdint>
#include <string>

namespace KelvraCore::Pooling {

// One pool per tag; the numbers are written in the pool assets.
enum class PoolTags : int32_t {
    Agent = 0,
    InformationText = 1,
    EarningText = 2,
    BonusOrCriticalText = 3,
    FreeColoringJellyParticle = 4,
    FreeBronzeJellyParticle = 5,
    MergeBurstParticle = 6,
    MergeText = 7,
};

// The tag's name as written in the code, or its number when it has none.
std::string EnumName(PoolTags tag);
bool IsKnown(PoolTags tag);

}  // namespace KelvraCore::Pooling
