/*
 * Implements the renderer on SDL2, drawing either into a window or into an offscreen surface. The
 * two factories at the end build the SDL renderer and hand it to one class, which tells the modes
 * apart by whether it has a window. Callers use bottom-up coordinates, so each draw flips y with
 * the height that BeginFrame records; BeginFrame must therefore come before the frame's draws.
 * Textures live in a map under numeric ids, and tints are set on the texture just before it is
 * drawn. EndFrame presents or flushes, and SavePng works from what ReadPixels returns.
 */
#include "platform/render/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/detail/sdl_handles.h"
#include "platform/render/detail/sdl_text.h"

namespace Engine {
namespace {

using namespace Sdl;

// Bitmaps are R, G, B, A bytes in memory: SDL calls that ABGR8888 on little-endian machines and
// RGBA32 everywhere.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

// Exactly one of window_ and target_ is set: a window's frame is gone once shown and has to be
// copied first, while an offscreen frame stays in target_ and can be read at any time.
class SdlRendererImpl final : public SdlRenderer {
public:
    // Members are initialised in declaration order, so renderer_ is already set when text_ takes
    // its pointer.
    SdlRendererImpl(SDL_Window* window, SurfacePtr target, RendererPtr renderer)
        : window_(window),
          target_(std::move(target)),
          renderer_(std::move(renderer)),
          text_(renderer_.get()) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
        accelerated_ = info.flags & SDL_RENDERER_ACCELERATED;
        textureFormat_ = ChooseTextureFormat(info);
        // Applies to plain fills; textures carry a blend mode of their own, set in CreateTexture.
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        RefreshSize();
    }

    ~SdlRendererImpl() override {
        // Textures belong to the renderer and must go first.
        textures_.clear();
    }

    // --- SdlRenderer
    void SetFontFile(const std::string& path) override { text_.SetFontFile(path); }
    bool vsync() const override { return vsync_; }
    bool accelerated() const override { return accelerated_; }

    // --- Renderer
    int width() const override { return OutputSize().x; }
    int height() const override { return OutputSize().y; }

    TextureId CreateTexture(const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override { textures_.erase(texture); }
    Vector2 TextureSize(TextureId texture) const override {
        auto it = textures_.find(texture);
        return it == textures_.end() ? Vector2{}
                                     : Vector2{float(it->second.w), float(it->second.h)};
    }

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> clip) override;
    void FillRect(Rect rect, Color color) override;
    void DrawTexture(TextureId texture, Rect dst, Color tint, float angleDegrees, Rect uv) override;
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;

    float LineHeight(const FontStyle& style) override { return text_.LineHeight(style); }
    float Ascent(const FontStyle& style) override { return text_.Ascent(style); }
    float MeasureText(std::string_view utf8, const FontStyle& style) override {
        return text_.Measure(utf8, style);
    }
    void DrawText(std::string_view utf8, const FontStyle& style, Vector2 baselineStart,
                  Color color) override;

    void EndFrame() override;
    Bitmap ReadPixels() override;
    bool SavePng(const std::string& path) override;
    void RetainNextFrame() override { retainNext_ = true; }

private:
    struct Texture {
        TexturePtr texture;
        int w = 0, h = 0;
    };

    Uint32 ChooseTextureFormat(const SDL_RendererInfo& info) const;
    // Asks SDL on each call, so width() and height() follow a resized window at once, while
    // height_ keeps the value from the start of the frame.
    Vector2Int OutputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        return {w, h};
    }
    // Flip relies on this height: at 600, a rectangle with y 100 and height 50 gets its SDL top
    // edge at 600 - 100 - 50 = 450.
    void RefreshSize() { height_ = float(OutputSize().y); }
    // Screen rectangles are bottom-up; SDL's are top-down.
    SDL_FRect Flip(Rect r) const { return {r.x, height_ - r.y - r.height, r.width, r.height}; }
    SDL_Texture* Find(TextureId id) const {
        auto it = textures_.find(id);
        return it == textures_.end() ? nullptr : it->second.texture.get();
    }
    void DrawRotatedQuad(Rect dst, Color color, float angleDegrees);
    Bitmap ReadTarget();

