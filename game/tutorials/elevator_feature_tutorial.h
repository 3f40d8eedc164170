#pragma once

#include <cstdint>
#include <functional>

#include "game/tutorials/tutorial_component.h"

namespace Game {
class ElevatorHook;
}

namespace Game::TutorialSystem {

// Teaches the elevator on its first ride: the hand carries a group of the wished look into the
// cabin, and while there is none the add-jelly button is highlighted with the wished colour
// forced on the next purchase. The ride ending first cancels the lesson; the next ride starts
// it over.
class ElevatorFeatureTutorial : public TutorialComponent {
public:
    static constexpr const char* TUTORIAL_SAVE_KEY = "ElevatorFeatureTutorial";

    // There is no 3: the lesson has no sell step.
    enum class TutorialState : int32_t { None = 0, Buy = 1, ToElevator = 2, Completed = 4 };

    // The level's elevator (none: the level has none and the lesson never comes).
    std::function<const ElevatorHook*()> elevator;

    void Activate() override;
    TutorialState State() const { return _state; }

protected:
    void Init() override;
    void RemoveAllListeners() override;

private:
    bool IsElevatorActive() const;
    void WaitForElevator();
    void OnElevatorActivated();
    void Begin();
    void BuyStepOn();
    void BuyStepOff();
    void ToElevatorStepOn();
    void End();
    void Complete();
    void Cancel();

    TutorialState _state = TutorialState::None;
};

}  // namespace Game::TutorialSystem
