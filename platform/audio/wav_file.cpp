/*
 * Converts between WAV files and interleaved 16-bit samples. ReadWav loads the whole file and
 * leaves the decoding to ParseWav, which walks the chunks first and converts samples only once
 * format and data are known. WriteWav goes the other way, building the complete file in memory
 * with EncodeWav before touching the disk. Failures come back as an empty result or false, with
 * the reason stored if the caller gave a place for it.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine::Audio {

namespace {

// Assembled byte by byte, so neither the alignment of the data nor the byte order of the machine
// matters. The caller checks that four bytes are there.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

std::optional<WavData> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavData> ParseWav(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = U32(chunk + 4);
        const size_t body = at + 8;
        // The size field comes from the file and may claim more than is left, so reads are limited
        // to the bytes present.
        const size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            // A rate too large for an int turns negative here and is refused by the range check
            // below.
            rate = int(U32(chunk + 12));
            bits = U16(chunk + 22);
            // In the extensible layout the real format code opens the sub-format field, 24 bytes
            // into the chunk body.
            if (format == 0xFFFE && available >= 40) format = U16(chunk + 32);  // extensible
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;  // a cut-off file keeps what it has
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    if (!format) return Fail(error, "no format chunk");
    if (!data) return Fail(error, "no data chunk");
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return Fail(error, "unusable channel count or sample rate");
    WavData out;
    out.channels = channels;
    out.sampleRate = rate;
    if (format == 1 && bits == 16) {
        out.samples.resize(dataSize / 2);
        for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = int16_t(U16(data + 2 * i));
    } else if (format == 3 && bits == 32) {
        out.samples.resize(dataSize / 4);
        for (size_t i = 0; i < out.samples.size(); ++i) {
            const uint32_t raw = U32(data + 4 * i);
            float v;
            std::memcpy(&v, &raw, 4);
            // Clamping lets a NaN through, and rounding one has no defined result, so it becomes
            // silence.
            if (!std::isfinite(v)) v = 0.f;
            out.samples[i] = int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
        }
    } else {
        return Fail(error, "only 16-bit PCM and 32-bit float samples are read");
    }
    // Drops an incomplete last frame: 7 stereo samples become 6.
    out.samples.resize(out.samples.size() - out.samples.size() % size_t(channels));
    return out;
}

std::optional<WavData> ReadWav(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string why;
    auto parsed = ParseWav(bytes, &why);
    if (!parsed) return Fail(error, path + ": " + why);
    return parsed;
}

std::vector<uint8_t> EncodeWav(const WavData& data) {
    const auto dataBytes = uint32_t(data.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of tag, 24 of format chunk, 8 of data header, then
    // the samples. Two mono samples give 36 + 4 = 40 in a file of 48 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(data.channels));
    Put32(out, uint32_t(data.sampleRate));
    // Bytes per second, then bytes per frame: 88200 and 2 for mono at 44100 Hz.
    Put32(out, uint32_t(data.sampleRate * data.channels * 2));
    Put16(out, uint16_t(data.channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : data.samples) Put16(out, uint16_t(s));
    return out;
}

// The target is replaced only by a completely written file, so a failed write leaves the old one
// as it was. The inner block closes the stream before the rename.
bool WriteWav(const std::string& path, const WavData& data, std::string* error) {
    const std::vector<uint8_t> bytes = EncodeWav(data);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        // Reuses ec, so the message has to be built before this call.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace Engine::Audio
