/*
 * Feeds one text to one of the game's readers and describes the first broken rule, or returns an
 * empty string. Each check runs inside Guarded, so an exception becomes a fault as well, while a
 * refusal the reader reports properly is a good outcome. Most checks put the text into a file in a
 * private scratch folder, load it through the game's own code and then use what was loaded. Saves
 * and preferences must also survive being written and read again. The save system, the preference
 * store and the remote configuration are shared by the whole process, so a check that finds no
 * fault resets what it used, and checks must not run side by side.
 */
#include "fuzz/reader_checks.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/command_line.h"
#include "core/leveling/base_level_data.h"
#include "core/prefs/save_prefs.h"
#include "core/remote/remote_manager.h"
#include "core/save/save_system.h"
#include "game/agents/leveling/agent_leveling_data_set.h"
#include "game/economy/area/area_expanding_data_set.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/input/input_script.h"
#include "platform/json/json.h"
#include "platform/services/remote_config_service.h"
#include "platform/storage/preference_file.h"
#include "platform/storage/preference_store.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;
using namespace KelvraCore;

// Throws when the write fails; inside a check, Guarded turns that into a fault text.
void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write the fuzz input to " + path.string());
}

// A file that cannot be opened gives nothing and an empty one gives "". In the comparisons with
// the input a vanished file therefore counts as changed, even when the input is empty.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// It is enough that one error contains the path; the others may say anything.
bool ErrorNaming(const Engine::Log::Capture& log, const std::string& path) {
    for (const auto& error : log.Errors())
        if (error.find(path) != std::string::npos) return true;
    return false;
}

// The first logged error that does not name the file, or nothing.
std::optional<std::string> ErrorNotNaming(const Engine::Log::Capture& log,
                                          const std::string& path) {
    for (const auto& error : log.Errors())
        if (error.find(path) == std::string::npos) return error;
    return std::nullopt;
}

// A record of the shape the feature saves have, to read a stored record text as the game does.
struct SomeRecord {
    int32_t index = 0;
    int64_t current = 0;
    float ratio = 0.f;
    std::string name;
    std::vector<int32_t> levels;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"index", &SomeRecord::index},
                          Field{"current", &SomeRecord::current},
                          Field{"ratio", &SomeRecord::ratio}, Field{"name", &SomeRecord::name},
                          Field{"levels", &SomeRecord::levels}};
    }
};

// Reads every value the loaded save holds as each type the game may ask for. Refusals are
// logged by the store; nothing here may throw or crash.
void ReadEveryStoredValue() {
    using Save::SaveParams;
    using Save::SaveSystem;
    // Bounds the work for an input: 64 addresses, each read as ten types, are at most 640 loads.
    int addresses = 0;
    for (const auto& [key, levels] : SaveSystem::Data().saveParamsMap) {
        for (const auto& [level, variants] : levels) {
            for (const auto& [variant, types] : variants) {
                if (++addresses > 64) return;
                // Level -1 and the default variant mean "not given", so each address goes through
                // the constructor the game would use: level 3 with variant "Main" becomes
                // SaveParams(3, "Main"), and -1 with the default variant becomes SaveParams().
                const bool hasLevel = level != -1;
                const bool hasVariant = variant != Save::SaveConstants::DEFAULT_VARIANT;
                SaveParams param = hasLevel && hasVariant ? SaveParams(level, variant)
                                   : hasLevel             ? SaveParams(level)
                                   : hasVariant           ? SaveParams(variant)
                                                          : SaveParams();
                // The fallback's type selects the type that is read. The results are dropped, as
                // only a throw or a crash matters here.
                SaveSystem::Load(key, int32_t{0}, param);
                SaveSystem::Load(key, int64_t{0}, param);
                SaveSystem::Load(key, 0.f, param);
                SaveSystem::Load(key, 0.0, param);
                SaveSystem::Load(key, false, param);
                SaveSystem::Load(key, std::string(), param);
                SaveSystem::Load(key, Engine::Vector3{}, param);
                SaveSystem::Load(key, Engine::Color{}, param);
                SaveSystem::Load(key, SaveSystem::DefaultDateTime(), param);
                SaveSystem::Load(key, SomeRecord{}, param);
            }
        }
    }
}

