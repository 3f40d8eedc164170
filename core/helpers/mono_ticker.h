#pragma once

#include "core/singleton/singleton.h"

namespace KelvraCore::Helpers {

// Raises the per-frame tick with the frame's delta time.
class MonoTicker : public PersistentSingleton<MonoTicker> {
protected:
    void Update() override;
};

}  // namespace KelvraCore::Helpers
