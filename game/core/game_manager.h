#pragma once

#include "core/singleton/singleton.h"

namespace Game {

// Starts and completes levels.
class GameManager : public Singleton<GameManager> {
public:
    void LevelStarted();
    // Called by the next-level button once the level cost has been paid.
    void LevelCompleted();
    void OnLevelLoaded();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
