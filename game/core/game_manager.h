#pragma once

#include "core/singleton/singleton.h"
#include "game/economy/level_completion.h"
#include "platform/engine/sequence.h"

namespace Game {

// Starts and completes levels. A completed level is celebrated for a moment before the next one
// loads; the new level is in the save file before the celebration begins.
class GameManager : public Singleton<GameManager>, public LevelCompletion {
public:
    using Singleton<GameManager>::Instance;  // the manager itself, not the interface it implements
    // Game time between completing a level and loading the next one.
    static constexpr float LEVEL_END_DELAY = 2.5f;

    void LevelStarted();
    // Called by the next-level button once the level cost has been paid. Only the first call of
    // a level counts.
    void LevelCompleted() override;
    void OnLevelLoaded();
    // True from the level's completion until the next level replaces this scene.
    bool IsLevelCompleting() const override { return _isLevelCompleting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void StoreNextLevel();
    static Engine::Sequence LoadNextLevelAfter(float seconds);

    bool _isLevelCompleting = false;
};

}  // namespace Game