// The keys the stored preferences hold, without the game's tag, as far as the text is JSON.
std::vector<std::string> PreferenceKeys(std::string_view text) {
    std::vector<std::string> keys;
    auto json = Engine::Json::Parse(text);
    // Text that is not a JSON object gives no keys, and ReadEveryPreference then has nothing to
    // ask for.
    if (!json || !json->is_object()) return keys;
    const std::string tag = Prefs::SavePrefs::UNIQUE_TAG;
    for (const auto& [section, entries] : json->items()) {
        if (!entries.is_object()) continue;
        for (const auto& [key, value] : entries.items()) {
            // Stops at 32 keys across all sections, which bounds the time for an input with very
            // many entries.
            if (keys.size() >= 32) return keys;
            // rfind from position 0 matches only at the start of the key; a tag further inside is
            // part of the name and stays.
            keys.push_back(key.rfind(tag, 0) == 0 ? key.substr(tag.size()) : key);
        }
    }
    return keys;
}

void ReadEveryPreference(const std::vector<std::string>& keys) {
    using Prefs::SavePrefs;
    // Each key is asked for as every type, whichever section it was stored in, so the mismatched
    // reads are tried too.
    for (const auto& key : keys) {
        SavePrefs::GetInt(key, 0);
        SavePrefs::GetFloat(key, 0.f);
        SavePrefs::GetString(key, "");
        SavePrefs::GetBool(key, false);
        SavePrefs::GetLong(key, 0);
        SavePrefs::GetDouble(key, 0.0);
        SavePrefs::GetVector2(key, {});
        SavePrefs::GetVector2Int(key, {});
        SavePrefs::GetVector3(key, {});
        SavePrefs::GetVector3Int(key, {});
        SavePrefs::GetQuaternion(key, {});
        SavePrefs::GetColor(key, {});
        SavePrefs::GetDateTime(key, {});
    }
}

