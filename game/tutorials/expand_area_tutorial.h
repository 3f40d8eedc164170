#pragma once

#include "game/tutorials/tutorial_component.h"

namespace Game::TutorialSystem {

// Shows the expand button once the tray is crowded and the next step is affordable: the button
// is highlighted and buying is held back until the area has grown. A level whose area is
// already fully grown records the lesson as done without showing it.
class ExpandAreaTutorial : public TutorialComponent {
public:
    static constexpr const char* TUTORIAL_SAVE_KEY = "ExpandAreaTutorial";
    // The share of the tray's capacity in use from which it counts as crowded.
    static constexpr float CROWD_RATIO = 0.8f;

    void Activate() override;
    bool IsShown() const { return _isShown; }
    // Whether the lesson can be shown now.
    static bool Condition();

protected:
    void Init() override;
    void RemoveAllListeners() override;

private:
    void ListenToTicks();
    void OnTick();
    void OnAreaExpanded();

    bool _isShown = false;
};

}  // namespace Game::TutorialSystem
