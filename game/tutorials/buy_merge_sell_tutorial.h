#pragma once

#include <cstdint>

#include "game/tutorials/tutorial_component.h"

namespace Game::TutorialSystem {

// The first lesson of every level: buy a group, merge two of a kind, sell the result. It
// starts at the furthest step possible now and falls back a step whenever its step cannot be
// shown, so buying repeats until two groups can merge and merging until one can be sold.
class BuyMergeSellTutorial : public TutorialComponent {
public:
    static constexpr const char* TUTORIAL_SAVE_KEY = "BuyMergeSellTutorial";

    enum class TutorialState : int32_t { None = 0, Buy = 1, Merge = 2, Sell = 3, Completed = 4 };

    void Activate() override;
    TutorialState State() const { return _state; }

protected:
    void Init() override;
    void RemoveAllListeners() override;

private:
    void Begin();
    void BuyStepOn();
    void MergeStepOn();
    void SellStepOn();
    // Switches the current step's hand or highlight off and stops listening.
    void StepOff();
    void End();
    void Complete();

    TutorialState _state = TutorialState::None;
};

}  // namespace Game::TutorialSystem
