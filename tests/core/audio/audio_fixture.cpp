/*
 * Gives each audio test its own asset folder, a runtime with a fixed step and three short clips,
 * and removes them again afterwards. A test first writes its JSON assets, then calls Build() to
 * create the manager and controllers, then moves time on with Step(). Preferences and the
 * controller's static state are shared by the whole process, so they are cleared between tests.
 */
#include "audio_fixture.h"

#include <fstream>
#include <random>

#include "core/prefs/save_prefs.h"
#include "platform/audio/synth.h"

namespace AudioTesting {

namespace fs = std::filesystem;
using namespace KelvraCore::Audio;

AudioFixture::AudioFixture() {
    // The random number keeps test processes running side by side from using the same folder.
    assets_ = fs::temp_directory_path() / ("jm_audio_" + std::to_string(std::random_device{}()));
    fs::create_directories(assets_ / MusicController::MUSIC_FOLDER);
    fs::create_directories(assets_ / SFXController::SFX_FOLDER);
    Engine::Log::SetConsoleEnabled(false);
    // Settings saved by an earlier test would otherwise be read as this one's starting volumes and
    // mutes.
    KelvraCore::Prefs::SavePrefs::DeleteAll();
    Engine::RuntimeOptions options;
    options.assetsDir = assets_.string();
    options.fixedStepMode = true;
    options.fixedStep = 1.f / 60.f;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    auto& clips = Engine::Audio::AudioSystem::Of(*runtime_).clips();
    const float lengths[] = {0.2f, 0.3f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        const size_t frames = Engine::Audio::Synth::Frames(lengths[i]);
        // The length is captured by value because the function may be called after this turn of
        // the loop has ended. The samples are a constant 0.1; the tests look at timing and voices,
        // not at the sound itself.
        clips.Register("T" + std::to_string(i), frames,
                       [frames] { return std::vector<float>(frames, 0.1f); });
    }
}

AudioFixture::~AudioFixture() {
    // The runtime and its objects go first, while the controller's static state is still there,
    // and only then is that state reset.
    runtime_.reset();
    AudioController::Reset();
    KelvraCore::Prefs::SavePrefs::DeleteAll();
    std::error_code ec;
    // With an error code, a folder that cannot be deleted does not throw out of the destructor.
    fs::remove_all(assets_, ec);
    Engine::Log::SetConsoleEnabled(true);
}

void AudioFixture::WriteMusic(const std::string& file, const std::string& json) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(assets_ / MusicController::MUSIC_FOLDER / (file + ".json")) << json;
}

void AudioFixture::WriteSFX(const std::string& file, const std::string& json) {
    std::ofstream(assets_ / SFXController::SFX_FOLDER / (file + ".json")) << json;
}

void AudioFixture::WriteEffect(const std::string& key, const std::string& clips, int playType,
                               int order, int mode, bool loop, float period) {
    std::string sounds;
    for (size_t at = 0; at < clips.size();) {
        const size_t comma = clips.find(',', at);
        // "T0,T1" becomes two entries, {"clip":"T0"},{"clip":"T1"}. For the last name there is no
        // comma, and substr with npos takes the rest of the text.
        const std::string name = clips.substr(at, comma == std::string::npos ? comma : comma - at);
        sounds += (sounds.empty() ? "" : ",") + std::string("{\"clip\":\"") + name + "\"}";
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    WriteSFX(key, "{\"sfxKey\":\"" + key + "\",\"sounds\":[" + sounds + "],\"clipPlayType\":" +
                      std::to_string(playType) + ",\"clipPlayOrder\":" + std::to_string(order) +
                      ",\"sourceMode\":" + std::to_string(mode) +
                      ",\"loop\":" + (loop ? "true" : "false") +
                      ",\"intervalPeriod\":" + std::to_string(period) + "}");
}

void AudioFixture::Build() {
    auto& rt = *runtime_;
    auto& root = rt.CreateObject("AudioManager");
    root.AddComponent<AudioManager>();
    rt.CreateObject("MusicController", &root).AddComponent<MusicController>();
    rt.CreateObject("SFXController", &root).AddComponent<SFXController>();
    Step();
}

void AudioFixture::Step(int frames) {
    // The elapsed time passed in is 0, because in fixed-step mode each call counts as 1/60 s.
    for (int i = 0; i < frames; ++i) runtime_->Step(0.f);
}

}  // namespace AudioTesting
