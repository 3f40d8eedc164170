/*
 * Pins down the small helpers for lists, colours, volume, vectors and debug text. Most checks
 * compare a plain call with a literal result, including the results for empty, null, NaN and
 * out-of-range input. The random test depends on the shared Engine::Random state, which it seeds
 * itself, and the log test watches the engine log through a Capture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/extensions/audio_extensions.h"
#include "core/extensions/color_extensions.h"
#include "core/extensions/debug_log_extensions.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/vector3_extensions.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

using namespace KelvraCore::Extensions;

TEST(ListExtensionsTest, Accessors) {
    std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ListExtensions::First(list), 4);
    EXPECT_EQ(ListExtensions::Last(list), 6);
    EXPECT_EQ(ListExtensions::LastIndex(list), 2);
    // Last returns a reference into the list, so assigning to it changes the stored element.
    ListExtensions::Last(list) = 9;
    EXPECT_EQ(list.back(), 9);

    std::vector<int> empty;
    // The last index is size - 1 computed as a signed number, so an empty list gives -1 and not a
    // huge unsigned value.
    EXPECT_EQ(ListExtensions::LastIndex(empty), -1);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(empty));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(list));
}

TEST(ListExtensionsTest, RandomElementUsesTheGameRandomSource) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    // The expected indices are drawn first. Seeding with 7 again replays the same sequence, so
    // RandomElement must make exactly one Range(0, size) draw per call; an extra draw would shift
    // the later picks. The upper bound 4 is exclusive.
    Engine::Random::InitState(7);
    std::vector<int> indices;
    for (int i = 0; i < 50; ++i) indices.push_back(Engine::Random::Range(0, 4));

    Engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string& picked = ListExtensions::RandomElement(list);
        EXPECT_EQ(picked, list[static_cast<size_t>(indices[static_cast<size_t>(i)])]);
        seen.insert(picked);
    }
    EXPECT_EQ(seen.size(), list.size());  // every element can come up, the last one included
}

TEST(ColorExtensionsTest, SetAlphaAndBytes) {
    EXPECT_EQ(ColorExtensions::SetAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1.f), 0.25f),
              Engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
    // Halves go to the even byte: 0.5 * 255 = 127.5 and 0.7 * 255 = 178.5 (as floats).
    EXPECT_EQ(ColorExtensions::ToBytes({0.5f, 0.7f, 0.1f, 1.f}),
              (std::array<uint8_t, 4>{128, 178, 26, 255}));
    // Channels are clamped to [0, 1] before scaling, so -1 gives 0 and 2 gives 255. NaN has no
    // place in that range and becomes 0.
    EXPECT_EQ(ColorExtensions::ToBytes({-1.f, 2.f, NAN, 0.f}),
              (std::array<uint8_t, 4>{0, 255, 0, 0}));
}

// Stands in for an audio mixer and remembers the last call. SetVolume accepts it because it has a
// matching SetFloat, and passes on the result that SetFloat returns.
struct FakeMixer {
    std::string name;
    float value = 1.f;
    bool SetFloat(const std::string& n, float v) {
        name = n;
        value = v;
        return true;
    }
};

TEST(AudioExtensionsTest, VolumeInDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    // The formula is 20 * log10(volume) with a floor of -80 dB. The floor is met at 0.0001, since
    // log10 gives -4; 0.00009 would be about -80.9 and is raised to it. Zero, negative and NaN
    // volumes have no usable logarithm and also give -80.
    const Case cases[] = {{0.f, -80.f},     {1.f, 0.f},        {0.5f, -6.0206f}, {0.1f, -20.f},
                          {0.0001f, -80.f}, {0.00009f, -80.f}, {-1.f, -80.f},    {NAN, -80.f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioExtensions::VolumeToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    }
    FakeMixer mixer;
    EXPECT_TRUE(AudioExtensions::SetVolume(mixer, "MusicVolume", 0.5f));
    EXPECT_EQ(mixer.name, "MusicVolume");
    EXPECT_NEAR(mixer.value, 20.f * std::log10(0.5f), 1e-6f);
    AudioExtensions::SetVolume(mixer, "SfxVolume", 0.f);
    EXPECT_EQ(mixer.value, -80.f);
}

TEST(Vector3ExtensionsTest, ToVector2DropsZ) {
    EXPECT_EQ(Vector3Extensions::ToVector2({1.f, -2.f, 3.f}), Engine::Vector2(1.f, -2.f));
}

TEST(DebugLogExtensionsTest, TextLine) {
    const std::string prefix = "<color=#808080FF><size=8><i>~temp </i></size></color>";
    EXPECT_EQ(DebugLogExtensions::GetText("Saved"), prefix + "<size=12><b>Saved</b></size>\n");
    // The sender gets its own white, size 10 block in front of the message, and the given colour
    // wraps only the message. Without a colour, as in the first check, the message has no colour
    // tag at all.
    EXPECT_EQ(DebugLogExtensions::GetText("Saved", "SaveSystem", Engine::Color(0.f, 1.f, 0.f)),
              prefix + "<color=#FFFFFFFF><size=10>[SaveSystem]: </size></color>" +
                  "<color=#00FF00FF><size=12><b>Saved</b></size></color>\n");
    EXPECT_EQ(DebugLogExtensions::GetText(42, std::nullopt, Engine::Color::Red()),
              prefix + "<color=#FF0000FF><size=12><b>42</b></size></color>\n");
}

// The capture has to exist before the calls, or it could not show that they stay silent. The rule
// covers the error variants too, with or without a caller and a colour.
TEST(DebugLogExtensionsTest, LogCallsShowNothing) {
    Engine::Log::Capture capture;
    struct Caller {
    } caller;
    DebugLogExtensions::Log("message");
    DebugLogExtensions::Log("message", Engine::Color::Red());
    DebugLogExtensions::Log(3.5, caller);
    DebugLogExtensions::Log("message", caller, Engine::Color::Red());
    DebugLogExtensions::LogError("message");
    DebugLogExtensions::LogError("message", Engine::Color::Red());
    DebugLogExtensions::LogError("message", caller);
    DebugLogExtensions::LogError("message", caller, Engine::Color::Red());
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
