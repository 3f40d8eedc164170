#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Audio {

// The PCM content of a RIFF WAVE file: interleaved frames.
struct WavData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // interleaved, float files converted
};

// Reads 16-bit PCM or 32-bit float WAV files; any other layout, or a damaged file, gives nothing
// and the reason in *error.
std::optional<WavData> ReadWav(const std::string& path, std::string* error = nullptr);
std::optional<WavData> ParseWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes 16-bit PCM, replacing the file through a temporary one.
bool WriteWav(const std::string& path, const WavData& data, std::string* error = nullptr);
std::vector<uint8_t> EncodeWav(const WavData& data);

}  // namespace Engine::Audio
