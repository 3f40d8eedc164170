#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/image_geometry.h"

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };

// A coloured rectangle, optionally textured: whole (Simple), as a nine-slice frame that keeps
// its borders at any size (Sliced), or partly covered for bars and timers (Filled).
class Image : public Graphic {
public:
    TextureId texture = kNoTexture;
    Rect uv{0.f, 0.f, 1.f, 1.f};  // sub-rectangle of the texture, v = 0 at the top
    ImageType type = ImageType::Simple;

    // Sliced: the texture's border in texture pixels; multiplier > 1 draws it thinner.
    Border border;
    float pixelsPerUnitMultiplier = 1.f;

    // Filled.
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // OriginHorizontal, OriginVertical or Origin360 by fillMethod
    float fillAmount = 1.f;
    bool fillClockwise = true;

    // Shrinks the drawn rectangle to the texture's aspect ratio, keeping the pivot in place.
    bool preserveAspect = false;

    void Draw(const DrawContext& context) override;
};

}  // namespace Engine::UI
