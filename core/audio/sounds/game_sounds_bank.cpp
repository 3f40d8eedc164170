#include "core/audio/sounds/game_sounds_bank.h"

#include "core/audio/sounds/effect_designs.h"
#include "core/audio/sounds/music_pieces.h"
#include "platform/audio/clip_library.h"

namespace KelvraCore::Audio::Sounds {

namespace {
// Effects end with a short fade so that the cut at their length never clicks, and peak at a
// level that leaves the master headroom for a crowd of them.
constexpr float EFFECT_PEAK = 0.7f;
}  // namespace

void RegisterGameSounds(Engine::Audio::ClipLibrary& clips) {
    using namespace Engine::Audio;
    for (const EffectDesign& design : EffectDesigns()) {
        const size_t frames = Synth::Frames(design.seconds);
        clips.Register(design.name, frames, [design, frames] {
            Synth::Buffer b = design.make(design.variant);
            b.resize(frames, 0.f);
            Synth::FadeEdges(b, 0.001f, 0.04f);
            Synth::Normalize(b, EFFECT_PEAK);
            return b;
        });
    }
    for (const MusicPiece& piece : MusicPieces())
        clips.Register(piece.name, piece.frames, piece.make);
}

}  // namespace KelvraCore::Audio::Sounds
