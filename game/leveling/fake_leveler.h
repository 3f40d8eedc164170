#pragma once

#include <functional>

#include "core/singleton/singleton.h"
#include "game/analytics/analytics_level_source.h"

namespace Game {

// Reports progress inside a level (its area-expansion steps) as a finer level count to
// analytics: with 8 steps, level 1 covers fake levels 1 to 8 and level 2 starts at 9.
class FakeLeveler : public PersistentSingleton<FakeLeveler>,
                    public Analytics::AnalyticsLevelSource {
public:
    using Singleton<FakeLeveler>::Instance;  // the manager itself, not the interface it implements
    struct AreaProgress {
        int currentIndex = 0;  // the current expansion step
        int levelCount = 1;    // how many steps the level has
    };

    int FakeLevel = 0;
    int AnalyticsLevel() const override { return FakeLevel; }

    static int Compute(const AreaProgress& area, int level) {
        return area.currentIndex + area.levelCount * (level - 1) + 1;
    }
    // Where the play area's progress is read from; the area manager provides it.
    std::function<AreaProgress()> areaProgress;

    void OnAreaExpandValuesCreated();
    void OnAreaExpanded();
    void OnLevelCompleted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Recompute();
};

}  // namespace Game
