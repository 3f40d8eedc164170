#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/clip_library.h"
#include "platform/engine/runtime.h"

namespace Engine::Audio {

// Where the mix goes.
enum class AudioOutput {
    Null,     // nowhere: voices move on in game time, nothing is mixed (no device, tests)
    Device,   // the sound card, through SDL_mixer; falls back to Null when there is none
    Capture,  // a WAV file: mixed in game time, so a fixed-step run gives the same file each time
};

struct AudioOptions {
    AudioOutput output = AudioOutput::Null;
    std::string capturePath;  // Capture: written by Finish
};

class AudioDevice;

// The runtime's sound: the mixer, the clips and the backend. Sources find it through Of(); a
// runtime nobody set up gets the silent backend, so sound never stops a run.
class AudioSystem : public System {
public:
    explicit AudioSystem(AudioOptions options, std::string assetsDir = {});
    ~AudioSystem() override;

    // Adds the system with these options to the runtime (once; a second call is logged and keeps
    // the first).
    static AudioSystem& Install(Runtime& runtime, AudioOptions options);
    // The runtime's system, a silent one added when there is none.
    static AudioSystem& Of(Runtime& runtime);

    AudioMixer& mixer() { return mixer_; }
    ClipLibrary& clips() { return clips_; }
    AudioOutput output() const { return output_; }

    // The application paused or lost focus (either one silences), or came back.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);

    // Capture: the mono 16-bit samples mixed so far.
    const std::vector<int16_t>& captured() const { return captured_; }
    // Capture: writes the file once (later calls do nothing and succeed). Others: nothing to do.
    bool Finish(std::string* error = nullptr);

    void EndOfFrame(Runtime& runtime) override;
    void ApplicationPause(Runtime&, bool paused) override { SetApplicationPaused(paused); }
    void ApplicationFocus(Runtime&, bool hasFocus) override { SetApplicationFocused(hasFocus); }

private:
    void UpdateSuspension();

    AudioOutput output_;
    std::string capturePath_;
    AudioMixer mixer_;
    ClipLibrary clips_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<int16_t> captured_;
    std::vector<float> block_;
    int64_t framesDone_ = 0;
    bool paused_ = false;
    bool unfocused_ = false;
    bool gameStopped_ = false;  // the game's clock is stopped (time scale 0)
    bool finished_ = false;
};

}  // namespace Engine::Audio
