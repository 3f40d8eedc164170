#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Engine::Audio {

// The clips of a run by name: clips the game synthesises (registered by name with their length
// and a renderer) and WAV files under the assets folder ("<assets>/<name>.wav"). Each clip is
// made once and shared.
class ClipLibrary {
public:
    explicit ClipLibrary(std::string assetsDir = {}) : assetsDir_(std::move(assetsDir)) {}

    // A second recipe for a name already known is ignored.
    void Register(const std::string& name, size_t frames, AudioClip::Renderer render);
    bool Has(const std::string& name) const;
    // Synthesised clips start rendering on a worker thread as soon as they are asked for (the
    // device's mixer waits for them); otherwise they render where they are first heard.
    void SetRenderAhead(bool ahead) { renderAhead_ = ahead; }

    // The names of the registered recipes, in name order.
    std::vector<std::string> RegisteredNames() const;
    // Null (and logged once per name) when there is no such clip or its file cannot be read.
    ClipPtr Get(const std::string& name);

private:
    struct Entry {
        size_t frames;
        AudioClip::Renderer render;
    };
    std::string assetsDir_;
    std::map<std::string, Entry> recipes_;
    std::map<std::string, ClipPtr> made_;
    bool renderAhead_ = false;
    std::vector<std::future<void>> rendering_;  // waited for when the library goes
};

}  // namespace Engine::Audio
