#pragma once

#include <memory>

namespace Engine {

// SIGINT and SIGTERM handlers that only raise a flag, so that the main loop can quit through
// the game's normal path (the save is written) instead of dying mid-frame. The previous
// handlers come back when this goes away.
class QuitSignalHandlers {
public:
    QuitSignalHandlers();
    ~QuitSignalHandlers();
    QuitSignalHandlers(const QuitSignalHandlers&) = delete;
    QuitSignalHandlers& operator=(const QuitSignalHandlers&) = delete;

    // True once for each signal received (several before one call count as one).
    static bool Take();

private:
    struct Previous;
    std::unique_ptr<Previous> previous_;
};

}  // namespace Engine
