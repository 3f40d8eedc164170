#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Game::MajorUpgrades {

// The permanent button that opens the upgrade page; its icon bounces while something can be
// bought.
class MajorUpgradeMenuButton : public Engine::Component {
public:
    Engine::GameObject* buttonHolder = nullptr;
    Engine::Transform* iconTransform = nullptr;

    void Open();
    void Close();
    // Hides both page buttons and opens the page.
    void OpenPage();
    void AnimationStart();
    void AnimationClose();
    bool IsBouncing() const { return _bouncing; }

protected:
    void OnDestroy() override;

private:
    Engine::TweenSequence _buttonSequence;
    bool _bouncing = false;
};

// The play screen's button to the upgrade page, shown only while something can be bought.
class MajorUpgradeInGameButton : public Engine::Component {
public:
    Engine::GameObject* buttonHolder = nullptr;

    void Open();
    void Close();
    void OpenPage();
    bool IsOpen() const;
};

}  // namespace Game::MajorUpgrades
