#pragma once

#include "core/singleton/singleton_interface.h"

namespace Game {

// The level's end as the next-level purchase asks for it. The game manager implements it.
class LevelCompletion : public SingletonInterface<LevelCompletion> {
public:
    virtual bool IsLevelCompleting() const = 0;
    virtual void LevelCompleted() = 0;

protected:
    ~LevelCompletion() = default;
};

}  // namespace Game