    SDL_Window* window_;  // null offscreen
    SurfacePtr target_;   // the offscreen picture; outlives the renderer drawing into it
    // Must stay between target_ and text_: members are destroyed in reverse, so text_ goes before
    // the renderer it points to, and the renderer before the surface it draws into.
    RendererPtr renderer_;
    TextCache text_;
    std::unordered_map<TextureId, Texture> textures_;
    // Starts at 1 because 0 is kNoTexture.
    TextureId nextTexture_ = 1;
    Uint32 textureFormat_ = kBitmapFormat;
    float height_ = 0.f;  // of the frame being drawn
    bool vsync_ = false;
    bool accelerated_ = false;
    bool retainNext_ = false;
    // The last window frame copied by EndFrame; empty until one has been retained, and kept until
    // the next copy replaces it.
    Bitmap retained_;
    std::vector<SDL_Vertex> vertices_;  // reused by DrawGeometry
    std::vector<Uint32> converted_;     // reused when textures need another pixel format
};

// Tries the preferred format, then the first listed format with alpha and four bytes per pixel,
// then ARGB8888. All results take four bytes per pixel, which CreateTexture depends on.
Uint32 SdlRendererImpl::ChooseTextureFormat(const SDL_RendererInfo& info) const {
    // The software renderer blends fastest in its own surface format; GPUs take RGBA bytes.
    Uint32 preferred = target_ ? target_->format->format : kBitmapFormat;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == preferred) return preferred;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
            SDL_BYTESPERPIXEL(info.texture_formats[i]) == 4)
            return info.texture_formats[i];
    return SDL_PIXELFORMAT_ARGB8888;
}

// Uploads a copy of the bitmap, so the caller may drop it afterwards. Failures are logged and give
// kNoTexture, which later draws treat as plain colour.
TextureId SdlRendererImpl::CreateTexture(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < size_t(bitmap.width) * bitmap.height) {
        Log::Error("A texture needs a non-empty bitmap");
        return kNoTexture;
    }
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), textureFormat_, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height));
    if (!texture) {
        Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
        return kNoTexture;
    }
    // One pitch serves both the source and the converted pixels, since each possible texture
    // format also has four bytes per pixel.
    const int pitch = bitmap.width * 4;
    const void* pixels = bitmap.pixels.data();
    if (textureFormat_ != kBitmapFormat) {
        converted_.resize(bitmap.pixels.size());
        SDL_ConvertPixels(bitmap.width, bitmap.height, kBitmapFormat, pixels, pitch, textureFormat_,
                          converted_.data(), pitch);
        pixels = converted_.data();
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
    // A new SDL texture does not blend by default in every format, so straight-alpha blending is
    // set explicitly.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    TextureId id = nextTexture_++;
    textures_.emplace(id, Texture{std::move(texture), bitmap.width, bitmap.height});
    return id;
}

void SdlRendererImpl::BeginFrame(Color clear) {
    RefreshSize();
    // SDL keeps the clip between frames; one left over from the last frame would cut off this
    // frame's draws.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
}

void SdlRendererImpl::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    SDL_FRect f = Flip(*clip);
    // Rounds the edges, not the size, so clips that share an edge meet on the same pixel. With x
    // 10.4 and width 20.4 the edges are 10 and 31, giving width 21, where rounding the width alone
    // would give 20. Negative sizes become zero.
    int left = int(std::lround(f.x)), top = int(std::lround(f.y));
    int right = int(std::lround(f.x + f.w)), bottom = int(std::lround(f.y + f.h));
    SDL_Rect r{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_.get(), &r);
}

void SdlRendererImpl::FillRect(Rect rect, Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_FRect r = Flip(rect);
    SDL_RenderFillRectF(renderer_.get(), &r);
}

