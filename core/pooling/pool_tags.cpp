/*
 * Gives tags their text for names and messages, and tells known tags from other numbers.
 */
#include "core/pooling/pool_tags.h"

namespace KelvraCore::Pooling {

std::string EnumName(PoolTags tag) {
    switch (tag) {
        case PoolTags::Agent:
            return "Agent";
        case PoolTags::InformationText:
            return "InformationText";
        case PoolTags::EarningText:
            return "EarningText";
        case PoolTags::BonusOrCriticalText:
            return "BonusOrCriticalText";
        case PoolTags::FreeColoringJellyParticle:
            return "FreeColoringJellyParticle";
        case PoolTags::FreeBronzeJellyParticle:
            return "FreeBronzeJellyParticle";
        case PoolTags::MergeBurstParticle:
            return "MergeBurstParticle";
        case PoolTags::MergeText:
            return "MergeText";
    }
    // Reached by a value without an enumerator: 12 gives "12".
    return std::to_string(static_cast<int32_t>(tag));
}

// Relies on the tags being numbered without gaps; a tag added after MergeText needs the upper
// bound moved, or its asset is refused.
bool IsKnown(PoolTags tag) {
    return tag >= PoolTags::Agent && tag <= PoolTags::MergeText;
}

}  // namespace KelvraCore::Pooling