// Every tuning value; what is wrong with one, or nothing.
std::string ReadEveryTuningValue() {
    using Remote::RemoteManager;
    // Most results are ignored: the call itself must cope with whatever was loaded. Only the price
    // multipliers are looked at, because a number too large for a float may turn into infinity
    // without any error.
    RemoteManager::GetStartMoney();
    RemoteManager::GetNewColorUnlockingCounts();
    RemoteManager::GetGroupPopulations();
    for (float multiplier : RemoteManager::GetGroupPriceMultipliers())
        if (!std::isfinite(multiplier)) return "a price multiplier that is not a finite number";
    RemoteManager::GetAreaExpandCosts();
    RemoteManager::GetNextLevelCosts();
    RemoteManager::GetDiamondEarnings();
    RemoteManager::GetFreeButtonsParams();
    RemoteManager::GetSellMultiplierParams();
    RemoteManager::GetPossibilityFreeJellyParams();
    RemoteManager::GetAdManagerParams();
    RemoteManager::GetSpinTheWheelOfferParams();
    RemoteManager::GetElevatorFeatureParams();
    RemoteManager::GetBoxWithStickFeatureParams();
    RemoteManager::GetPropellerFeatureParams();
    RemoteManager::GetCreativeMenuParams();
    RemoteManager::GetRateUsParams();
    return {};
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t at = 0;
    // Using <= gives an empty text one empty line and a text that ends in a newline a last empty
    // line. After the final line 'at' is past the size, which ends the loop.
    while (at <= text.size() && lines.size() < 64) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Every check's body runs through here, so the caller sees a throw as an ordinary fault and can go
// on with the next input. A crash or a sanitizer report is not caught.
template <class Check>
std::string Guarded(Check&& check) {
    try {
        return check();
    } catch (const std::exception& e) {
        return std::string("the reader threw: ") + e.what();
    } catch (...) {
        return "the reader threw something that is not a std::exception";
    }
}

// In memory where the system has such a folder: replacing a file on a disk file system makes the
// kernel flush it, which would cost the test a millisecond an input.
fs::path ScratchRoot() {
    // With the error code, a system that lacks the folder gives false here instead of an
    // exception.
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

}  // namespace

ReaderChecks::ReaderChecks() {
    // mkdtemp writes the unique name over the X's in place, so it needs a string of its own to
    // change. A folder for each checker keeps test processes that run at once out of each other's
    // files.
    std::string pattern = (ScratchRoot() / "jm-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    folder_ = pattern;
    // LevelData writes its input here on each call and relies on the folder being there.
    fs::create_directories(folder_ / "assets" / "Levels");
    // Loaded once, from the default resources, and passed to every Initialize in Save.
    saveConfigs_ = Save::SaveConfig::LoadAll(Engine::Resources{});
    // Damaged inputs are expected to log many errors. The checks read them through Log::Capture
    // instead, and the destructor turns the console on again.
    Engine::Log::SetConsoleEnabled(false);
    // Made now, the shared stores outlive a checker that is itself a static (libFuzzer's), so
    // the destructor below can still reset them.
    Engine::Storage::PreferenceStore::Shared();
    Engine::Services::RemoteConfigService::Instance();
}

ReaderChecks::~ReaderChecks() {
    Engine::Log::SetConsoleEnabled(true);
    Save::SaveSystem::ResetState();
    Engine::Storage::PreferenceStore::ResetShared();
    Engine::Services::RemoteConfigService::Instance().Clear();
    // Removal must not throw out of a destructor, which would end the process; a folder that
    // cannot be deleted is left behind.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Follows a save through a start of the game: load, read everything, write, load again.
std::string ReaderChecks::Save(std::string_view input) {
    using Save::SaveData;
    using Save::SaveSystem;
    return Guarded([&]() -> std::string {
        const fs::path file = folder_ / Save::SaveConstants::FILE_NAME;
        const std::string path = file.string();
        const fs::path damaged = path + ".damaged";
        WriteText(file, input);
        // A copy kept aside for an earlier input would make this one look refused.
        fs::remove(damaged);

        Engine::Log::Capture log;
        SaveSystem::Initialize(saveConfigs_, path);
        // Taken before ReadEveryStoredValue, whose refused reads log errors of their own. Only
        // errors from the load itself may appear again at the second start.
        const std::vector<std::string> firstErrors = log.Errors();
        if (ReadText(file) != input) return "loading changed the save file";
        // A save is either refused as a whole (kept aside, with one error naming it) or read,
        // perhaps with the entries that could not be read reported and dropped.
        if (fs::exists(damaged)) {
            if (ReadText(damaged) != input) return "a refused save was kept aside altered";
            if (!ErrorNaming(log, path)) return "a refused save without an error naming it";
            // After a refusal the game has to start as with no save, so the data must equal a
            // default SaveData.
            if (!(SaveSystem::Data() == SaveData{})) return "a refused save left values behind";
        }
        ReadEveryStoredValue();

        // Whatever the game writes next must read back as what it had: a bad save never
        // replaces a good one.
        const std::string loaded = Engine::Json::Serialize(SaveSystem::Data());
        // Every fullRoundTripEvery_-th input goes through the disk and the rest stay in memory,
        // which is faster. With 4, inputs 4, 8 and 12 are written; with 1, all are. The value must
        // not be 0.
        if (++saveInputs_ % fullRoundTripEvery_ == 0) {
            if (!SaveSystem::ForceToWriteSaveData()) return "the loaded save could not be written";
            // A capture of its own, so that the errors of the second start can be told from the
            // earlier ones.
            Engine::Log::Capture second;
            SaveSystem::Initialize(saveConfigs_, path);
            // Entries the first start could not read are kept as they were, so they may be
            // reported again; anything else is new damage.
            for (const auto& error : second.Errors())
                if (std::find(firstErrors.begin(), firstErrors.end(), error) == firstErrors.end())
                    return "the save the game wrote does not load: " + error;
            if (Engine::Json::Serialize(SaveSystem::Data()) != loaded)
                return "the save the game wrote loads as something else";
        } else {
            // The same promise without a file: text, to data, to text again must give identical
            // text.
            SaveData reread;
            std::string error;
            if (!Engine::Json::Deserialize(loaded, reread, &error))
                return "the save the game would write does not load: " + error;
            if (Engine::Json::Serialize(reread) != loaded)
                return "the save the game would write loads as something else";
        }
        // Reached only when no rule was broken. A fault returns earlier, and the next call then
        // begins with a fresh Initialize.
        SaveSystem::ResetState();
        return {};
    });
}

// Loads the text as the preferences file, asks for every key in it and checks that a rewrite loses
// nothing.
std::string ReaderChecks::Prefs(std::string_view input) {
    using Engine::Storage::PreferenceStore;
    return Guarded([&]() -> std::string {
        const fs::path file = folder_ / "prefs.json";
        const std::string path = file.string();
        WriteText(file, input);
        // Replaces the shared store by one on this input's file, so no value of an earlier input
        // is left in it.
        PreferenceStore::ResetShared(path);

        Engine::Log::Capture log;
        // The answer is not used. Asking for a key makes sure the file has been loaded, so that
        // load errors are in the log before the next line looks through it.
        PreferenceStore::Shared().HasKey("loaded");
        if (auto error = ErrorNotNaming(log, path))
            return "an error at load names no file: " + *error;
        // The keys come from the raw input and not from the store, so entries the store has
        // dropped are asked for as well.
        ReadEveryPreference(PreferenceKeys(input));
        // Compared before anything is set, since from then on the file may change.
        if (ReadText(file) != input) return "reading changed the preferences file";

        if (++prefsInputs_ % fullRoundTripEvery_ == 0) {
            // A mark the input is unlikely to hold: finding it after the reload proves that the
            // new file was read and not the old one.
            PreferenceStore::Shared().SetString("fuzz_mark", "written");
            if (!PreferenceStore::Shared().Save()) return "the preferences could not be written";
            Engine::Log::Capture second;
            PreferenceStore::ResetShared(path);
            if (PreferenceStore::Shared().GetString("fuzz_mark") != "written")
                return "the preferences the game wrote lost a value";
            // Unlike for saves, no error at all is accepted on the second load, even if the first
            // one had some.
            if (!second.Errors().empty())
                return "the preferences the game wrote do not load: " + second.Errors()[0];
        } else {
            std::vector<std::string> problems;
            // Text that cannot be decoded has nothing to write back, so it passes. Problems with
            // single entries are allowed in this first decoding but not in the second, which reads
            // the game's own output.
            if (auto values = Engine::Storage::DecodePreferences(input, problems)) {
                const std::string written = Engine::Storage::EncodePreferences(*values);
                std::vector<std::string> again;
                auto reread = Engine::Storage::DecodePreferences(written, again);
                if (!reread || !again.empty())
                    return "the preferences the game would write do not load";
                // Encoding the reread values must give the same text, so a value that shifts a
                // little with each save is caught.
                if (Engine::Storage::EncodePreferences(*reread) != written)
                    return "the preferences the game would write load as something else";
            }
        }
        PreferenceStore::ResetShared();
        return {};
    });
}

std::string ReaderChecks::RemoteConfig(std::string_view input) {
    auto& service = Engine::Services::RemoteConfigService::Instance();
    return Guarded([&]() -> std::string {
        const fs::path file = folder_ / "remote_config.json";
        const std::string path = file.string();
        WriteText(file, input);
        Engine::Log::Capture log;
        auto result = service.Load(path);
        if (!result.ok) {
            if (result.error.find(path) == std::string::npos)
                return "a refused configuration names no file: " + result.error;
            // All or nothing: after a refusal the game should run on its defaults, not on half a
            // configuration.
            if (service.Count() != 0) return "a refused configuration left values behind";
        }
        // Done after a refusal too, since the game asks for these values either way.
        const std::string fault = ReadEveryTuningValue();
        // The service outlives this call, so it is emptied before returning, also when a tuning
        // value was at fault.
        service.Clear();
        return fault;
    });
}

std::string ReaderChecks::InputScript(std::string_view input) {
    return Guarded([&]() -> std::string {
        // The name is only a label for messages; the text is parsed from memory and no file is
        // written.
        auto parsed = Engine::InputScript::Parse(input, "fuzz.jsonl");
        if (!parsed.script) {
            // The error has to begin with the label and a colon, so a mention of the file later in
            // the message is not enough.
            if (parsed.error.rfind("fuzz.jsonl:", 0) != 0)
                return "a refused script names no file and line: " + parsed.error;
            return {};
        }
        double previous = 0.0;
        for (const auto& action : parsed.script->actions()) {
            // Equal times are fine: 1.0, 1.0, 2.0 passes and 2.0, 1.5 does not. As previous starts
            // at 0, a negative first time fails too. NaN needs the isfinite test, because every
            // comparison with it is false.
            if (!std::isfinite(action.t) || action.t < previous) return "a time out of order";
            previous = action.t;
            if (!std::isfinite(action.position.x) || !std::isfinite(action.position.y))
                return "a position that is not a finite number";
            if (action.finger < 0) return "a negative finger";
            if (action.kind == Engine::ScriptAction::Kind::Tap && action.target.empty())
                return "a tap without a target";
        }
        return {};
    });
}

std::string ReaderChecks::LevelData(std::string_view input) {
    return Guarded([&]() -> std::string {
        const fs::path assets = folder_ / "assets";
        // The place from which LoadData("Levels/Level") reads, once the resources are rooted at
        // the assets folder.
        WriteText(assets / "Levels" / "Level.json", input);
        Engine::Resources resources(assets.string());
        Engine::Resources::Json asset;
        // Only this exception is a proper refusal, and it must name the asset. Any other type goes
        // on to Guarded and is reported as a fault.
        try {
            asset = resources.LoadData("Levels/Level");
        } catch (const Engine::MissingResourceError& e) {
            if (std::string(e.what()).find("Levels/Level") == std::string::npos)
                return std::string("a refused level names no file: ") + e.what();
            return {};
        }
        Leveling::BaseLevelData level;
        // Nothing is compared here or below: the conversions have to get through any well-formed
        // JSON, whatever its types, without throwing.
        Engine::Json::FromJson(asset, level);
        // value() throws on JSON that is not an object, so a level that is an array or a number
        // stops here. For a missing data set the empty object is converted instead.
        if (asset.is_object()) {
            const auto none = Engine::Resources::Json::object();
            Game::AgentLevelingDataSet::FromJson(asset.value("agentLevelingDataSet", none));
            Game::AreaExpandingDataSet::FromJson(asset.value("areaExpandingDataSet", none));
        }
        return {};
    });
}

// Treats each line of the input as one argument and checks what the parser accepts as well as how
// it refuses.
std::string ReaderChecks::CommandLine(std::string_view input) {
    return Guarded([&]() -> std::string {
        std::vector<std::string> args = Lines(input);
        // The first entry is the program's name, as in a real argv. The rest point into args,
        // which must stay unchanged until parsing is done; a zero byte in a line ends that
        // argument early.
        std::vector<const char*> argv{"jellymerge"};
        for (const auto& arg : args) argv.push_back(arg.c_str());
        auto result = App::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        if (!result.options) {
            if (result.message.empty()) return "a refused command line without a message";
            // No options can also mean a regular end with code 0, so both codes are accepted, but
            // each needs a message.
            if (result.exitCode != 0 && result.exitCode != 2)
                return "a refused command line exits with " + std::to_string(result.exitCode);
            return {};
        }
        const App::CommandLine& cl = *result.options;
        if (result.exitCode != 0) return "options given with a failing exit code";
        // An option that was not given is empty and passes; the limits hold only for values that
        // are present.
        if (cl.frames && *cl.frames <= 0) return "a frame count that is not positive";
        if (cl.seconds && !(std::isfinite(*cl.seconds) && *cl.seconds > 0))
            return "a run length that is not a positive finite time";
        // Written as "not inside the range" so that NaN fails as well: both of its comparisons are
        // false. The bounds 1e-4 and 1 are themselves allowed.
        if (cl.fixedDt && !(*cl.fixedDt >= 1e-4f && *cl.fixedDt <= 1.f))
            return "a fixed step outside its range";
        if (cl.windowWidth <= 0 || cl.windowHeight <= 0) return "a window without area";
        return {};
    });
}

}  // namespace Fuzz
