#pragma once

#include <functional>

#include "platform/engine/object.h"

namespace Game::Features {

// Fires a callback once the level's play time reaches a given second. It listens to the game
// timer only while its object is active in the scene.
class FeatureShowTimer : public Engine::Component {
public:
    void ActivateTimer(int showTime, std::function<void()> callBack);
    // Stops waiting and shows the feature now: the stored callback runs at once.
    void DeactivateTimer();

    bool IsActive() const { return _isActive; }
    int ShowTime() const { return _showTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelTimeInSeconds(int seconds);

    int _showTime = 0;
    std::function<void()> _callBack;
    bool _isActive = false;
};

}  // namespace Game::Features
