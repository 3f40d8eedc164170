#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The generated pictures the scenes use, by purpose.
namespace Scenes::Pictures {

Engine::TextureId Backdrop(Engine::Runtime& runtime);    // the sky gradient behind everything
Engine::TextureId RoundedBar(Engine::Runtime& runtime);  // a white pill, drawn nine-sliced
Engine::TextureId BoardPanel(Engine::Runtime& runtime);  // the play area's rounded tray
Engine::TextureId SoftShadow(Engine::Runtime& runtime);  // a blurred dark disc

// The nine-slice border of RoundedBar, in texture pixels.
inline constexpr float kRoundedBarBorder = 31.f;

}  // namespace Scenes::Pictures
