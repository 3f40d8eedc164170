#pragma once

#include <string_view>

// How the device can reach the internet. The desktop is taken to sit on a local network; the
// command line's --offline makes it report none, so the no-internet paths can be played.
namespace Engine::Services {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

std::string_view ReachabilityName(NetworkReachability reachability);

NetworkReachability InternetReachability();
// Logged when it changes.
void SetOffline(bool offline);
bool IsOffline();

// Back to the start-up state: online (tests).
void ResetNetworkReachability();

}  // namespace Engine::Services
