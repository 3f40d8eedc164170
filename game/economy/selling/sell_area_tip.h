#pragma once

#include "core/singleton/singleton.h"
#include "platform/render/text_renderer.h"

namespace Game {

// The expected income of the group the player drags, shown over the sell area: full size from
// MIN_DISTANCE in, shrinking to nothing at MAX_DISTANCE, hidden beyond. It hides when the drag
// ends and when a sale begins. Without diamonds the money line moves to the middle.
class SellAreaTip : public Singleton<SellAreaTip> {
public:
    static constexpr float MIN_DISTANCE = 8.f;
    static constexpr float MAX_DISTANCE = 10.f;

    Engine::Transform* holder = nullptr;
    Engine::TextRenderer* moneyCountText = nullptr;
    Engine::TextRenderer* diamondCountText = nullptr;
    Engine::GameObject* diamondHolder = nullptr;

    // distance: from the dragged group's centre to the sell area.
    void TipControl(float distance, int levelingIndex);
    void Hide();
    bool IsShown() const;

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTexts(int levelingIndex);

    int _shownLevelingIndex = -1;  // whose prices the texts hold; -1: none yet
    float _moneyRowY = 0.f;        // the money line's authored height, above the diamonds
};

}  // namespace Game
