/*
 * Finds the key by a linear search, so a repeated key keeps its first position: adding a=1, b=2,
 * a=3 leaves a=3, b=2.
 */
#include "platform/services/analytics_params.h"

#include <algorithm>

namespace Engine::Services {

AnalyticsParams& AnalyticsParams::Add(std::string key, AnalyticsValue value) {
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return entry.first == key; });
    if (same != entries_.end()) {
        same->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
    return *this;
}

}  // namespace Engine::Services
