#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace KelvraCore::Audio {

enum class AudioGroup : int32_t { Master = 0, Music = 1, SFX = 2 };
enum class ClipPlayOrder : int32_t { InOrder = 0, Random = 1, Reverse = 2 };
enum class ClipPlayType : int32_t { Overlap = 0, StopAndPlay = 1, OneByOne = 2, Interval = 3 };
enum class ResumeType : int32_t { Resume = 0, Last = 1, Restart = 2 };
enum class SourceMode : int32_t { Single = 0, Separated = 1 };

std::string_view AudioGroupName(AudioGroup group);

// One clip of a list or an effect, with its own level.
struct Sound {
    Engine::Audio::ClipPtr clip;
    float volume = 1.f;
};

// A playlist: its sounds play one after another in the list's order.
struct MusicListData {
    std::vector<Sound> musics;
    std::string listKey;
    float listVolume = 1.f;
    ClipPlayOrder clipPlayOrder = ClipPlayOrder::InOrder;
};

// An effect played by key.
struct SFXData {
    std::vector<Sound> sounds;
    std::string sfxKey;
    float sfxVolume = 1.f;
    bool loop = false;
    SourceMode sourceMode = SourceMode::Single;
    ClipPlayOrder clipPlayOrder = ClipPlayOrder::InOrder;
    ClipPlayType clipPlayType = ClipPlayType::Overlap;
    float intervalPeriod = 0.1f;

    bool IsSingle() const { return sourceMode == SourceMode::Single; }
    bool ShowClipPlayType() const { return !loop; }
    bool ShowIntervalPeriod() const { return !loop && clipPlayType == ClipPlayType::Interval; }
};

}  // namespace KelvraCore::Audio
