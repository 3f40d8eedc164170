#pragma once

#include <string>

#include "game/ui/floating_texts/floating_text.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// The income of a sale that also paid diamonds: the money above, a diamond icon with the count
// below. Taken from its pool by the selling code, it pops up, rises, flashes away and returns to
// the pool by itself.
class EarningText : public FloatingText {
public:
    static constexpr float Speed = 1.f;
    static constexpr float ScaleDuration = 0.25f;
    static constexpr float MoveDuration = 1.f;
    static constexpr const char* PIVOT_PATH = "Pivot";
    static constexpr const char* MONEY_TEXT_PATH = "Pivot/MoneyText";
    static constexpr const char* DIAMOND_TEXT_PATH = "Pivot/DiamondHolder/DiamondText";

    // Found at the paths above when the object is created, unless already set.
    Engine::Transform* pivot = nullptr;
    Engine::TextRenderer* moneyText = nullptr;
    Engine::TextRenderer* diamondText = nullptr;
    Engine::Transform* t = nullptr;

    void SetColor(Engine::Color moneyColor, Engine::Color diamondColor);
    // Shows the texts at localPosition (in the parent's space) and starts over the animation.
    void Execute(const std::string& money, const std::string& diamond,
                 Engine::Vector3 localPosition);

protected:
    void Awake() override { Resolve(); }

private:
    // Looks the references up once; also before the first use, in case that comes first.
    void Resolve();

    bool _resolved = false;
};

}  // namespace Kelvra::Helpers
