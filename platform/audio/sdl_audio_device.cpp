#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

namespace Engine::Audio {

// The game's own mixer feeds SDL_mixer's music hook, so the device plays exactly the mix a
// capture writes; SDL_mixer converts it to whatever the card wants.
struct AudioDevice::Impl {
    AudioMixer* mixer = nullptr;
    int channels = 2;
    std::vector<float> block;

    static void Fill(void* user, Uint8* stream, int bytes) {
        auto& self = *static_cast<Impl*>(user);
        auto* out = reinterpret_cast<int16_t*>(stream);
        const size_t frames = size_t(bytes) / (sizeof(int16_t) * size_t(self.channels));
        self.block.resize(frames);
        self.mixer->Mix(self.block.data(), frames);
        for (size_t i = 0; i < frames; ++i) {
            const auto s = int16_t(std::lround(std::clamp(self.block[i], -1.f, 1.f) * 32767.f));
            for (int c = 0; c < self.channels; ++c) out[i * size_t(self.channels) + size_t(c)] = s;
        }
    }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts our 16-bit stereo stream to the card's.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->mixer = &mixer;
    Mix_HookMusic(&Impl::Fill, impl.get());
    return std::make_unique<AudioDevice>(std::move(impl));
}

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

}  // namespace Engine::Audio
