#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// What every pooled floating text shares: one running animation, killed (not completed) when the
// text goes back to its pool, so a text taken out again starts clean.
class FloatingText : public Engine::Component {
public:
    bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void OnDisable() override { _sequence.Kill(false); }

    Engine::TweenSequence _sequence;
};

}  // namespace Kelvra::Helpers
