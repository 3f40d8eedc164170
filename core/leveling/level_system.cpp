/*
 * Loads the level assets, maps the saved index to a level in the order of play, and carries out
 * level changes. ConfigureSystem must run first: it fills the map and subscribes InitializeSystem
 * and CreateLevel, which the scene events then call. Every index change goes through
 * SetLevelIndex, which updates the shared static state, saves the index and notifies listeners.
 * The public change methods reach it through a sequence that ends by reloading the scene.
 */
#include "core/leveling/level_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/events/core_events.h"
#include "core/extensions/string_extensions.h"
#include "core/leveling/level_asset.h"
#include "core/save/save_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/storage/crash_points.h"

namespace KelvraCore::Leveling {

using Events::CoreEvents;
using Save::SaveKeys;
using Save::SaveSystem;

std::map<int, LevelSystem::LevelAsset> LevelSystem::LevelsMap;

void LevelSystem::LogLevelError(const std::string& message) {
    Engine::Log::Error(
        Extensions::StringExtensions::Color("[LevelSystem] " + message, Engine::Color::Red()));
}

void LevelSystem::ConfigureSystem() {
    _settings = LevelSystemSettings::Load();
    LevelsMap.clear();
    const auto& resources = Engine::Runtime::Current().resources();
    for (auto& [path, asset] : resources.LoadAllData(kLevelsFolder)) {
        LevelAsset level;
        // The common fields are read before the asset is moved from on the next line.
        Engine::Json::FromJson(asset, level.data);
        level.asset = std::move(asset);
        // The level is copied into the map, so its id can still be read for the message when
        // emplace refuses a duplicate.
        if (!LevelsMap.emplace(level.data.levelID, level).second)
            throw std::runtime_error("Two level assets share the id " +
                                     std::to_string(level.data.levelID) + " (" + path + ")");
    }
    CoreEvents::OnLoadingSceneAwake.AddListener(&LevelSystem::InitializeSystem);
    CoreEvents::OnGameSceneStart.AddListener(&LevelSystem::CreateLevel);
}

void LevelSystem::InitializeSystem() {
    // Removes its own subscription, so later wakes of the loading scene do not reset the index
    // from the save.
    CoreEvents::OnLoadingSceneAwake.RemoveListener(&LevelSystem::InitializeSystem);
    _selectedLevelIDs = Extensions::StringExtensions::GetIntList(_settings.GetDefaultLevels(), "/");
    if (LevelCount() <= 0) {
        LogLevelError("LevelSystem is can not initialized: No Default levels");
        return;
    }
    // With every id checked here, the map lookup in SetLevelIndex finds an asset for any position.
    for (int id : _selectedLevelIDs)
        if (!LevelsMap.count(id))
            throw std::runtime_error("The order of play names level id " + std::to_string(id) +
                                     ", which has no level asset in " + kLevelsFolder);
    // A damaged or edited save may hold any int: it is brought into range before any sum is made
    // of it.
    const int saved = SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, 0);
    // With five levels and no loop, a saved 9 becomes 4 and a saved -7 becomes 0. LastValidIndex
    // is at least 0, as std::clamp needs its bounds in order.
    const int index = std::clamp(saved, 0, LastValidIndex());
    if (index != saved)
        Engine::Log::Warning(fmt::format(
            "[LevelSystem] The saved level index {0} is out of range (0 to {1}); the game goes on "
            "at level index {2}.",
            saved, LastValidIndex(), index));
    SetLevelIndex(index);
    _isInitialized = true;
}

