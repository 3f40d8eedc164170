/*
 * Loads the save document at start-up, keeps it in memory and puts it back on disk. Initialize
 * clears the old state, files the configurations by key, reads the document and then subscribes to
 * the core events. From there lifecycle events, the frame update and direct calls all end in
 * WriteToFile, which serializes the whole document. They share one dirty flag, which a successful
 * write clears and a failed one leaves as it was.
 */
#include "core/save/save_system.h"

#include <stdexcept>
#include <utility>

#include "core/events/core_events.h"
#include "core/extensions/string_extensions.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace KelvraCore::Save {

using Events::CoreEvents;

void SaveSystem::InitializeSystem() {
    Initialize(SaveConfig::LoadAll(Engine::Runtime::Current().resources()));
}

void SaveSystem::Initialize(std::vector<SaveConfig> configs, std::string saveFilePath) {
    ResetState();
    for (auto& config : configs) {
        const SaveKeys key = config.key;
        // The key was copied out beforehand because config may already be moved from when the
        // message is built.
        if (!_configMap.emplace(key, std::move(config)).second)
            throw std::runtime_error("Two save configurations in " +
                                     std::string(SaveConfig::kResourceFolder) +
                                     " are for the key " + ToString(key));
    }
    _saveFilePath = std::move(saveFilePath);
    // Needs the path set just above, since the read asks GetSaveFilePath for it.
    _saveData = ReadSaveDataFromFile();
    // ResetState has removed these same three listeners, so starting over does not subscribe them
    // twice.
    CoreEvents::OnUnfocusPauseQuit.AddListener(&SaveSystem::WriteSaveDataToFile);
    CoreEvents::BeforeNewLevelLoading.AddListener(&SaveSystem::WriteSaveDataToFile);
    CoreEvents::MonoUpdate.AddListener(&SaveSystem::OnFrame);
}

// Changes not yet written are dropped here, not saved; write them first if they must survive.
void SaveSystem::ResetState() {
    CoreEvents::OnUnfocusPauseQuit.RemoveListener(&SaveSystem::WriteSaveDataToFile);
    CoreEvents::BeforeNewLevelLoading.RemoveListener(&SaveSystem::WriteSaveDataToFile);
    CoreEvents::MonoUpdate.RemoveListener(&SaveSystem::OnFrame);
    _delayedWrite.Reset();
    _configMap.clear();
    _saveData = SaveData{};
    _mustSave = false;
    _saveFilePath.clear();
}

std::string SaveSystem::GetSaveFilePath() {
    if (!_saveFilePath.empty()) return _saveFilePath;
    // Before the data directory is chosen there is no save file, rather than one in the working
    // folder.
    if (Engine::Storage::DataDirectory().empty()) return {};
    // Worked out at each call, so a directory chosen after start-up counts from the next write on.
    return Engine::Storage::DataPath(SaveConstants::FILE_NAME);
}

SaveData SaveSystem::ReadSaveDataFromFile() {
    const std::string path = GetSaveFilePath();
    if (path.empty() || !Engine::Storage::Exists(path)) return {};

    std::string error;
    std::optional<std::string> text = Engine::Storage::ReadFile(path, &error);
    if (!text) {
        LogError("The save file could not be read (" + error +
                 "); the game starts from an empty save and the file is replaced at the next "
                 "write.");
        return {};
    }
    SaveData data;
    std::optional<Engine::Json::OrderedJson> json = Engine::Json::Parse(*text, &error);
    // A JSON document such as {} is refused before FromJson sees it, with its own reason for the
    // log.
    if (json && !(json->is_object() && json->contains("saveParamsMap")))
        error = "it is JSON but holds no save map";
    else if (json && Engine::Json::FromJson(*json, data))
        return data;

    // Keep what the player had, for support to look at, before the next write replaces it.
    const std::string copy = path + ".damaged";
    std::string copyError;
    // A failed copy does not stop the start; it just changes the end of the message.
    const bool copied = Engine::Storage::WriteFileAtomic(copy, *text, &copyError);
    LogError(
        "The save file " + path + " is damaged (" +
        (error.empty() ? std::string("its content does not have the shape of a save") : error) +
        "); the game starts from an empty save and the file is replaced at the next write. " +
        (copied ? "A copy was kept as " + copy + "."
                : "No copy could be kept (" + copyError + ")."));
    return {};
}

void SaveSystem::OnFrame(float) {
    if (Engine::Runtime::HasCurrent())
        WriteWhenDue(Engine::Runtime::Current().time().realtimeSinceStartup);
}

void SaveSystem::WriteWhenDue(double now) {
    // The write runs first and its result is handed on with the time, so the timer learns of
    // failures as well.
    if (_delayedWrite.Due(_mustSave, now)) _delayedWrite.Attempted(WriteToFile(), now);
}

// A failure here leaves the flag set, so OnFrame can still try again later.
void SaveSystem::WriteSaveDataToFile() {
    if (_mustSave) WriteToFile();
}

bool SaveSystem::ForceToWriteSaveData() {
    return WriteToFile();
}

bool SaveSystem::WriteToFile() {
    const std::string path = GetSaveFilePath();
    // This text is for the empty path, where the write is skipped and sets no reason of its own.
    std::string error = "no data directory has been chosen";
    if (path.empty() ||
        !Engine::Storage::WriteFileAtomic(path, Engine::Json::Serialize(_saveData), &error)) {
        LogError("The save file could not be written (" + error +
                 "); the changes are kept and written at the next trigger.");
        return false;
    }
    _mustSave = false;
    return true;
}

void SaveSystem::DeleteSaveData() {
    const std::string path = GetSaveFilePath();
    if (path.empty() || !Engine::Storage::Exists(path)) return;
    std::string error;
    if (!Engine::Storage::Delete(path, &error))
        LogError("The save file could not be deleted (" + error +
                 "); it is overwritten with an empty save instead.");
    _saveData = SaveData{};
    // Dirty until the empty document is on disk, so a failed write is retried instead of the old
    // progress coming back at the next start.
    _mustSave = true;
    WriteToFile();
}

void SaveSystem::LogError(std::string_view message) {
    Engine::Log::Error(Extensions::StringExtensions::Color(message, Engine::Color::Red()));
}

}  // namespace KelvraCore::Save
