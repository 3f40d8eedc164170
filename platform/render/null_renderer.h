#pragma once

#include <unordered_map>

#include "platform/render/renderer.h"

namespace Engine {

// Draws nothing: for tests and benchmarks that run the game without pictures. It remembers
// texture sizes and measures text roughly, so layout code behaves as with a real backend.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }

    TextureId CreateTexture(const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override { sizes_.erase(texture); }
    Vector2 TextureSize(TextureId texture) const override;

    void BeginFrame(Color) override {}
    void SetClip(std::optional<Rect>) override {}
    void FillRect(Rect, Color) override {}
    void DrawTexture(TextureId, Rect, Color, float, Rect) override {}
    void DrawGeometry(TextureId, std::span<const Vertex>, std::span<const int>) override {}

    float LineHeight(const FontStyle& style) override;
    float Ascent(const FontStyle& style) override;
    float MeasureText(std::string_view utf8, const FontStyle& style) override;
    void DrawText(std::string_view, const FontStyle&, Vector2, Color) override {}

    void EndFrame() override { ++frames_; }
    Bitmap ReadPixels() override { return {}; }
    bool SavePng(const std::string&) override { return false; }

    long framesEnded() const { return frames_; }

private:
    int width_, height_;
    std::unordered_map<TextureId, Vector2> sizes_;
    TextureId next_ = 1;
    long frames_ = 0;
};

}  // namespace Engine
