#pragma once

#include <string>

#include "game/ui/floating_texts/floating_text.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// The banner of a special sale: "x2 Increased Income" for a critical sale, the bonus-diamond
// face, or both together. It rises from its target to a given height, holds, sinks back, hides
// its faces and returns to its pool.
class BonusOrCriticalText : public FloatingText {
public:
    static constexpr float RiseDuration = 0.4f;
    static constexpr float HoldDuration = 1.f;
    static constexpr float SinkDuration = 0.25f;

    Engine::Color criticalSellColor = Engine::Color::FromBytes(255, 150, 40);
    Engine::Color bonusDiamondColor = Engine::Color::FromBytes(60, 170, 255);
    Engine::Color bothColor = Engine::Color::FromBytes(210, 80, 255);
    Engine::SpriteRenderer* backgroundOutline = nullptr;
    Engine::GameObject* moneyHolder = nullptr;    // the critical-sale face
    Engine::GameObject* diamondHolder = nullptr;  // the bonus-diamond face (fixed artwork)
    Engine::GameObject* bothHolder = nullptr;     // the combined face
    Engine::TextRenderer* moneyText = nullptr;
    Engine::TextRenderer* bothMoneyText = nullptr;

    void ExecuteCriticalMoneyText(float criticalMultiplier, Engine::Transform& target,
                                  float endPositionY);
    void ExecuteBonusDiamondText(Engine::Transform& target, float endPositionY);
    void ExecuteBoth(float criticalMultiplier, Engine::Transform& target, float endPositionY);

    // "x{0} Increased Income" with the multiplier as a float in its shortest form (x2, x1.5).
    static std::string IncreasedIncomeText(float criticalMultiplier);

private:
    void Show(Engine::Transform& target, Engine::Color outline, Engine::GameObject* face,
              float endPositionY);
    void HideFaces();
};

}  // namespace Kelvra::Helpers