// SDL's rectangle fill cannot rotate, so a turned plain rectangle becomes two triangles. The
// corners are turned about the centre in bottom-up space, where positive angles run
// counter-clockwise: at 90 degrees the corner offset (2, 1) becomes (-1, 2). DrawGeometry does the
// y flip afterwards, so it must not be done here.
void SdlRendererImpl::DrawRotatedQuad(Rect dst, Color color, float angleDegrees) {
    const Vector2 c = dst.Center();
    const float rad = angleDegrees * Mathf::PI / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vector2 half{dst.width * 0.5f, dst.height * 0.5f};
    const Vector2 corners[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 p = corners[i];
        quad[i] = {c + Vector2{p.x * cs - p.y * sn, p.x * sn + p.y * cs}, color, {}};
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(kNoTexture, quad, kIndices);
}

// kNoTexture draws a plain rectangle, but an id that is not in the map draws nothing. DrawGeometry
// differs: there an unknown id falls back to untextured triangles.
void SdlRendererImpl::DrawTexture(TextureId id, Rect dst, Color tint, float angleDegrees, Rect uv) {
    if (id == kNoTexture) {
        if (angleDegrees == 0.f)
            FillRect(dst, tint);
        else
            DrawRotatedQuad(dst, tint, angleDegrees);
        return;
    }
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_Texture* texture = it->second.texture.get();
    SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;
    // The modulation stays on the texture after the draw, so each path that draws a texture has to
    // set its own.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);

    int flip = SDL_FLIP_NONE;
    // SDL needs a positive source size, so a mirrored range is turned round and the mirroring
    // moves into the flip flag. For example x 1 with width -1 becomes x 0 with width 1, flipped
    // horizontally.
    if (uv.width < 0.f) {
        uv.x += uv.width;
        uv.width = -uv.width;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (uv.height < 0.f) {
        uv.y += uv.height;
        uv.height = -uv.height;
        flip |= SDL_FLIP_VERTICAL;
    }
    // Tested after the signs are normalised, so a fully mirrored picture counts as whole too. SDL
    // then gets a null source and uses the entire texture.
    const bool whole = uv == Rect{0.f, 0.f, 1.f, 1.f};
    const float tw = float(it->second.w), th = float(it->second.h);
    // Converts uv to whole texels: on a texture 64 wide, x 0.25 and width 0.5 give 16 and 32. No y
    // flip is needed, as v and SDL's source rows both start at the top.
    SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround(uv.y * th)),
                 int(std::lround(uv.width * tw)), int(std::lround(uv.height * th))};
    SDL_FRect d = Flip(dst);
    if (angleDegrees == 0.f && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_.get(), texture, whole ? nullptr : &src, &d);
    else  // SDL turns clockwise on a y-down screen; ours turns counter-clockwise.
        SDL_RenderCopyExF(renderer_.get(), texture, whole ? nullptr : &src, &d, -angleDegrees,
                          nullptr, SDL_RendererFlip(flip));
}

void SdlRendererImpl::DrawGeometry(TextureId id, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    // The vertices are converted into a reused buffer, so steady drawing does not allocate each
    // time. Indices pass through unchanged and refer to positions in the given vertex span.
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* texture = id == kNoTexture ? nullptr : Find(id);
    if (texture) {  // per-vertex colours tint here, not the texture's own modulation
        // Without this reset, the tint left by an earlier DrawTexture would multiply into the
        // vertex colours.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    vertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Only the position is flipped; uv already has v = 0 at the top row, as SDL expects.
        vertices_[i] = {{v.position.x, height_ - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), int(vertices_.size()),
                       indices.data(), int(indices.size()));
}

void SdlRendererImpl::DrawText(std::string_view utf8, const FontStyle& style, Vector2 baselineStart,
                               Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // The cached run is tinted through modulation here, so the colour is not part of the lookup.
    auto run = text_.Get(utf8, style);
    if (!run) return;
    SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run->texture, c.a);
    // Whole pixels keep glyphs sharp.
    const float left = std::round(baselineStart.x);
    // The texture's top lies ascent pixels above the baseline: with frame height 600, baseline y
    // 100 and ascent 18, it is 500 - 18 = 482. The baseline is rounded before the ascent is
    // subtracted.
    const float top = std::round(height_ - baselineStart.y) - float(run->ascent);
    SDL_FRect d{left, top, float(run->width), float(run->height)};
    SDL_RenderCopyF(renderer_.get(), run->texture, nullptr, &d);
}

