/*
 * Shows a single line of text and sends it rising, resolving its references before each use.
 */
#include "game/ui/floating_texts/information_text.h"

#include "game/ui/floating_texts/child_path.h"

namespace Kelvra::Helpers {

void InformationText::ResolveTexts() {
    if (!infoText) infoText = RequireAt<Engine::TextRenderer>(transform(), TEXT_PATH);
}

void InformationText::SetColor(Engine::Color color) {
    Resolve();
    if (infoText) infoText->color = color;
}

void InformationText::SetParent(Engine::Transform* parent) {
    // Must come first: t is null until Resolve sets it.
    Resolve();
    t->SetParent(parent, false);
}

void InformationText::Execute(const std::string& text, Engine::Vector3 localPosition) {
    Resolve();
    if (infoText) infoText->text = text;
    RiseFrom(localPosition);
}

}  // namespace Kelvra::Helpers
