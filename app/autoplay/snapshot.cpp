/*
 * Lookups by leveling index and by group id over one frame's values.
 */
#include "app/autoplay/snapshot.h"

#include <algorithm>

namespace App::Autoplay {

int Snapshot::population(int levelingIndex) const {
    if (populations.empty()) return 0;
    // With three entries, index 5 reads the last.
    return populations[std::clamp(levelingIndex, 0, maxLevelingIndex())];
}

const GroupView* Snapshot::FindGroup(int id) const {
    for (const GroupView& g : groups)
        if (g.id == id) return &g;
    return nullptr;
}

}  // namespace App::Autoplay
