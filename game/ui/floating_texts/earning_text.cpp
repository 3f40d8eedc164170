/*
 * Fills in a money line and a diamond line and sends them up together. SetColor and Execute call
 * Resolve first, so they also work before Awake has run.
 */
#include "game/ui/floating_texts/earning_text.h"

#include "game/ui/floating_texts/child_path.h"

namespace Kelvra::Helpers {

void EarningText::ResolveTexts() {
    // A renderer set beforehand is kept; one that cannot be found is logged and its line skipped
    // later.
    if (!moneyText) moneyText = RequireAt<Engine::TextRenderer>(transform(), MONEY_TEXT_PATH);
    if (!diamondText) diamondText = RequireAt<Engine::TextRenderer>(transform(), DIAMOND_TEXT_PATH);
}

void EarningText::SetColor(Engine::Color moneyColor, Engine::Color diamondColor) {
    Resolve();
    if (moneyText) moneyText->color = moneyColor;
    if (diamondText) diamondText->color = diamondColor;
}

void EarningText::Execute(const std::string& money, const std::string& diamond,
                          Engine::Vector3 localPosition) {
    Resolve();
    if (moneyText) moneyText->text = money;
    if (diamondText) diamondText->text = diamond;
    RiseFrom(localPosition);
}

}  // namespace Kelvra::Helpers
