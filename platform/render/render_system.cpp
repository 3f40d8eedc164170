/*
 * Composes each frame and finishes it, either for display or for a saved picture. Render and
 * SaveScreenshotNow share DrawFrame, which clears with the camera's background, draws the sorted
 * world renderers and then the overlays; the caller ends the frame, after asking the renderer to
 * retain it if it is to be saved. World renderers stay in an unsorted list that Register and
 * Unregister edit, and each frame sorts a fresh draw list from it. Overlays are kept sorted, so
 * changes made while they draw wait until the pass is over.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/render/world_renderer.h"

namespace Engine {

RenderSystem::~RenderSystem() {
    // Renderers can outlive the system, so their back pointers must not be left dangling.
    for (WorldRenderer* s : sprites_) s->system_ = nullptr;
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
    // upper_bound lands after equal orders: adding 10 to 0, 10, 10, 20 inserts at index 3, which
    // keeps insertion order.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), layer.order,
                               [](int o, const Overlay& l) { return o < l.order; });
    overlays_.insert(at, std::move(layer));
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    // A layer added during the current pass is still queued here, not yet in overlays_.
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

void RenderSystem::Register(WorldRenderer& item) {
    if (item.system_) return;
    item.system_ = this;
    item.slot_ = sprites_.size();
    // The serial survives Unregister, so a renderer that is disabled and enabled again keeps its
    // place among ties.
    if (item.serial_ == 0) item.serial_ = nextSerial_++;
    sprites_.push_back(&item);
}

void RenderSystem::Unregister(WorldRenderer& item) {
    if (item.system_ != this) return;
    // Swap with the last: order is restored by sorting at draw time.
    WorldRenderer* last = sprites_.back();
    // With A, B, C in slots 0 to 2, removing A puts C in slot 0. The moved renderer's slot_ must
    // follow, or its own removal would hit the wrong entry.
    sprites_[item.slot_] = last;
    last->slot_ = item.slot_;
    sprites_.pop_back();
    item.system_ = nullptr;
}

void RenderSystem::Render(Runtime& runtime) {
    if (!renderer_) return;
    DrawFrame(runtime);
    // Read after DrawFrame, so a request made while drawing is served by this same frame.
    const bool screenshot = screenshotPending();
    if (screenshot) renderer_->RetainNextFrame();
    const auto presenting = std::chrono::steady_clock::now();
    renderer_->EndFrame();
    presentSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - presenting).count();
    // The exchange empties the path, so a request is tried once even if saving fails.
    if (screenshot) Save(std::exchange(pendingScreenshot_, {}));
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
        for (WorldRenderer* s : runtime.FindObjectsOfType<WorldRenderer>())
            if (s->isActiveAndEnabled()) Register(*s);
    }
    const Camera* camera = Camera::main(runtime);
    renderer_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) DrawWorld(*camera);
    DrawOverlays();
}

void RenderSystem::DrawWorld(const Camera& camera) {
    drawList_.clear();
    for (WorldRenderer* s : sprites_)
        if (s->isActiveAndEnabled())
            drawList_.push_back({s->sortingOrder, s->gameObject().creationOrder(), s->serial_, s});
    // std::sort is not stable and Unregister shuffles the list, so serial decides between
    // renderers with equal creation order.
    std::sort(drawList_.begin(), drawList_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.creation != b.creation) return a.creation < b.creation;
        return a.serial < b.serial;
    });

    const Vector2 viewport{float(renderer_->width()), float(renderer_->height())};
    const WorldView view{camera, viewport, camera.PixelsPerUnit(viewport)};
    for (const DrawItem& item : drawList_) item.item->DrawWorld(*renderer_, view);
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
    // Runs after the flag is cleared and emptied layers are erased; the new layers first draw in
    // the next frame.
    for (Overlay& layer : addedWhileDrawing_) AddOverlayNow(std::move(layer));
    addedWhileDrawing_.clear();
}

}  // namespace Engine
