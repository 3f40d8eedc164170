#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

namespace Engine {

// Passes every drawing call on to the window's renderer and keeps what it drew, so the host can
// tell a frame that shows what the last changed one showed without looking at a single pixel.
// A frame counts as changed when it draws other things, other texts or colours, or moves
// anything by more than a pixel from where that frame had it: a settled jelly trembling by a
// tenth of a pixel draws the same picture, while one that creeps along still shows.
class FrameFingerprint : public Renderer {
public:
    explicit FrameFingerprint(Renderer& target) : target_(target) {}

    // True when the last finished frame differed from the last frame that counted as changed
    // (the first frame always counts).
    bool lastFrameChanged() const { return changed_; }
    // Makes the next finished frame count as changed (the window was uncovered or resized).
    void Invalidate() { haveReference_ = false; }

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    TextureId CreateTexture(const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;
    Vector2 TextureSize(TextureId texture) const override { return target_.TextureSize(texture); }

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> clip) override;
    void FillRect(Rect rect, Color color) override;
    void DrawTexture(TextureId texture, Rect dst, Color tint, float angleDegrees, Rect uv) override;
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;

    float LineHeight(const FontStyle& style) override { return target_.LineHeight(style); }
    float Ascent(const FontStyle& style) override { return target_.Ascent(style); }
    float MeasureText(std::string_view utf8, const FontStyle& style) override {
        return target_.MeasureText(utf8, style);
    }
    void DrawText(std::string_view utf8, const FontStyle& style, Vector2 baselineStart,
                  Color color) override;

    void EndFrame() override;
    Bitmap ReadPixels() override { return target_.ReadPixels(); }
    bool SavePng(const std::string& path) override { return target_.SavePng(path); }
    void RetainNextFrame() override { target_.RetainNextFrame(); }

private:
    // What one frame drew: the exact parts folded into a hash, the measured ones kept as they
    // are, to be compared with a tolerance.
    struct Picture {
        uint64_t exact = 0;
        std::vector<float> pixels;   // positions and sizes; a pixel apart is the same
        std::vector<float> shades;   // colours and texture coordinates, 0 to 1
        std::vector<float> degrees;  // rotations
        void Clear();
        bool SameAs(const Picture& other) const;
    };

    void Exact(uint64_t value);
    void Place(Vector2 v) { current_.pixels.insert(current_.pixels.end(), {v.x, v.y}); }
    void Place(Rect r) {
        current_.pixels.insert(current_.pixels.end(), {r.x, r.y, r.width, r.height});
    }
    void Shade(Color c) { current_.shades.insert(current_.shades.end(), {c.r, c.g, c.b, c.a}); }

    Renderer& target_;
    Picture current_, reference_;
    bool haveReference_ = false;
    bool changed_ = true;
    bool texturesChanged_ = false;  // an id may now stand for another picture
};

}  // namespace Engine
