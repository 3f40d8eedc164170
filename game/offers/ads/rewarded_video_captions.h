#pragma once

#include <string>
#include <string_view>

namespace Game {

// What a rewarded placement gives, in the player's words, for the video screen: "Watch a video
// for a free jelly" for "possibility_free_jelly". Empty for a placement the game does not know,
// so the video shows its general line rather than an internal name.
std::string RewardedVideoCaption(std::string_view item);

}  // namespace Game
