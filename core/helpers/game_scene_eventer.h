#pragma once

#include "platform/engine/object.h"

namespace KelvraCore::Helpers {

// Announces the game scene's creation and first frame.
class GameSceneEventer : public Engine::Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace KelvraCore::Helpers
