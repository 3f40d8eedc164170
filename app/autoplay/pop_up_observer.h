#pragma once

#include <optional>
#include <string>

#include "app/autoplay/snapshot.h"
#include "platform/engine/runtime.h"
#include "platform/engine/weak_ref.h"

namespace Game {
class AgentJobController;
}

// What the player sees of the pop-ups and of the level's elevator.
namespace App::Autoplay {

// The answer a pop-up button gives, by the name of its object: "ClaimButton", "RewardedButton"
// (several on one pop-up carry a suffix) and "NoThanksButton". None for any other name.
std::optional<AnswerKind> AnswerOfButton(const std::string& objectName);

// The pop-up that is up, with every answer button on screen; nothing when none is up.
PopUpView ObservePopUp(Engine::Runtime& runtime);

// The elevator as the job controller sees it, which is how the game decides what it takes. The
// controller is looked up once per scene and remembered in the given reference.
ElevatorView ObserveElevator(Engine::Runtime& runtime,
                             Engine::WeakRef<const Game::AgentJobController>& controller);

}  // namespace App::Autoplay
