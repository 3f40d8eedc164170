/*
 * Hands out clips by name, making each on its first request and remembering the result. Get looks
 * first among the clips already made, then among the registered recipes, and last for a WAV file,
 * so a recipe wins over a file of the same name. Failures are remembered too, so a name has to be
 * registered before its first Get.
 */
#include "platform/audio/clip_library.h"

#include <filesystem>

#include "platform/audio/wav_file.h"
#include "platform/engine/log.h"

namespace Engine::Audio {

void ClipLibrary::Register(const std::string& name, size_t frames, AudioClip::Renderer render) {
    // The first recipe of a name stays, so registering the game's sounds again costs nothing.
    recipes_.try_emplace(name, Entry{frames, std::move(render)});
}

bool ClipLibrary::Has(const std::string& name) const {
    // Only asks whether the file exists, so Get can still return null for one that cannot be read.
    return recipes_.count(name) > 0 ||
           (!assetsDir_.empty() && std::filesystem::exists(assetsDir_ + "/" + name + ".wav"));
}

std::vector<std::string> ClipLibrary::RegisteredNames() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : recipes_) out.push_back(name);
    return out;
}

ClipPtr ClipLibrary::Get(const std::string& name) {
    if (auto it = made_.find(name); it != made_.end()) return it->second;
    ClipPtr clip;
    if (auto it = recipes_.find(name); it != recipes_.end()) {
        clip = AudioClip::Deferred(name, it->second.frames, it->second.render);
        // The future has to be kept: one from std::async blocks in its destructor, so dropping it
        // here would make Get wait for the whole render.
        if (renderAhead_)
            rendering_.push_back(std::async(std::launch::async, [clip] { clip->samples(); }));
    } else if (!assetsDir_.empty()) {
        const std::string path = assetsDir_ + "/" + name + ".wav";
        std::string error;
        if (!std::filesystem::exists(path)) {
            Log::Error("Missing audio clip \"" + name + "\": no sound of that name and no file " +
                       path + "; it stays silent");
        } else if (auto wav = ReadWav(path, &error)) {
            clip = AudioClip::FromPcm16(name, wav->samples, wav->channels, wav->sampleRate);
        } else {
            Log::Error("Cannot read the audio clip " + error + "; it stays silent");
        }
    } else {
        Log::Error("Missing audio clip \"" + name + "\"; it stays silent");
    }
    made_[name] = clip;  // a missing one is reported once
    return clip;
}

}  // namespace Engine::Audio
