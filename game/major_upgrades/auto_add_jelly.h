#pragma once

#include "game/major_upgrades/major_upgrade_key.h"
#include "platform/engine/object.h"

namespace Game::MajorUpgrades {

// Presses Add Jelly for the player every Auto Click period while that upgrade is bought and its
// switch is on, until the level is completed; the purchase has the button's own money and
// spacing checks.
class AutoAddJelly : public Engine::Component {
public:
    float Timer() const { return _timer; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgradeChanged(MajorUpgradeKey key);
    void OnLevelCompleted() { _levelCompleted = true; }

    float _timer = 0.f;
    bool _levelCompleted = false;  // the level's money is settled: no more purchases
};

}  // namespace Game::MajorUpgrades
