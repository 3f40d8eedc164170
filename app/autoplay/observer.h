#pragma once

#include "app/autoplay/snapshot.h"
#include "platform/engine/runtime.h"
#include "platform/engine/weak_ref.h"

namespace Game {
class AgentJobController;
}

namespace App::Autoplay {

// Looks at the running game as a person looks at the screen: the groups and their jellies, the
// money and how full the area is, the sell circle, and which buttons are on screen and usable.
// Buttons are located by the names of the objects that take the pointer; their state is read
// from the button components; so are the buttons of a pop-up that is up. The job controller,
// which knows the level's elevator, is remembered across frames in the given reference. Nothing
// here changes the game.
Snapshot Observe(Engine::Runtime& runtime,
                 Engine::WeakRef<const Game::AgentJobController>* jobController = nullptr);

}  // namespace App::Autoplay
