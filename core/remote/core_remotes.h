#pragma once

#include <string>
#include <string_view>

// Remote hooks of the framework's own data. Neither level lists nor value tables are tuned
// remotely today, so both hand back their default; the hooks keep the call sites ready for it.
namespace KelvraCore::Remote {

class CoreRemotes {
public:
    static std::string GetLevelIDs(std::string_view defaultLevelIDs);
    static std::string GetValueTableValues(std::string_view remoteKey,
                                           std::string_view defaultValue);
};

}  // namespace KelvraCore::Remote
