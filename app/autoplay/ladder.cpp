#include "app/autoplay/ladder.h"

#include <algorithm>
#include <cmath>

namespace App::Autoplay {

int PairingRoom(const Snapshot& s, double singletonShare) {
    // With one colour every purchase pairs, so the group that completes a pair may be bought
    // into the last free place of the tray. With more colours the singletons of some of them
    // wait for their twins at the same time, and the new group needs a place of its own.
    const int colours = std::max(1, s.colours);
    const int n = s.population(0);
    if (colours == 1) return n + 1;
    const int waiting = std::max(2, int(std::ceil(double(colours) * singletonShare)));
    return (waiting + 1) * n;
}

int TargetLevel(const Snapshot& s, double singletonShare, double fill, double physicalRoom,
                double keepFree) {
    const int pairing = PairingRoom(s, singletonShare);
    // A small tray is easily kept moving; a big one jams when filled to the brim.
    const double room = std::min(
        physicalRoom, double(s.agentLimit) -
                          (1.0 - fill) * std::max(0.0, double(s.agentLimit) - 100.0) - keepFree);
    int ladder = 0;
    int target = 1;
    for (int k = 1; k < s.maxLevelingIndex(); ++k) {
        ladder += s.population(k);  // one group of rung k held while rung k + 1 is built
        if (double(ladder + pairing) > room) break;
        target = k + 1;
    }
    return std::min(target, std::max(1, s.maxLevelingIndex()));
}

int PurchasesToTarget(const Snapshot& s, int target) {
    long long held = 0;
    for (const GroupView& g : s.groups)
        if (g.levelingIndex < target) held += 1ll << std::max(0, g.levelingIndex);
    const long long total = 1ll << std::clamp(target, 0, 30);
    return static_cast<int>(std::max(0ll, total - held));
}

}  // namespace App::Autoplay
