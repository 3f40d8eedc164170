#pragma once

#include <cstdint>
#include <tuple>

#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game {

// How far a level's play area has been expanded.
struct AreaExpandingSaveData {
    int32_t index = 0;

    bool operator==(const AreaExpandingSaveData&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"index", &AreaExpandingSaveData::index}};
    }
};

// The expansion step in the save store, per level and variant "Main".
class AreaExpandingSave
    : public KelvraCore::Save::FeatureSave<AreaExpandingSaveData,
                                           KelvraCore::Save::SaveKeys::AreaExpanding> {
public:
    static constexpr const char* VARIANT = "Main";

    explicit AreaExpandingSave(int32_t level);

    int32_t Index() const { return _saveData.index; }
    // Sets and stores the step.
    void SetIndex(int32_t index);
};

}  // namespace Game
