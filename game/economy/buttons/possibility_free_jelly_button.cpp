#include "game/economy/buttons/possibility_free_jelly_button.h"

#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/buttons/possibility_free_jelly.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Game {

void PossibilityFreeJellyButton::Awake() {
    Singleton::Awake();
    if (mainButtonGo) mainButtonGo->SetActive(false);
}

void PossibilityFreeJellyButton::Start() {
    const auto* offer = PossibilityFreeJelly::Instance();
    if (offer && offer->IsInitialized()) Show();
}

void PossibilityFreeJellyButton::Show() {
    if (mainButtonGo) mainButtonGo->SetActive(true);
    ReShow();
    _isShowing = true;
}

void PossibilityFreeJellyButton::ReShow() {
    const auto* offer = PossibilityFreeJelly::Instance();
    _levelingIndex = offer ? offer->GetIndex() : 1;
    const size_t sprite = size_t(_levelingIndex - 1);
    if (iconImage) {
        if (sprite < jellySprites.size())
            iconImage->texture = jellySprites[sprite];
        else if (const auto* leveling = AgentLevelingManager::Instance())
            iconImage->texture = leveling->GetSprite(_levelingIndex, 0);  // the level's own look
    }
    ResetTimer();
}

void PossibilityFreeJellyButton::ResetTimer() {
    const auto* offer = PossibilityFreeJelly::Instance();
    _timer = float(offer ? offer->RemoteFrequency(_levelingIndex)
                         : PossibilityFreeJelly::kFallbackFrequency);
    if (timerSlider) {
        timerSlider->SetRange(0.f, _timer);
        timerSlider->SetValue(_timer);
    }
}

void PossibilityFreeJellyButton::Update() {
    if (!_isShowing) return;
    _timer -= Engine::Time::deltaTime();
    if (timerSlider) timerSlider->SetValue(_timer);
    if (_timer <= 0.f) ReShow();
}

void PossibilityFreeJellyButton::GiveReward() {
    if (auto* groups = AgentGroupManager::Instance()) {
        Engine::Vector3 center;
        groups->CreateLevelingGroup(_levelingIndex, center);
    }
    ReShow();
}

}  // namespace Game
