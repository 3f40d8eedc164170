/*
 * Builds the level and variant that go with a save key. The constructors go through the setters,
 * so a reserved value is refused there too, and its used flag stays false.
 */
#include "core/save/save_params.h"

#include <utility>

#include "core/save/save_constants.h"
#include "platform/engine/log.h"

namespace KelvraCore::Save {

SaveParams::SaveParams(int32_t levelValue) {
    SetLevel(levelValue);
}

SaveParams::SaveParams(std::string variantValue) {
    SetVariant(std::move(variantValue));
}

SaveParams::SaveParams(int32_t levelValue, std::string variantValue) {
    SetLevel(levelValue);
    SetVariant(std::move(variantValue));
}

SaveParams& SaveParams::SetLevel(int32_t value) {
    if (value == SaveConstants::DEFAULT_LEVEL) {
        Engine::Log::Info("You can not use level parameter: " + std::to_string(value));
        return *this;
    }
    // Level 0 equals the field's starting value, so the flag is what tells a given 0 from none.
    level = value;
    levelUsed = true;
    return *this;
}

SaveParams& SaveParams::SetVariant(std::string value) {
    if (value == SaveConstants::DEFAULT_VARIANT) {
        Engine::Log::Info(std::string("You can not use variant parameter: ") +
                          SaveConstants::DEFAULT_VARIANT);
        return *this;
    }
    variant = std::move(value);
    variantUsed = true;
    return *this;
}

}  // namespace KelvraCore::Save
