#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class WinLosePanel;

// The moment between paying for the next level and its loading: the level-end panel announces
// the completed level, confetti bursts from the tray's top corners and the phone buzzes. It only
// shows; the game manager keeps the level change waiting for it (GameManager::LEVEL_END_DELAY).
class LevelCompleteCelebration : public Engine::Component {
public:
    WinLosePanel* panel = nullptr;
    // "{0}" is the completed level's number, "{1}" the next one's.
    std::string titleFormat = "Level {0} complete!";
    std::string infoFormat = "Get ready for level {1}";
    // World-space bursts: the first half fires at once from the tray's corners, the rest follow
    // from its middle a moment later.
    std::vector<Engine::ParticleSystem*> confetti;
    float secondBurstDelay = 0.8f;

    bool IsCelebrating() const { return _isCelebrating; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted();
    void Burst(size_t from, size_t to, float delay);

    bool _isCelebrating = false;
};

}  // namespace Game
