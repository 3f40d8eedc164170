#include "platform/render/sprite_renderer.h"

#include "platform/engine/runtime.h"
#include "platform/render/render_system.h"

namespace Engine {

SpriteRenderer::~SpriteRenderer() {
    if (system_) system_->Unregister(*this);
}

void SpriteRenderer::OnEnable() {
    if (system_) return;
    if (auto* system = gameObject().runtime().GetSystem<RenderSystem>()) system->Register(*this);
}

void SpriteRenderer::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace Engine
