#pragma once

#include <functional>

#include "game/tutorials/tutorial_component.h"

namespace Game::TutorialSystem {

// Teaches the chest on its stick: once the stick is long enough to open the chest, the hand
// swings from the stick's end towards the sell circle. The stick growing short again takes the
// hand away until it is long enough once more.
class BoxWithStickFeatureTutorial : public TutorialComponent {
public:
    static constexpr const char* TUTORIAL_SAVE_KEY = "BoxWithStickFeatureTutorial";

    // Where the stick's end is now, read at every step of the hand (none: the level has no
    // chest and the lesson never comes).
    std::function<Engine::Vector2()> chestPosition;

    void Activate() override;
    bool IsWaitingInLine() const { return _waitingInLine; }

protected:
    void Init() override;
    void RemoveAllListeners() override;

private:
    void ListenToCanBeOpened();
    void OnChestCanBeOpened();
    void OnChestCanNotBeOpened();
    void OnChestOpened();

    bool _waitingInLine = false;
};

}  // namespace Game::TutorialSystem
