#pragma once

#include "platform/engine/object.h"

namespace KelvraCore::Helpers {

// The framework's on-screen cursor for recording videos of the game on a desktop. The game
// has no use for it: the object it sits on removes itself as soon as it is made.
class HandCursor : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace KelvraCore::Helpers
