#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_config.h"

// One check per file the game reads. Each feeds the input to the game's own reader the way the
// game does and returns what went wrong: empty when the reader either took the input or refused
// it with a clear message and went on with defaults, a description otherwise. A crash is a crash.
namespace Fuzz {

class ReaderChecks {
public:
    // Files go to a fresh scratch folder, removed at the end.
    ReaderChecks();
    ~ReaderChecks();
    ReaderChecks(const ReaderChecks&) = delete;
    ReaderChecks& operator=(const ReaderChecks&) = delete;

    // The save file. Loading never touches it; a refused file is kept beside it as NAME.damaged;
    // what the game writes next reads back as exactly what it had loaded.
    std::string Save(std::string_view input);
    // The stored preferences, read through the typed preference getters.
    std::string Prefs(std::string_view input);
    // The remote configuration file, read through every tuning getter.
    std::string RemoteConfig(std::string_view input);
    // An input script; every action it yields is in range and in time order.
    std::string InputScript(std::string_view input);
    // A level's data asset, read as the level system and the level's managers read it.
    std::string LevelData(std::string_view input);
    // The command line, one argument per line.
    std::string CommandLine(std::string_view input);

    // Every n-th save or preferences input also goes through a real write and a second start;
    // the others check the same round trip in memory (a disk flush costs milliseconds).
    void SetFullRoundTripEvery(int n) { fullRoundTripEvery_ = n; }

private:
    std::filesystem::path folder_;
    std::vector<KelvraCore::Save::SaveConfig> saveConfigs_;
    int fullRoundTripEvery_ = 16;
    long saveInputs_ = 0;
    long prefsInputs_ = 0;
};

}  // namespace Fuzz
