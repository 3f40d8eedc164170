#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/audio/audio_manager.h"
#include "core/audio/music_controller.h"
#include "core/audio/sfx_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace AudioTesting {

// A fixed-step runtime over a folder of music and effect assets written by the test, with short
// test clips "T0" (0.2 s), "T1" (0.3 s) and "T2" (0.4 s), and the audio manager built on demand.
class AudioFixture : public testing::Test {
protected:
    AudioFixture();
    ~AudioFixture() override;

    void WriteMusic(const std::string& file, const std::string& json);
    void WriteSFX(const std::string& file, const std::string& json);
    // An effect asset: sounds are clip names.
    void WriteEffect(const std::string& key, const std::string& clips, int playType, int order = 0,
                     int mode = 0, bool loop = false, float period = 0.1f);
    // Builds the manager and its controllers and runs their first frame.
    void Build();
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(int(seconds * 60.f + 0.5f)); }

    KelvraCore::Audio::MusicController& Music() {
        return *KelvraCore::Audio::AudioController::Music();
    }
    KelvraCore::Audio::SFXController& SFX() { return *KelvraCore::Audio::AudioController::SFX(); }
    Engine::Audio::AudioMixer& Mixer() { return Engine::Audio::AudioSystem::Of(*runtime_).mixer(); }
    Engine::Audio::ClipPtr Clip(const std::string& name) {
        return Engine::Audio::AudioSystem::Of(*runtime_).clips().Get(name);
    }

    std::filesystem::path assets_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::Log::Capture log_;
};

}  // namespace AudioTesting
