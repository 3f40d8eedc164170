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

// A new player does not grow the area before he has been shown how, unless the tray is full
// and nobody shows him: on each level he leaves the expand button alone until its lesson has
// been on the screen, or until the tray has been crowded with the expansion affordable for a
// while and no lesson came (it was given before).
class ExpandLesson {
public:
    // The share of the tray's capacity from which the tray counts as crowded.
    static constexpr double kCrowded = 0.8;
    // How long a crowded tray with an affordable expansion waits for the lesson.
    static constexpr double kPatience = 2.0;

    void Watch(const Snapshot& snapshot);
    bool HoldsBack() const { return !taught_; }

private:
    int level_ = -1;
    bool taught_ = false;
    double waitingSince_ = -1.0;
};

}  // namespace App::Autoplay
