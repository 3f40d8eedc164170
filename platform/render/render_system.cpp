#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Engine {

RenderSystem::~RenderSystem() {
    for (SpriteRenderer* s : sprites_) s->system_ = nullptr;
}

void RenderSystem::SetRenderer(Renderer& renderer) {
    owned_.reset();
    renderer_ = &renderer;
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    owned_ = std::move(renderer);
    renderer_ = owned_.get();
}

RenderSystem::OverlayId RenderSystem::AddOverlay(int order, std::function<void(Renderer&)> draw) {
    OverlayId id = nextOverlay_++;
    if (drawingOverlays_) {  // the running layer must not move; join after this frame's pass
        addedWhileDrawing_.push_back(Overlay{order, id, std::move(draw)});
        return id;
    }
    AddOverlayNow(Overlay{order, id, std::move(draw)});
    return id;
}

void RenderSystem::AddOverlayNow(Overlay layer) {
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), layer.order,
                               [](int o, const Overlay& l) { return o < l.order; });
    overlays_.insert(at, std::move(layer));
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    std::erase_if(addedWhileDrawing_, [id](const Overlay& o) { return o.id == id; });
    auto it = std::find_if(overlays_.begin(), overlays_.end(),
                           [id](const Overlay& o) { return o.id == id; });
    if (it == overlays_.end()) return;
    if (drawingOverlays_) {  // a layer may remove itself while drawing
        it->draw = nullptr;
        overlaysRemoved_ = true;
    } else {
        overlays_.erase(it);
    }
}

void RenderSystem::Register(SpriteRenderer& sprite) {
    if (sprite.system_) return;
    sprite.system_ = this;
    sprite.slot_ = sprites_.size();
    if (sprite.serial_ == 0) sprite.serial_ = nextSerial_++;
    sprites_.push_back(&sprite);
}

void RenderSystem::Unregister(SpriteRenderer& sprite) {
    if (sprite.system_ != this) return;
    // Swap with the last: order is restored by sorting at draw time.
    SpriteRenderer* last = sprites_.back();
    sprites_[sprite.slot_] = last;
    last->slot_ = sprite.slot_;
    sprites_.pop_back();
    sprite.system_ = nullptr;
}

void RenderSystem::Render(Runtime& runtime) {
    if (!renderer_) return;
    DrawFrame(runtime);
    if (!screenshotPending()) {
        renderer_->EndFrame();
        return;
    }
    renderer_->RetainNextFrame();
    renderer_->EndFrame();
    Save(std::exchange(pendingScreenshot_, {}));
}

bool RenderSystem::SaveScreenshotNow(const std::string& path) {
    if (!renderer_ || !Runtime::HasCurrent()) {
        Log::Error("No picture to save as " + path + ": nothing draws");
        return false;
    }
    DrawFrame(Runtime::Current());
    renderer_->RetainNextFrame();
    renderer_->EndFrame();
    return Save(path);
}

bool RenderSystem::Save(const std::string& path) {
    bool saved = renderer_->SavePng(path);
    if (saved) Log::Info("Screenshot saved: " + path);
    return saved;
}

void RenderSystem::DrawFrame(const Runtime& runtime) {
    if (!scanned_) {
        scanned_ = true;
        for (SpriteRenderer* s : runtime.FindObjectsOfType<SpriteRenderer>())
            if (s->isActiveAndEnabled()) Register(*s);
    }
    const Camera* camera = Camera::main(runtime);
    renderer_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) DrawSprites(*camera);
    DrawOverlays();
}

void RenderSystem::DrawSprites(const Camera& camera) {
    drawList_.clear();
    for (SpriteRenderer* s : sprites_)
        if (s->isActiveAndEnabled())
            drawList_.push_back({s->sortingOrder, s->gameObject().creationOrder(), s->serial_, s});
    std::sort(drawList_.begin(), drawList_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.creation != b.creation) return a.creation < b.creation;
        return a.serial < b.serial;
    });

    const Vector2 viewport{float(renderer_->width()), float(renderer_->height())};
    const float ppu = camera.PixelsPerUnit(viewport);
    for (const DrawItem& item : drawList_) {
        const SpriteRenderer& s = *item.sprite;
        const Transform& t = s.transform();
        const Vector3 scale = t.GetLossyScale();
        const float w = s.size.x * std::fabs(scale.x) * ppu;
        const float h = s.size.y * std::fabs(scale.y) * ppu;
        if (w <= 0.f || h <= 0.f) continue;
        const Vector3 centre = camera.WorldToScreenPoint(t.GetPosition(), viewport);
        const float reach = 0.5f * std::hypot(w, h);  // covers any rotation
        if (centre.x + reach < 0.f || centre.x - reach > viewport.x || centre.y + reach < 0.f ||
            centre.y - reach > viewport.y)
            continue;

        Rect uv = s.uvRect.value_or(Rect{0.f, 0.f, 1.f, 1.f});
        if (s.flipX != (scale.x < 0.f)) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        if (scale.y < 0.f) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        renderer_->DrawTexture(s.texture, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, s.color,
                               t.GetAngleZ(), uv);
    }
}

void RenderSystem::DrawOverlays() {
    drawingOverlays_ = true;
    for (Overlay& layer : overlays_)
        if (layer.draw) layer.draw(*renderer_);
    drawingOverlays_ = false;
    if (overlaysRemoved_) {
        std::erase_if(overlays_, [](const Overlay& o) { return !o.draw; });
        overlaysRemoved_ = false;
    }
    for (Overlay& layer : addedWhileDrawing_) AddOverlayNow(std::move(layer));
    addedWhileDrawing_.clear();
}

}  // namespace Engine
