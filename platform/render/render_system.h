#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

namespace Engine {

class Camera;
class WorldRenderer;

// Draws the world each drawn frame: clears with the main camera's background, draws the active
// world renderers (sprites and texts) in (sortingOrder, creation order) order, then the overlay
// layers (the UI) by order, and ends the frame. Screenshots are taken here because only this system
// knows when a frame is complete.
class RenderSystem : public System {
public:
    using OverlayId = int;

    RenderSystem() = default;
    explicit RenderSystem(Renderer& renderer) { SetRenderer(renderer); }
    explicit RenderSystem(std::unique_ptr<Renderer> renderer) { SetRenderer(std::move(renderer)); }
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Referenced: the renderer must outlive this system (the host's does).
    void SetRenderer(Renderer& renderer);
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_; }

    // Layers drawn after the sprites, lowest order first; equal orders keep insertion order.
    OverlayId AddOverlay(int order, std::function<void(Renderer&)> draw);
    void RemoveOverlay(OverlayId id);

    // Saved at the end of the next drawn frame.
    void RequestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }
    bool screenshotPending() const { return !pendingScreenshot_.empty(); }
    // Draws a frame of the current runtime now and saves it.
    bool SaveScreenshotNow(const std::string& path);

    void Render(Runtime& runtime) override;
    // Real seconds spent so far handing finished frames to the display (with vsync, waiting for
    // it): the display's share of a frame, which a measure of the game's own frame step leaves out.
    double presentSeconds() const { return presentSeconds_; }

    // World renderers list themselves here while enabled.
    void Register(WorldRenderer& item);
    void Unregister(WorldRenderer& item);
    // How many world renderers (sprites and texts) are listed.
    size_t spriteCount() const { return sprites_.size(); }

private:
    struct Overlay {
        int order;
        OverlayId id;
        std::function<void(Renderer&)> draw;
    };
    struct DrawItem {
        int sortingOrder;
        uint64_t creation;
        uint64_t serial;
        WorldRenderer* item;
    };

    void DrawFrame(const Runtime& runtime);
    void DrawWorld(const Camera& camera);
    void DrawOverlays();
    void AddOverlayNow(Overlay layer);
    bool Save(const std::string& path);

    Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> owned_;
    std::vector<WorldRenderer*> sprites_;
    std::vector<DrawItem> drawList_;  // reused every frame
    uint64_t nextSerial_ = 1;
    bool scanned_ = false;  // renderers enabled before this system existed are picked up once
    std::vector<Overlay> overlays_;
    OverlayId nextOverlay_ = 1;
    bool drawingOverlays_ = false;
    bool overlaysRemoved_ = false;
    std::vector<Overlay> addedWhileDrawing_;
    std::string pendingScreenshot_;
    double presentSeconds_ = 0.0;
};

}  // namespace Engine
