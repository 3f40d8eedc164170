#pragma once

#include <cstdint>

namespace KelvraCore::Save {

struct SaveConstants {
    // The save file in the data directory; no extension.
    static constexpr const char* FILE_NAME = "Drovak_KelvraGames";
    // Where the values of keys without a level or a variant are filed.
    static constexpr int32_t DEFAULT_LEVEL = -1;
    static constexpr const char* DEFAULT_VARIANT = "DEFAULT_VARIANT";
};

}  // namespace KelvraCore::Save
