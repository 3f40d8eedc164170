#pragma once

#include <memory>
#include <string>

namespace Engine::Audio {

class AudioMixer;

// The sound card, pulling the mixer's output from its own thread (SDL_mixer inside).
class AudioDevice {
public:
    // Null, with the reason in *error, when no device can be opened (no sound card, no server).
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer, std::string* error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Pauses the device itself, so a paused game costs no mixing.
    void SetPaused(bool paused);

    struct Impl;
    explicit AudioDevice(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine::Audio
