#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/render/renderer.h"
#include "platform/render/world_renderer.h"

namespace Engine {

// A line of UTF-8 text in the world, drawn with the sprites in their sorting order: centred
// vertically on its transform and placed horizontally by its alignment. Sizes are world units,
// scaled by the transform's lossy scale, so the text grows and shrinks with its object; the
// world rotation is not applied. An outline and a drop shadow keep it readable on busy ground.
class TextRenderer : public WorldRenderer {
public:
    enum class Alignment { Left, Center, Right };  // where the transform sits on the line

    std::string text;
    float fontSize = 1.f;  // the font's pixel height in world units, before scaling
    Color color = Color::White();
    bool bold = true;
    Alignment alignment = Alignment::Center;
    float outlineWidth = 0.f;  // world units around every glyph; 0 draws none
    Color outlineColor{0.f, 0.f, 0.f, 0.85f};
    Vector2 shadowOffset;  // world units; zero draws none
    Color shadowColor{0.f, 0.f, 0.f, 0.35f};

    void DrawWorld(Renderer& renderer, const WorldView& view) const override;

    // Below this many pixels a text is not drawn at all (a popping text starts at scale 0).
    static constexpr float kMinimumPixels = 2.f;
};

}  // namespace Engine
