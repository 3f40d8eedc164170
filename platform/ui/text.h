#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"

namespace Engine::UI {

// A label: UTF-8 text in its rectangle, sizes in canvas units (reference pixels). With richText
// the markup of rich_text.h styles parts of it; tag colours keep the label's alpha, so fading
// the label fades them too. Glyphs follow the rect's position and scale, not its rotation.
// The font size, style, alignment, overflow and line spacing are the layout's own settings.
class Text : public Graphic, public TextSettings {
public:
    std::string text;
    bool richText = true;
    // Shrinks or grows the font to the largest whole size in range that fits the rectangle.
    bool bestFit = false;
    // A copy drawn first, offset in canvas units, for legibility over busy backgrounds; none
    // when its alpha is 0. It fades with the label.
    Color shadowColor{0.f, 0.f, 0.f, 0.f};
    Vector2 shadowOffset{3.f, -4.f};
    float bestFitMinSize = 10.f;
    float bestFitMaxSize = 40.f;

    void Draw(const DrawContext& context) override;

    // Lays the text out for the renderer, again only when something it depends on changed.
    const TextLayoutResult& Layout(Renderer& renderer, const Rect& box, float pixelScale);
    const TextLayoutResult& lastLayout() const { return layout_; }
    // The text without markup, and its styled spans, as of the last layout.
    std::string_view plainText() const { return plain_; }
    const std::vector<RichSpan>& spans() const { return spans_; }

private:
    struct Key {
        std::string text;
        TextSettings settings;
        bool richText = false, bestFit = false;
        float minSize = 0.f, maxSize = 0.f, pixelScale = 0.f;
        Rect box;
        const Renderer* renderer = nullptr;
        bool operator==(const Key&) const = default;
    };
    TextSettings Settings() const;

    Key key_;
    bool laidOut_ = false;
    std::string plain_;
    std::vector<RichSpan> spans_;
    TextLayoutResult layout_;
};

}  // namespace Engine::UI
