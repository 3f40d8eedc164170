#pragma once

#include <optional>

#include "app/autoplay/given_up.h"
#include "app/autoplay/plan.h"

namespace Engine {
class Runtime;
}

// Doing what the tutorial shows, as a new player would: the hand gliding from a group to
// another group, the sell circle or the elevator's cabin is a drag to make; a highlighted expand
// button is a button to press. (A highlighted add-jelly button is a purchase, which the strategy
// makes with its own bookkeeping.)
namespace App::Autoplay {

// What the tutorial shows on the screen now.
TutorialView ObserveTutorial(Engine::Runtime& runtime);

// How close (world units) the hand's end must be to a group, the sell circle or the cabin for
// the player to read it as pointing there.
inline constexpr float kHandReach = 1.5f;

// The drag or tap the tutorial shows; none when it shows nothing, or nothing the player can do
// now (the group pointed at is still falling, or the drag got nowhere lately and the player
// makes his own way instead).
std::optional<Plan> FollowTutorial(const Snapshot& snapshot, const GivenUp& givenUp,
                                   const GivenUp& saleGivenUp);

}  // namespace App::Autoplay
