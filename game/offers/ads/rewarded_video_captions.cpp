/*
 * Turns a rewarded placement's key into the line shown to the player, by scanning a small table
 * fixed at compile time; the match is exact and case-sensitive.
 */
#include "game/offers/ads/rewarded_video_captions.h"

#include <array>
#include <utility>

namespace Game {

namespace {

// The placements of the "_Kelvra/Ads" assets.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCaptions{{
    {"free_add_jelly", "Watch a video for free jellies"},
    {"free_area_expand", "Watch a video for a free tray expansion"},
    {"possibility_free_jelly", "Watch a video for a free jelly"},
    {"sell_multiplier", "Watch a video to multiply your sale"},
    {"spin_the_wheel", "Watch a video to spin the wheel"},
    {"elevator_feature", "Watch a video for a gift"},
    {"propeller_feature", "Watch a video for a gift"},
    {"box_with_stick_feature", "Watch a video for a gift"},
}};

}  // namespace

std::string RewardedVideoCaption(std::string_view item) {
    for (const auto& [key, caption] : kCaptions)
        if (key == item) return std::string(caption);
    // An empty item also ends here, as no key in the table is empty.
    return {};
}

}  // namespace Game
