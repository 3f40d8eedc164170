/*
 * Turns parsed JSON audio assets into the structs the players are built from, and names audio
 * groups for text. Each read function wraps its asset in a Reader, which checks one member at a
 * time and overwrites a field only when the value passes, so the struct's own initialisers serve
 * as the defaults. The object and key checks come first and can end the read; later problems cost
 * only the member or sound concerned.
 */
#include "core/audio/audio_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/clip_library.h"
#include "platform/engine/log.h"

namespace KelvraCore::Audio {

namespace {

using Json = Engine::Json::OrderedJson;

// Reads members into fields holding their defaults, naming the asset in every complaint.
class Reader {
public:
    Reader(const Json& asset, const std::string& path) : asset_(asset), path_(path) {}

    void Complain(const char* key, const char* expected) const {
        Engine::Log::Error("Audio asset " + path_ + ": \"" + key + "\" should be " + expected +
                           "; the default is used");
    }
    const Json* Find(const char* key) const {
        auto it = asset_.find(key);
        return it == asset_.end() ? nullptr : &*it;
    }
    void Volume(const char* key, float& out) const {
        const Json* v = Find(key);
        if (!v) return;
        // NaN compares false with both bounds, so only the finite test turns it away.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0.0 ||
            v->get<double>() > 1.0)
            return Complain(key, "a number from 0 to 1");
        out = v->get<float>();
    }
    void Seconds(const char* key, float& out) const {
        const Json* v = Find(key);
        if (!v) return;
        // With no upper bound here, the finite test also keeps out infinity.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0.0)
            return Complain(key, "a number of seconds, 0 or more");
        out = v->get<float>();
    }
    void Flag(const char* key, bool& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_boolean()) return Complain(key, "true or false");
        out = v->get<bool>();
    }
    // last is the highest value of Enum, so it must grow with the enumeration or new values are
    // refused.
    template <class Enum>
    void Choice(const char* key, Enum& out, int last) const {
        const Json* v = Find(key);
        if (!v) return;
        // A float such as 1.0 is refused even though it is whole. An unsigned value too big for
        // int64_t turns negative in the conversion and fails the lower bound.
        if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > last)
            return Complain(key, ("an integer from 0 to " + std::to_string(last)).c_str());
        out = Enum(v->get<int>());
    }
    bool Key(const char* key, std::string& out) const {
        const Json* v = Find(key);
        if (!v || !v->is_string() || v->get<std::string>().empty()) {
            Engine::Log::Error("Audio asset " + path_ + " has no \"" + key +
                               "\" text; it is skipped");
            return false;
        }
        out = v->get<std::string>();
        return true;
    }
    std::vector<Sound> Sounds(const char* key, Engine::Audio::ClipLibrary& clips) const {
        std::vector<Sound> out;
        const Json* list = Find(key);
        // A missing list gives no sounds and no complaint; the asset itself is still accepted.
        if (!list) return out;
        if (!list->is_array()) {
            Complain(key, "a list of sounds");
            return out;
        }
        for (const Json& entry : *list) {
            // Indexing a const object needs the key to exist, so contains is asked first.
            const Json* name =
                entry.is_object() && entry.contains("clip") ? &entry["clip"] : nullptr;
            if (!name || !name->is_string()) {
                Engine::Log::Error("Audio asset " + path_ + ": a sound of \"" + key +
                                   "\" names no clip; it is dropped");
                continue;
            }
            Sound sound;
            sound.clip = clips.Get(name->get<std::string>());
            if (!sound.clip) continue;  // the library has said why
            // A second Reader over the entry applies the same volume check: 1.5 is logged and the
            // sound stays in the list at 1.
            Reader(entry, path_).Volume("volume", sound.volume);
            out.push_back(std::move(sound));
        }
        return out;
    }

    bool IsObject() const {
        if (asset_.is_object()) return true;
        Engine::Log::Error("Audio asset " + path_ + " is not an object; it is skipped");
        return false;
    }

private:
    // Both members are references, so a Reader must not outlive the asset and path it was given;
    // here each Reader is a local or a temporary.
    const Json& asset_;
    const std::string& path_;
};

}  // namespace

std::optional<MusicListData> ReadMusicListData(const Json& asset, const std::string& path,
                                               Engine::Audio::ClipLibrary& clips) {
    Reader r(asset, path);
    MusicListData data;
    if (!r.IsObject() || !r.Key("listKey", data.listKey)) return std::nullopt;
    r.Volume("listVolume", data.listVolume);
    r.Choice("clipPlayOrder", data.clipPlayOrder, 2);
    data.musics = r.Sounds("musics", clips);
    return data;
}

std::optional<SFXData> ReadSFXData(const Json& asset, const std::string& path,
                                   Engine::Audio::ClipLibrary& clips) {
    Reader r(asset, path);
    SFXData data;
    if (!r.IsObject() || !r.Key("sfxKey", data.sfxKey)) return std::nullopt;
    r.Volume("sfxVolume", data.sfxVolume);
    r.Flag("loop", data.loop);
    r.Choice("sourceMode", data.sourceMode, 1);
    r.Choice("clipPlayOrder", data.clipPlayOrder, 2);
    r.Choice("clipPlayType", data.clipPlayType, 3);
    r.Seconds("intervalPeriod", data.intervalPeriod);
    data.sounds = r.Sounds("sounds", clips);
    return data;
}

// The views point at string literals and so stay valid for the whole run. "Unknown" covers a
// number cast to the enum that matches no enumerator.
std::string_view AudioGroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master:
            return "Master";
        case AudioGroup::Music:
            return "Music";
        case AudioGroup::SFX:
            return "SFX";
    }
    return "Unknown";
}

}  // namespace KelvraCore::Audio
