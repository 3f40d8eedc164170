/*
 * Listens to the play area's and the level's events and turns each into analytics calls with a
 * fake level. Every handler recomputes FakeLevel first, so the reports and AnalyticsLevel() agree.
 */
#include "game/leveling/fake_leveler.h"

#include "core/leveling/level_system.h"
#include "game/analytics/morvane_events.h"
#include "game/events/game_events.h"

namespace Game {

using Events::GameEvents;

void FakeLeveler::OnEnable() {
    GameEvents::OnAreaExpandValuesCreated.AddListener(this,
                                                      &FakeLeveler::OnAreaExpandValuesCreated);
    GameEvents::OnAreaExpanded.AddListener(this, &FakeLeveler::OnAreaExpanded);
    GameEvents::OnLevelCompleted.AddListener(this, &FakeLeveler::OnLevelCompleted);
}

void FakeLeveler::OnDisable() {
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this,
                                                         &FakeLeveler::OnAreaExpandValuesCreated);
    GameEvents::OnAreaExpanded.RemoveListener(this, &FakeLeveler::OnAreaExpanded);
    GameEvents::OnLevelCompleted.RemoveListener(this, &FakeLeveler::OnLevelCompleted);
}

void FakeLeveler::Recompute() {
    // Without a provider the default area of step 0 of 1 makes the fake level equal the real
    // level.
    AreaProgress area = areaProgress ? areaProgress() : AreaProgress{};
    FakeLevel = Compute(area, KelvraCore::Leveling::LevelSystem::Level());
}

void FakeLeveler::OnAreaExpandValuesCreated() {
    Recompute();
    Analytics::MorvaneEvents::FakeLevelStarted(FakeLevel);
}

void FakeLeveler::OnAreaExpanded() {
    Recompute();
    // Relies on the step index having advanced already: at level 2 with 8 steps, reaching index 3
    // gives 12, so 11 is completed and 12 started.
    Analytics::MorvaneEvents::FakeLevelCompleted(FakeLevel - 1);
    Analytics::MorvaneEvents::FakeLevelStarted(FakeLevel);
}

void FakeLeveler::OnLevelCompleted() {
    Recompute();
    // No step follows the last one, so the current number itself is completed.
    Analytics::MorvaneEvents::FakeLevelCompleted(FakeLevel);
}

}  // namespace Game
