#pragma once

#include "core/singleton/singleton_interface.h"
#include "platform/engine/math.h"

namespace Game {

// The play area as the HUD draws around it: its expansion steps and where its top corners are.
// The area manager implements it; the HUD knows only this, so it never includes the economy.
class PlayAreaView : public SingletonInterface<PlayAreaView> {
public:
    virtual int CurrentIndex() const = 0;
    virtual int LevelCount() const = 0;
    virtual float ScaleFactor() const = 0;
    virtual Engine::Vector2 ParticleLeftPoint() const = 0;
    virtual Engine::Vector2 ParticleRightPoint() const = 0;

protected:
    ~PlayAreaView() = default;
};

}  // namespace Game
