#pragma once

#include <string>

#include "game/ui/floating_texts/rising_text.h"
#include "platform/engine/math.h"
#include "platform/render/text_renderer.h"

namespace Kelvra::Helpers {

// The income of a sale that also paid diamonds: the money above, a diamond icon with the count
// below. Taken from its pool by the selling code, it pops up, rises, flashes away and returns to
// the pool by itself.
class EarningText : public IncomeText {
public:
    static constexpr const char* MONEY_TEXT_PATH = "Pivot/MoneyText";
    static constexpr const char* DIAMOND_TEXT_PATH = "Pivot/DiamondHolder/DiamondText";

    // Found at the paths above when the object is created, unless already set.
    Engine::TextRenderer* moneyText = nullptr;
    Engine::TextRenderer* diamondText = nullptr;

    void SetColor(Engine::Color moneyColor, Engine::Color diamondColor);
    // Shows the texts at localPosition (in the parent's space) and starts over the animation.
    void Execute(const std::string& money, const std::string& diamond,
                 Engine::Vector3 localPosition);

private:
    void ResolveTexts() override;
};

}  // namespace Kelvra::Helpers
