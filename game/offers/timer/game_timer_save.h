#pragma once

#include <cstdint>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game::Timer {

struct GameTimerSaveData {
    static constexpr int32_t kCurrentVersion = 1;

    int32_t saveVersion = kCurrentVersion;
    // The total as records of version 0 wrote it; -1 once moved to gameTimeInSeconds.
    float totalGameTime = 0.f;
    int32_t gameTimeInSeconds = 0;
    // Level index -> play seconds in that level.
    KelvraCore::Helpers::SerializableDictionary<int32_t, int32_t> levelTimeInSeconds;

    bool operator==(const GameTimerSaveData&) const = default;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using R = GameTimerSaveData;
        return std::tuple{Field{"saveVersion", &R::saveVersion},
                          Field{"totalGameTime", &R::totalGameTime},
                          Field{"gameTimeInSeconds", &R::gameTimeInSeconds},
                          Field{"levelTimeInSeconds", &R::levelTimeInSeconds}};
    }
};

// The play-time record in the save store. Loading brings a version-0 record up to date (and
// stores it). The setters change the record in memory; Save() stores it.
class GameTimerSave : public KelvraCore::Save::FeatureSave<GameTimerSaveData,
                                                           KelvraCore::Save::SaveKeys::GameTimer> {
public:
    GameTimerSave();

    int32_t GameTimeInSeconds() const { return _saveData.gameTimeInSeconds; }
    void SetGameTimeInSeconds(int32_t seconds) { _saveData.gameTimeInSeconds = seconds; }
    // The entry of the current level index.
    int32_t LevelTimeInSeconds() const;
    void SetLevelTimeInSeconds(int32_t seconds);

    int32_t LevelIndex() const { return _levelIndex; }
    // A level seen for the first time gets an entry of 0, stored at once.
    void SetLevelIndex(int32_t levelIndex);

private:
    void Migrate();
    void Sanitize();

    int32_t _levelIndex = 0;
};

}  // namespace Game::Timer
