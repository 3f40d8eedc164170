/*
 * Answers connection queries from one process-wide flag that callers switch by hand; no network is
 * probed. Being online is reported as the local network, and InternetReachability never returns
 * the carrier value.
 */
#include "platform/services/network_reachability.h"

#include "platform/engine/log.h"

namespace Engine::Services {

namespace {
// The device's connection: a platform fact the whole process shares.
bool g_offline = false;
}  // namespace

std::string_view ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

NetworkReachability InternetReachability() {
    return g_offline ? NetworkReachability::NotReachable
                     : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void SetOffline(bool offline) {
    // Only a real change is logged. The flag is set before the message, which reads the new state
    // back through InternetReachability.
    if (offline == g_offline) return;
    g_offline = offline;
    Log::Info(std::string("Network: ") + std::string(ReachabilityName(InternetReachability())));
}

bool IsOffline() {
    return g_offline;
}

void ResetNetworkReachability() {
    // Writes the flag directly, so going back online here leaves no log line.
    g_offline = false;
}

}  // namespace Engine::Services
