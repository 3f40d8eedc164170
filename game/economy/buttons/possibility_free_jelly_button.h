#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// Offers one higher-level jelly for a rewarded video; the jelly on offer changes whenever its
// timer runs out and after every reward.
class PossibilityFreeJellyButton : public Singleton<PossibilityFreeJellyButton> {
public:
    // Entry k - 1 shows leveling index k; kinds past the list show the level's own picture.
    std::vector<Engine::TextureId> jellySprites;
    Engine::GameObject* mainButtonGo = nullptr;
    Engine::UI::Slider* timerSlider = nullptr;
    Engine::UI::Image* iconImage = nullptr;

    void Show();
    void ReShow();
    void ResetTimer();
    void GiveReward();

    int LevelingIndex() const { return _levelingIndex; }
    float Timer() const { return _timer; }
    bool IsShowing() const { return _isShowing; }

protected:
    void InstanceAwake() override;
    void Start() override;
    void Update() override;

private:
    int _levelingIndex = 1;
    float _timer = 0.f;
    bool _isShowing = false;
};

}  // namespace Game