// Bad values are logged and pulled into range, not refused. With five levels, index 12 gives loop
// 2 and position 2 when looping; otherwise it becomes 4, the last level, in loop 0.
void LevelSystem::SetLevelIndex(int value) {
    if (value < 0) {
        Engine::Log::Error("LevelIndex can not be negative");
        value = 0;
    }
    const int count = LevelCount();
    // An empty order of play leaves all state as it was and keeps the division and modulo below
    // from a zero count.
    if (count <= 0) return;
    int position;
    if (_settings.levelingLoopType == LevelingLoopType::Loop) {
        if (value > MAX_LEVEL_INDEX) {
            LogLevelError("LevelIndex out of range");
            value = MAX_LEVEL_INDEX;
        }
        _loopIndex =
            static_cast<int>(std::floor(static_cast<float>(value) / static_cast<float>(count)));
        position = value % count;
    } else {
        if (value >= count) {
            LogLevelError("LevelIndex out of range");
            value = count - 1;
        }
        _loopIndex = 0;
        position = value;
    }
    _levelID = _selectedLevelIDs[position];
    // std::map does not move its elements, so this pointer holds until the map is cleared.
    _current = &LevelsMap.at(_levelID);
    _levelIndex = value;
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, value);
    // Comes last, so listeners already read the new index, id and level data.
    OnLevelIndexChanged.Invoke();
}

int LevelSystem::LastValidIndex() {
    if (_settings.levelingLoopType == LevelingLoopType::Loop) return MAX_LEVEL_INDEX;
    return std::max(LevelCount() - 1, 0);
}

int LevelSystem::NextLevelIndex() {
    return std::min(_levelIndex + 1, LastValidIndex());
}

const LevelSystem::LevelAsset& LevelSystem::CurrentLevelData() {
    if (!_current) throw std::logic_error("The level system has no current level yet");
    return *_current;
}

void LevelSystem::CreateLevel() {
    if (!_isInitialized) return;
    if (!_current->data.levelPrefab.empty())
        Engine::Runtime::Current().Instantiate(_current->data.levelPrefab);
    CoreEvents::OnLevelLoaded.Invoke();
}

namespace {
// Every change writes the save file first, then waits a frame before it moves and reloads. The
// moved index is written at once too, so a game killed while the next level loads starts there.
Engine::Sequence ChangeSequence(std::function<void()> change) {
    // Listeners still see the old level here, as the change itself runs a frame later.
    CoreEvents::BeforeNewLevelLoading.Invoke();
    co_await Engine::NextFrame{};
    change();
    Engine::Storage::CrashPoints::Reached("level_change/index");
    SaveSystem::WriteSaveDataToFile();
    LevelSystem::LoadScene();
}
}  // namespace

// A delta of 0 without a reset is a retry: the index stays and OnLevelIndexChanged is not raised,
// yet the file is written and the scene reloaded. The lambda captures by value because it runs
// after this call has returned, and it reads the index only then.
void LevelSystem::ChangeLevel(int indexDelta, bool resetToFirst) {
    Engine::Runtime::Current().StartSequence(ChangeSequence([indexDelta, resetToFirst] {
        if (resetToFirst)
            SetLevelIndex(0);
        else if (indexDelta != 0)
            SetLevelIndex(LevelIndex() + indexDelta);  // at most MAX_LEVEL_INDEX + 1
    }));
}

void LevelSystem::RetryLevel() {
    ChangeLevel(0, false);
}
void LevelSystem::NextLevel() {
    ChangeLevel(+1, false);
}
void LevelSystem::PreviousLevel() {
    // At index 0 this asks for -1, which SetLevelIndex logs and turns back into 0.
    ChangeLevel(-1, false);
}
void LevelSystem::ResetLevels() {
    ChangeLevel(0, true);
}

void LevelSystem::LoadScene() {
    auto& runtime = Engine::Runtime::Current();
    runtime.LoadScene(runtime.GetActiveScene().buildIndex);
}

void LevelSystem::ResetState() {
    CoreEvents::OnLoadingSceneAwake.RemoveListener(&LevelSystem::InitializeSystem);
    CoreEvents::OnGameSceneStart.RemoveListener(&LevelSystem::CreateLevel);
    _settings = {};
    LevelsMap.clear();
    _selectedLevelIDs.clear();
    _levelIndex = _levelID = _loopIndex = 0;
    _current = nullptr;
    _isInitialized = false;
}

}  // namespace KelvraCore::Leveling
