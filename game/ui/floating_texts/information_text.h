#pragma once

#include <string>

#include "game/ui/floating_texts/floating_text.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tween.h"

namespace Kelvra::Helpers {

// A single floating line, such as the money of a sale without diamonds. Animates and returns to
// its pool exactly as the earning text does.
class InformationText : public FloatingText {
public:
    static constexpr float Speed = 1.f;
    static constexpr float ScaleDuration = 0.25f;
    static constexpr float MoveDuration = 1.f;
    static constexpr const char* PIVOT_PATH = "Pivot";
    static constexpr const char* TEXT_PATH = "Pivot/Text";

    Engine::Transform* pivot = nullptr;
    Engine::TextRenderer* infoText = nullptr;
    Engine::Transform* t = nullptr;

    void SetColor(Engine::Color color);
    // Keeps the text's local position and scale, now in the new parent's space.
    void SetParent(Engine::Transform* parent);
    void Execute(const std::string& text, Engine::Vector3 localPosition);

protected:
    void Awake() override { Resolve(); }

private:
    // Looks the references up once; also before the first use, in case that comes first.
    void Resolve();

    bool _resolved = false;
};

}  // namespace Kelvra::Helpers
