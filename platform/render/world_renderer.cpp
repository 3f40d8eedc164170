/*
 * Keeps a renderer listed with the RenderSystem while it is enabled; a set system_ means it is
 * listed, which prevents registering twice.
 */
#include "platform/render/world_renderer.h"

#include "platform/engine/runtime.h"
#include "platform/render/render_system.h"

namespace Engine {

WorldRenderer::~WorldRenderer() {
    if (system_) system_->Unregister(*this);
}

void WorldRenderer::OnEnable() {
    if (system_) return;
    if (auto* system = gameObject().runtime().GetSystem<RenderSystem>()) system->Register(*this);
}

void WorldRenderer::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace Engine
