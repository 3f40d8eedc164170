#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

// The drawing interface every backend implements. Coordinates are screen pixels with the origin at
// the bottom left and y pointing up (the same space as Engine::Screen and the pointer input).
namespace Engine {

using TextureId = uint32_t;  // 0 is "no texture": draws use plain white
inline constexpr TextureId kNoTexture = 0;

// A CPU-side picture, straight (not premultiplied) alpha, rows from the top, 0xAABBGGRR per pixel
// (bytes in memory: R, G, B, A).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

struct Vertex {
    Vector2 position;  // screen pixels
    Color color;
    Vector2 uv;  // 0..1 across the texture, v = 0 at the top row
};

struct FontStyle {
    float size = 24.f;  // pixel height
    bool bold = false;
    bool italic = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual Vector2 TextureSize(TextureId texture) const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Restricts drawing to the rectangle (UI masks); nullopt draws everywhere.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    virtual void FillRect(Rect rect, Color color) = 0;
    // Draws the texture's uv sub-rectangle into dst, rotated by angleDegrees (counter-clockwise)
    // about dst's centre, tinted by color. A negative uv width or height mirrors the picture.
    virtual void DrawTexture(TextureId texture, Rect dst, Color tint, float angleDegrees = 0.f,
                             Rect uv = {0.f, 0.f, 1.f, 1.f}) = 0;
    // Triangles (three indices each) with per-vertex colours, textured or plain.
    virtual void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;

    // Text: one run of one style. The pen position is the left end of the run's baseline.
    virtual float LineHeight(const FontStyle& style) = 0;
    virtual float Ascent(const FontStyle& style) = 0;
    virtual float MeasureText(std::string_view utf8, const FontStyle& style) = 0;
    virtual void DrawText(std::string_view utf8, const FontStyle& style, Vector2 baselineStart,
                          Color color) = 0;

    // Ends the frame: shows it in a window, keeps it for ReadPixels/SavePng otherwise.
    virtual void EndFrame() = 0;
    // The last finished frame.
    virtual Bitmap ReadPixels() = 0;
    virtual bool SavePng(const std::string& path) = 0;
    // Asks to keep the next finished frame for ReadPixels/SavePng. A window loses its picture
    // once shown, so it copies the frame out only when asked; offscreen targets always keep it.
    virtual void RetainNextFrame() {}
};

}  // namespace Engine