void SdlRendererImpl::EndFrame() {
    if (!window_) {
        // SDL may batch draw commands; flushing makes sure they have reached the surface. The
        // retain flag plays no part offscreen.
        SDL_RenderFlush(renderer_.get());
        return;
    }
    // What is shown is gone from the back buffer, so copy it out first when asked.
    if (retainNext_) {
        retained_ = ReadTarget();
        retainNext_ = false;
    }
    SDL_RenderPresent(renderer_.get());
}

// Reads the current render target into top-down RGBA rows. A failure returns an empty Bitmap,
// which SavePng recognises by its missing pixels.
Bitmap SdlRendererImpl::ReadTarget() {
    Vector2Int size = OutputSize();
    Bitmap out(size.x, size.y);
    if (size.x <= 0 || size.y <= 0 ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, kBitmapFormat, out.pixels.data(),
                             size.x * 4) != 0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        return {};
    }
    return out;
}

// For a window this is the last retained copy, which can be older than the frame on screen.
// RetainNextFrame has to be called before the EndFrame of the frame that is wanted.
Bitmap SdlRendererImpl::ReadPixels() {
    if (!window_) return ReadTarget();
    return retained_;
}

bool SdlRendererImpl::SavePng(const std::string& path) {
    Bitmap frame = ReadPixels();
    if (frame.pixels.empty()) {
        Log::Error("No frame to save as " + path + " (a window keeps one only when asked)");
        return false;
    }
    // The surface borrows the pixels of frame and does not copy them, so frame must outlive it;
    // being declared first, it is destroyed last.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        frame.pixels.data(), frame.width, frame.height, 32, frame.width * 4, kBitmapFormat));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("Could not write the picture " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// The error string is optional, but the message is logged either way.
void Report(std::string* error, std::string message) {
    if (error) *error = message;
    Log::Error(message);
}

}  // namespace

// Tries an accelerated renderer with vsync first and falls back to software without it. Returns
// null and reports the reason if neither can be made. The window is only referenced, so it must
// outlive the result.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(NativeWindow window, std::string* error) {
    auto* sdlWindow = static_cast<SDL_Window*>(window.sdlWindow);
    if (!sdlWindow) {
        Report(error, "No window to draw into");
        return nullptr;
    }
    RendererPtr renderer(
        SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        renderer.reset(SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Report(error, std::string("Could not create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Asks what SDL actually provided, since the flags passed at creation are a request.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    Log::Info(std::string("Drawing with the ") + info.name + " renderer" +
              (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vsync on" : ""));
    // The null surface makes ChooseTextureFormat prefer RGBA bytes.
    return std::make_unique<SdlRendererImpl>(sdlWindow, nullptr, std::move(renderer));
}

// Creates a software renderer over a 32-bit surface of the given size, so no window is needed.
// Null is returned, with the reason reported, for a size that is not positive or when SDL fails.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::string* error) {
    if (width <= 0 || height <= 0) {
        Report(error, "An offscreen picture needs a positive size");
        return nullptr;
    }
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Report(error, std::string("Could not allocate the offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer keeps a pointer to this surface. Moving target into the result hands over
    // ownership and leaves the surface where it is.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        Report(error, std::string("Could not create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The null window is what makes EndFrame flush instead of present, and ReadPixels read the
    // surface directly.
    return std::make_unique<SdlRendererImpl>(nullptr, std::move(target), std::move(renderer));
}

}  // namespace Engine
