#pragma once

#include "core/singleton/singleton.h"
#include "platform/engine/math.h"

namespace Game {
class AgentGroup;
}

namespace Game::Visuals {

// Makes a merge pay off: the merged group's jellies pop in a ripple from its centre, a burst in
// the new level's colour goes off there, and the new level's name rises above it. A merge that
// reaches a level higher than any merged or seen so far on this level gets the bigger burst and
// the longer "New: ...!" line. The highest level starts from the groups alive when the scene
// starts (sales do not lower it) and follows the merges from then on.
class MergeCelebration : public Singleton<MergeCelebration> {
public:
    static constexpr float RIPPLE_SECONDS_PER_UNIT = 0.045f;
    static constexpr float RIPPLE_MAX_DELAY = 0.25f;

    // -1 until seeded.
    int HighestLevelingIndex() const { return _highestLevelingIndex; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAgentGroupMergedInto(AgentGroup* keeper);
    // From the live groups; the keeper of the merge being celebrated counts at its old level.
    void Seed(const AgentGroup* keeper);

    int _highestLevelingIndex = -1;
    bool _seeded = false;
    bool _reportedNoBurst = false, _reportedNoText = false;
};

}  // namespace Game::Visuals
