#pragma once

#include "platform/engine/object.h"

namespace Game {

// Initialises the play-area managers in their fixed order when the game scene is created.
class LevelStarter : public Engine::Component {
public:
    static void Initialize();

protected:
    void Awake() override { Initialize(); }
};

}  // namespace Game
