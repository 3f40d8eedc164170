#pragma once

#include "platform/engine/object.h"

namespace Game {

class CostlyExtendedButton;

// Offered once the area is fully expanded: pays the level's price and completes the level.
class NextLevelButton : public Engine::Component {
public:
    static constexpr const char* SPEND_SOURCE = "next_level_button";

    CostlyExtendedButton* costlyExtendedButton = nullptr;
    Engine::GameObject* buttonHolder = nullptr;

    // The price of leaving this level: its entry of the remote cost list, or the last entry.
    static double CostForLevelIndex(int levelIndex);

    void Activate();
    void OnClick();
    double Cost() const { return _cost; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoneyChanged(double money);

    double _cost = 0.0;
};

}  // namespace Game
