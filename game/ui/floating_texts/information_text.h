#pragma once

#include <string>

#include "game/ui/floating_texts/rising_text.h"
#include "platform/engine/math.h"
#include "platform/render/text_renderer.h"

namespace Kelvra::Helpers {

// A single floating line, such as the money of a sale without diamonds. Animates and returns to
// its pool exactly as the earning text does.
class InformationText : public IncomeText {
public:
    static constexpr const char* TEXT_PATH = "Pivot/Text";

    Engine::TextRenderer* infoText = nullptr;

    void SetColor(Engine::Color color);
    // Keeps the text's local position and scale, now in the new parent's space.
    void SetParent(Engine::Transform* parent);
    void Execute(const std::string& text, Engine::Vector3 localPosition);

private:
    void ResolveTexts() override;
};

}  // namespace Kelvra::Helpers
