/*
 * Converts colours between float channels and bytes in r, g, b, a order, sending each channel
 * through the same rounding helper on the way out.
 */
#include "core/extensions/color_extensions.h"

#include <algorithm>
#include <cmath>

namespace KelvraCore::Extensions::ColorExtensions {
namespace {

uint8_t ChannelToByte(float channel) {
    // NaN counts as 0 so a broken colour still packs.
    float scaled = (std::isnan(channel) ? 0.f : std::clamp(channel, 0.f, 1.f)) * 255.f;
    float whole = std::floor(scaled);
    float fraction = scaled - whole;
    // A half goes up only from an odd whole: 0.5 scales to 127.5 and becomes 128, while 2.5 would
    // stay 2.
    bool up = fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.f) != 0.f);
    return static_cast<uint8_t>(whole + (up ? 1.f : 0.f));
}

}  // namespace

std::array<uint8_t, 4> ToBytes(Engine::Color color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
            ChannelToByte(color.a)};
}

Engine::Color FromBytes(const std::array<uint8_t, 4>& bytes) {
    return Engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace KelvraCore::Extensions::ColorExtensions
