/*
 * Copies the caller's default text into a new string, so the result stays valid after the viewed
 * text is gone.
 */
#include "core/remote/core_remotes.h"

namespace KelvraCore::Remote {

std::string CoreRemotes::GetLevelIDs(std::string_view defaultLevelIDs) {
    return std::string(defaultLevelIDs);
}

std::string CoreRemotes::GetValueTableValues(std::string_view /*remoteKey*/,
                                             std::string_view defaultValue) {
    return std::string(defaultValue);
}

}  // namespace KelvraCore::Remote
