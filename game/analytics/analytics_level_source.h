#pragma once

#include "core/singleton/singleton_interface.h"

namespace Game::Analytics {

// Where the reports take their level from: the progress level inside the level, kept by the
// leveling above analytics (the fake leveler). Without one the reports carry level 0.
class AnalyticsLevelSource : public SingletonInterface<AnalyticsLevelSource> {
public:
    virtual int AnalyticsLevel() const = 0;

protected:
    ~AnalyticsLevelSource() = default;
};

}  // namespace Game::Analytics
