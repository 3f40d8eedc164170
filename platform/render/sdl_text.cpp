/*
 * Turns UTF-8 text into font metrics and white glyph textures through SDL_ttf, keeping opened
 * fonts and rendered runs in two caches. A request goes from the style to a whole pixel size and
 * flags, then to the run cache, and on a miss to the font cache, which opens the file. Without a
 * usable font the metrics fall back to estimates, so layout still works, while Get returns nothing
 * to draw.
 */
#include "platform/render/detail/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/render/font_files.h"
#include "platform/render/text_estimate.h"

namespace Engine::Sdl {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init is reference counted, so several renderers may each hold one.
    ready_ = TTF_Init() == 0;
    if (!ready_)
        Log::Error(std::string("Text is off: the font library did not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts must be closed while the library is still running, so both caches are emptied before
    // TTF_Quit.
    runs_.Clear();
    fonts_.clear();
    if (ready_) TTF_Quit();
}

void TextCache::SetFontFile(std::string path) {
    if (path == overridePath_) return;
    overridePath_ = std::move(path);
    // Cache keys hold the text, size and flags but not the font file, so entries made with the old
    // file would still be found under the new one.
    runs_.Clear();
    fonts_.clear();
}

// Rounds to the nearest whole pixel but at least 1, so 17.4 becomes 17 and 0.3 becomes 1.
int TextCache::Pixels(const FontStyle& style) {
    return std::max(1, int(std::lround(style.size)));
}

// A string_view need not end in a zero byte, which SDL_ttf requires. The pointer is good only
// until the next call, which reuses scratch_.
const char* TextCache::Terminated(std::string_view text) {
    scratch_.assign(text);
    return scratch_.c_str();
}

TTF_Font* TextCache::Font(int pixels, int flags) {
    if (!ready_) return nullptr;
    // The two low bits hold the flags (1 bold, 2 italic) and the size sits above them: 16 pixels
    // with both gives 67.
    int key = pixels * 4 + flags;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();

    bool bold = flags & 1;
    std::string path = overridePath_.empty() ? FindDefaultFontFile(bold) : overridePath_;
    // A given font file has one face; bold is then synthesised, as is italic always.
    int style =
        (flags & 2 ? TTF_STYLE_ITALIC : 0) | (bold && !overridePath_.empty() ? TTF_STYLE_BOLD : 0);
    FontPtr font;
    if (path.empty()) {
        if (reported_.insert("default").second)
            Log::Error(std::string("Text is off: the DejaVu Sans font (") +
                       (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf") +
                       ") was not found; install fonts-dejavu-core or pass --font FILE");
    } else {
        // SDL_ttf sizes are points at 72 dpi, i.e. pixels.
        font.reset(TTF_OpenFont(path.c_str(), pixels));
        if (!font && reported_.insert(path).second)
            Log::Error("Text is off: the font " + path + " could not be opened: " + TTF_GetError());
        if (font) TTF_SetFontStyle(font.get(), style);
    }
    // A failed font is stored as null too, so the file is not tried again on each call until
    // SetFontFile empties the cache.
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

float TextCache::LineHeight(const FontStyle& style) {
    if (TTF_Font* f = Font(Pixels(style), Flags(style))) return float(TTF_FontLineSkip(f));
    return EstimateLineHeight(style.size);
}

float TextCache::Ascent(const FontStyle& style) {
    if (TTF_Font* f = Font(Pixels(style), Flags(style))) return float(TTF_FontAscent(f));
    return EstimateAscent(style.size);
}

float TextCache::Measure(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return 0.f;
    int pixels = Pixels(style), flags = Flags(style);
    if (CachedRun* run = runs_.Find(KeyView{utf8, pixels, flags})) return float(run->width);
    TTF_Font* f = Font(pixels, flags);
    int w = 0, h = 0;
    if (f && TTF_SizeUTF8(f, Terminated(utf8), &w, &h) == 0) return float(w);
    return EstimateTextWidth(utf8, style.size);
}

std::optional<TextCache::Run> TextCache::Get(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return std::nullopt;
    int pixels = Pixels(style), flags = Flags(style);
    CachedRun* run = runs_.Find(KeyView{utf8, pixels, flags});
    if (!run) {
        TTF_Font* f = Font(pixels, flags);
        if (!f) return std::nullopt;
        // The key has no colour, so the glyphs are rendered white and one cached run can be tinted
        // to any colour by multiplication.
        SurfacePtr surface(
            TTF_RenderUTF8_Blended(f, Terminated(utf8), SDL_Color{255, 255, 255, 255}));
        if (!surface) return std::nullopt;
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) return std::nullopt;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        CachedRun fresh{std::move(texture), surface->w, surface->h, TTF_FontAscent(f)};
        run = &runs_.Insert(Key{std::string(utf8), pixels, flags}, std::move(fresh));
    }
    // The texture stays owned by the cache; the caller only borrows it.
    return Run{run->texture.get(), run->width, run->height, run->ascent};
}

}  // namespace Engine::Sdl
