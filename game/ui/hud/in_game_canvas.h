#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

struct ColorBarValues;
class NextLevelButton;

// The in-game HUD: level number, money, diamonds, the progress towards the next jelly colour,
// and the next-level button that takes the expansion button's place at the last step.
class InGameCanvas : public Singleton<InGameCanvas> {
public:
    Engine::UI::Text* levelText = nullptr;
    Engine::UI::Text* moneyText = nullptr;
    Engine::UI::Text* diamondText = nullptr;
    Engine::GameObject* barHolder = nullptr;
    Engine::UI::Text* barText = nullptr;
    Engine::UI::Image* barImage = nullptr;  // filled horizontally
    Engine::UI::Image* nextColorImage = nullptr;
    NextLevelButton* nextLevelButton = nullptr;  // the expansion button shows it at the last step
    // The balances shown before their first change; the scene points these at the money and
    // diamond systems (changes arrive through the game events).
    double (*levelMoney)() = nullptr;
    int64_t (*diamonds)() = nullptr;

    void SetBarValues(float percentage, int currentLevel, Engine::TextureId nextLevelSprite);
    void HideBar();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnMoneyChanged(double money);
    void OnDiamondChanged(int64_t diamond);
    void OnColorBarChanged(ColorBarValues values);
    void FollowColorBar(bool follow);

    bool _followsColorBar = false;
};

}  // namespace Game
