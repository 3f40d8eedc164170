/*
 * Encodes short sample lists into WAV bytes in memory, hands them to ParseWav whole, patched or
 * cut short, and checks the samples or the error text that comes back. The one ReadWav call goes
 * to a path that does not exist.
 */
#include "platform/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/audio/audio_clip.h"

namespace {

using namespace Engine::Audio;

TEST(WavFileTest, SixteenBitFilesRoundTripAndStereoMixesDownToMono) {
    WavData stereo;
    stereo.channels = 2;
    stereo.sampleRate = 22050;
    stereo.samples = {1000, 3000, -32768, 32767, 0, 0};
    const auto bytes = EncodeWav(stereo);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    auto back = ParseWav(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->samples, stereo.samples);

    auto clip = AudioClip::FromPcm16("s", back->samples, 2, 22050);
    EXPECT_EQ(clip->frames(), 5u);  // three frames at half the rate, resampled
    // The first frame holds 1000 and 3000; their mean 2000 over 32768 is about 0.061.
    EXPECT_NEAR(clip->samples()[0], 2000.f / 32768.f, 1e-4f);
}

TEST(WavFileTest, FloatFilesAreReadAndDamagedOnesRefused) {
    WavData mono;
    mono.samples = {0, 0};
    auto bytes = EncodeWav(mono);
    // Turn it into a 32-bit float file of one sample.
    bytes[20] = 3;
    // In a 44-byte header, byte 20 is the format tag and byte 34 the bits per sample. The four
    // data bytes of two 16-bit zeros now hold one float.
    bytes[34] = 32;
    const float half = 0.5f;
    std::memcpy(bytes.data() + 44, &half, 4);
    auto read = ParseWav(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->samples.size(), 1u);
    // 0.5 times 32768 is 16384.
    EXPECT_NEAR(read->samples[0], 16384, 1);

    std::string error;
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(ParseWav(truncated, &error));
    EXPECT_FALSE(error.empty());
    auto eightBit = EncodeWav(mono);
    eightBit[34] = 8;
    EXPECT_FALSE(ParseWav(eightBit, &error));
    EXPECT_NE(error.find("16-bit"), std::string::npos);
    EXPECT_FALSE(ReadWav("/nonexistent/none.wav", &error));
}

}  // namespace
