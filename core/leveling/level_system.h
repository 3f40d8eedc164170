#pragma once

#include <map>
#include <vector>

#include "core/events/event_handler.h"
#include "core/leveling/base_level_data.h"
#include "core/leveling/level_system_settings.h"
#include "platform/engine/resources.h"

namespace KelvraCore::Leveling {

// The levels in their order of play, the current one (saved) and the changes between them.
// Each change saves the index, writes the save file and reloads the game scene.
class LevelSystem {
public:
    static constexpr const char* kLevelsFolder = "_Kelvra/Levels";

    // A level asset: its common fields and the whole asset (core/leveling/level_asset.h).
    struct LevelAsset;

    // Start-up: loads the settings and every level asset, subscribes to the scene events.
    static void ConfigureSystem();
    // At the first loading-scene wake: the order of play and the saved index.
    static void InitializeSystem();
    // At every game-scene start: places the level's template and announces the level.
    static void CreateLevel();

    // The highest index the looping order of play goes to. The level number, the fake levels
    // (expansion steps times levels) and every sum the game makes of them stay far from the int
    // range up there; no player plays a hundred thousand levels.
    static constexpr int MAX_LEVEL_INDEX = 99'999;

    static int LevelIndex() { return _levelIndex; }
    // The last index the current settings allow: the list's end, or MAX_LEVEL_INDEX when looping.
    static int LastValidIndex();
    // The index NextLevel() moves to (the same index at the end).
    static int NextLevelIndex();
    // Performs the whole level change in memory and saves the index.
    static void SetLevelIndex(int value);
    static int Level() { return _levelIndex + 1; }
    static int LevelID() { return _levelID; }
    static int LevelCount() { return static_cast<int>(_selectedLevelIDs.size()); }
    static int LoopIndex() { return _loopIndex; }
    static bool IsInitialized() { return _isInitialized; }
    // Staying on the last level, the last one has none after it; looping, every level has one
    // (up to the highest index the loop reaches).
    static bool HasNextLevel() {
        return LoopType() == LevelingLoopType::Loop ? LevelIndex() < MAX_LEVEL_INDEX
                                                    : Level() < LevelCount();
    }
    static LevelingLoopType LoopType() { return _settings.levelingLoopType; }
    // The current level's asset; only valid once initialised.
    static const LevelAsset& CurrentLevelData();

    static void RetryLevel();
    static void NextLevel();
    static void PreviousLevel();
    static void ResetLevels();
    // Reloads the active scene by its build index.
    static void LoadScene();

    static inline EventSystem::EventHandler<> OnLevelIndexChanged;

    // Forgets everything, as at process start (tests).
    static void ResetState();

private:
    static void ChangeLevel(int indexDelta, bool resetToFirst);
    static void LogLevelError(const std::string& message);

    static inline LevelSystemSettings _settings;
    static std::map<int, LevelAsset> LevelsMap;
    static inline std::vector<int> _selectedLevelIDs;
    static inline int _levelIndex = 0;
    static inline int _levelID = 0;
    static inline int _loopIndex = 0;
    static inline const LevelAsset* _current = nullptr;
    static inline bool _isInitialized = false;
};

}  // namespace KelvraCore::Leveling
