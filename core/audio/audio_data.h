#pragma once

#include <optional>
#include <string>

#include "core/audio/audio_types.h"
#include "platform/json/json_fwd.h"

namespace Engine::Audio {
class ClipLibrary;
}

namespace KelvraCore::Audio {

// Reads the authored music-list and effect assets. Clips are named ("clip": "Tap") and found in
// the library. A member of the wrong type or out of range is logged and keeps its default; a
// clip that cannot be found is logged and its sound dropped. Nothing is returned (logged) when
// the asset is not an object or has no key.
std::optional<MusicListData> ReadMusicListData(const Engine::Json::OrderedJson& asset,
                                               const std::string& path,
                                               Engine::Audio::ClipLibrary& clips);
std::optional<SFXData> ReadSFXData(const Engine::Json::OrderedJson& asset, const std::string& path,
                                   Engine::Audio::ClipLibrary& clips);

}  // namespace KelvraCore::Audio
