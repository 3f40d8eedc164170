/*
 * Records every drawing call of a frame while forwarding it to the wrapped renderer, then decides
 * at the end whether the picture changed. BeginFrame empties the current record, the drawing calls
 * add to it in order, and EndFrame compares it with the reference, the last frame that counted as
 * changed. Call kinds, texture ids, counts and text go into a running hash that must match
 * exactly; positions, colours and angles go into lists compared with a tolerance.
 */
#include "platform/host/frame_fingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

// FNV-1a's prime, applied to whole words: cheap, and a collision only costs one frame drawn
// at the slower rate.
constexpr uint64_t kPrime = 0x100000001b3ull;
constexpr uint64_t kBasis = 0xcbf29ce484222325ull;

constexpr float kPixelTolerance = 1.f;
constexpr float kShadeTolerance = 1.5f / 255.f;  // under one step of an 8-bit colour, rounded
constexpr float kDegreeTolerance = 0.5f;

// Hashed ahead of a call's arguments, so that a clip and a fill of the same rectangle do not read
// as the same call.
enum class Call : uint64_t { Begin = 1, Clip, NoClip, Fill, Texture, Geometry, Text };

bool Near(const std::vector<float>& a, const std::vector<float>& b, float tolerance) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) return false;  // NaN counts as a change
    return true;
}

}  // namespace

void FrameFingerprint::Picture::Clear() {
    exact = kBasis;
    pixels.clear();
    shades.clear();
    degrees.clear();
}

bool FrameFingerprint::Picture::SameAs(const Picture& other) const {
    // The hash is compared first, so the lists are walked only when the exact parts agree.
    return exact == other.exact && Near(pixels, other.pixels, kPixelTolerance) &&
           Near(shades, other.shades, kShadeTolerance) &&
           Near(degrees, other.degrees, kDegreeTolerance);
}

void FrameFingerprint::Exact(uint64_t value) {
    // Multiplying after each xor makes order matter: the same values in another order normally
    // give another hash.
    current_.exact = (current_.exact ^ value) * kPrime;
}

TextureId FrameFingerprint::CreateTexture(const Bitmap& bitmap) {
    // Stays set until the next EndFrame, even when the texture is made between frames.
    texturesChanged_ = true;
    return target_.CreateTexture(bitmap);
}

void FrameFingerprint::DestroyTexture(TextureId texture) {
    texturesChanged_ = true;
    target_.DestroyTexture(texture);
}

void FrameFingerprint::BeginFrame(Color clear) {
    current_.Clear();
    Exact(uint64_t(Call::Begin));
    Exact(uint64_t(width()) << 32 | uint64_t(height()));
    Shade(clear);
    target_.BeginFrame(clear);
}

void FrameFingerprint::SetClip(std::optional<Rect> clip) {
    Exact(uint64_t(clip ? Call::Clip : Call::NoClip));
    if (clip) Place(*clip);
    target_.SetClip(clip);
}

void FrameFingerprint::FillRect(Rect rect, Color color) {
    Exact(uint64_t(Call::Fill));
    Place(rect);
    Shade(color);
    target_.FillRect(rect, color);
}

void FrameFingerprint::DrawTexture(TextureId texture, Rect dst, Color tint, float angleDegrees,
                                   Rect uv) {
    Exact(uint64_t(Call::Texture));
    Exact(uint64_t(texture));
    Place(dst);
    Shade(tint);
    // Texture coordinates run from 0 to 1, so they need the fine tolerance of the shades; that of
    // the pixels would hide any shift.
    current_.shades.insert(current_.shades.end(), {uv.x, uv.y, uv.width, uv.height});
    current_.degrees.push_back(angleDegrees);
    target_.DrawTexture(texture, dst, tint, angleDegrees, uv);
}

void FrameFingerprint::DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
    Exact(uint64_t(Call::Geometry));
    Exact(uint64_t(texture));
    Exact(uint64_t(vertices.size()) << 32 | uint64_t(indices.size()));
    for (const Vertex& v : vertices) {
        Place(v.position);
        Shade(v.color);
        current_.shades.insert(current_.shades.end(), {v.uv.x, v.uv.y});
    }
    for (int i : indices) Exact(uint64_t(uint32_t(i)));
    target_.DrawGeometry(texture, vertices, indices);
}

void FrameFingerprint::DrawText(std::string_view utf8, const FontStyle& style,
                                Vector2 baselineStart, Color color) {
    Exact(uint64_t(Call::Text));
    for (size_t i = 0; i < utf8.size(); i += 8) {
        uint64_t word = 0;
        // The last word is padded with zeros, so the length hashed after the loop is what tells a
        // short text from the same text with zero bytes added.
        std::memcpy(&word, utf8.data() + i, std::min<size_t>(8, utf8.size() - i));
        Exact(word);
    }
    Exact(uint64_t(utf8.size()));
    // The size is rounded to quarters: 14.1 gives 56 like 14.0, while 14.2 gives 57. The shift
    // leaves the two low bits for bold and italic.
    Exact(uint64_t(std::lround(style.size * 4.f)) << 2 | uint64_t(style.bold) << 1 |
          uint64_t(style.italic));
    Place(baselineStart);
    Shade(color);
    target_.DrawText(utf8, style, baselineStart, color);
}

void FrameFingerprint::EndFrame() {
    // Either flag forces a change without comparing. After the swap current_ holds the old
    // reference, which the next BeginFrame empties.
    changed_ = !haveReference_ || texturesChanged_ || !current_.SameAs(reference_);
    // Small differences are measured from the last changed frame, so a slow creep adds up
    // until it shows instead of hiding a pixel at a time.
    if (changed_) std::swap(current_, reference_);
    haveReference_ = true;
    texturesChanged_ = false;
    target_.EndFrame();
}

}  // namespace Engine
