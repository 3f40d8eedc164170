#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/json/fields.h"

namespace Game {

// The expansion steps of a level's play area, each with its jelly capacity. Authored in the
// level asset as {"areaExpandingValues": [{"agentCountLimit": 60}, ...]}.
struct AreaExpandingDataSet {
    struct AreaExpandingValue {
        int32_t agentCountLimit = 0;

        bool operator==(const AreaExpandingValue&) const = default;
        static constexpr auto JsonFields() {
            return std::tuple{
                Engine::Json::Field{"agentCountLimit", &AreaExpandingValue::agentCountLimit}};
        }
    };

    std::vector<AreaExpandingValue> areaExpandingValues;

    int LevelCount() const { return static_cast<int>(areaExpandingValues.size()); }

    // Fields of the wrong type are logged and keep their defaults.
    static AreaExpandingDataSet FromJson(const Engine::Resources::Json& json);

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::Json::Field{"areaExpandingValues", &AreaExpandingDataSet::areaExpandingValues}};
    }
};

}  // namespace Game
