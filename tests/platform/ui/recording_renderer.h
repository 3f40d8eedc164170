/*
 * Stands in for a real renderer and stores what the UI asks it to draw. Geometry and text calls
 * are kept with their data, fills and textures just as a word in the call order. The clip set last
 * is copied into each geometry record, and created textures leave their size behind for later
 * queries. Clear empties the records between two drawings but leaves textures, clip and the
 * measuring count alone.
 */
#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace TestSupport {

// A renderer that keeps every draw call instead of drawing. Text metrics are simple and exact
// so layouts can be checked by hand: each code point is half the font size wide (0.6 in
// bold), lines are 1.25 sizes tall with an ascent of one size.
class RecordingRenderer : public Engine::Renderer {
public:
    struct Geometry {
        Engine::TextureId texture;
        std::vector<Engine::Vertex> vertices;
        std::vector<int> indices;
        std::optional<Engine::Rect> clip;  // the clip in force when it was drawn

        // Sum of the triangles' areas.
        float Area() const {
            float area = 0.f;
            // Steps through whole triples; one or two indices left over at the end are ignored.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                Engine::Vector2 a = vertices[indices[i]].position;
                Engine::Vector2 b = vertices[indices[i + 1]].position;
                Engine::Vector2 c = vertices[indices[i + 2]].position;
                // Half the cross product of two sides. The absolute value makes the winding
                // irrelevant: (0, 0), (10, 0), (10, 10) gives 50 either way round. Overlapping
                // triangles count twice.
                area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
            return area;
        }
        // Whether every vertex lies in the rectangle (with a little slack).
        bool Within(Engine::Rect r) const {
            // A geometry without vertices passes, so tests check the area as well.
            for (const auto& v : vertices)
                if (v.position.x < r.x - 1e-3f || v.position.x > r.x + r.width + 1e-3f ||
                    v.position.y < r.y - 1e-3f || v.position.y > r.y + r.height + 1e-3f)
                    return false;
            return true;
        }
    };
    struct TextCall {
        std::string text;
        Engine::FontStyle style;
        Engine::Vector2 baseline;
        Engine::Color color;
    };

    std::vector<Geometry> geometry;
    std::vector<TextCall> texts;
    std::vector<std::string> order;  // "geometry" / "text" per call, in drawing order
    std::map<Engine::TextureId, Engine::Vector2> textureSizes;
    // Survives Clear, so a test must compare it with an earlier reading.
    int measureCalls = 0;

    void Clear() {
        geometry.clear();
        texts.clear();
        order.clear();
    }

    int width() const override { return 1080; }
    int height() const override { return 1920; }

    Engine::TextureId CreateTexture(const Engine::Bitmap& bitmap) override {
        // Ids start at 1 and are not reused, even after a texture is destroyed.
        Engine::TextureId id = nextTexture_++;
        textureSizes[id] = {float(bitmap.width), float(bitmap.height)};
        return id;
    }
    void DestroyTexture(Engine::TextureId id) override { textureSizes.erase(id); }
    Engine::Vector2 TextureSize(Engine::TextureId id) const override {
        auto it = textureSizes.find(id);
        // An id that was not created or is already destroyed gets a default vector and adds no
        // entry to the map.
        return it == textureSizes.end() ? Engine::Vector2{} : it->second;
    }

    void BeginFrame(Engine::Color) override {}
    // Stays in force for all later geometry until set again; an empty optional lifts it.
    void SetClip(std::optional<Engine::Rect> clip) override { clip_ = clip; }
    void FillRect(Engine::Rect, Engine::Color) override { order.push_back("fill"); }
    void DrawTexture(Engine::TextureId, Engine::Rect, Engine::Color, float, Engine::Rect) override {
        order.push_back("texture");
    }
    void DrawGeometry(Engine::TextureId texture, std::span<const Engine::Vertex> vertices,
                      std::span<const int> indices) override {
        // Copies the spans, because the caller's buffers need not outlive the call.
        geometry.push_back(
            {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip_});
        order.push_back("geometry");
    }

    float LineHeight(const Engine::FontStyle& style) override { return style.size * 1.25f; }
    float Ascent(const Engine::FontStyle& style) override { return style.size; }
    float MeasureText(std::string_view utf8, const Engine::FontStyle& style) override {
        ++measureCalls;
        int codePoints = 0;
        // Counts the bytes that start a code point by skipping UTF-8 continuation bytes
        // (10xxxxxx). "h\xC3\xA9" is three bytes but two code points, so at size 20 it measures 2
        // * 20 * 0.5 = 20.
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++codePoints;
        return float(codePoints) * style.size * (style.bold ? 0.6f : 0.5f);
    }
    void DrawText(std::string_view utf8, const Engine::FontStyle& style,
                  Engine::Vector2 baselineStart, Engine::Color color) override {
        // The text is copied into a string of its own, since a view may point at memory that is
        // soon gone.
        texts.push_back({std::string(utf8), style, baselineStart, color});
        order.push_back("text");
    }

    void EndFrame() override {}
    // There are no pixels to read or save, so this gives an empty bitmap and SavePng reports
    // failure.
    Engine::Bitmap ReadPixels() override { return {}; }
    bool SavePng(const std::string&) override { return false; }

private:
    Engine::TextureId nextTexture_ = 1;
    std::optional<Engine::Rect> clip_;
};

}  // namespace TestSupport
