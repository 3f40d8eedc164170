#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/detail/sdl_handles.h"
#include "platform/render/lru_cache.h"
#include "platform/render/renderer.h"

namespace Engine::Sdl {

// Text for one SDL renderer: fonts opened per integer pixel size and style, and rasterised runs
// kept as white textures (tinted when drawn) so that unchanged HUD text is not rasterised again
// every frame. Without a usable font it logs once and reports nothing to draw.
class TextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int ascent = 0;  // from the top of the texture down to the baseline
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty: DejaVu Sans (regular and bold) found at run time.
    void SetFontFile(std::string path);

    float LineHeight(const FontStyle& style);
    float Ascent(const FontStyle& style);
    float Measure(std::string_view utf8, const FontStyle& style);
    std::optional<Run> Get(std::string_view utf8, const FontStyle& style);

private:
    struct Key {
        std::string text;
        int pixels;
        int flags;
    };
    struct KeyView {
        std::string_view text;
        int pixels;
        int flags;
    };
    // Orders keys and views alike, so a lookup needs no std::string.
    struct ViewLess {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.pixels, k.flags}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return std::tie(x.pixels, x.flags, x.text) < std::tie(y.pixels, y.flags, y.text);
        }
    };
    struct CachedRun {
        TexturePtr texture;
        int width = 0, height = 0, ascent = 0;
    };

    static int Pixels(const FontStyle& style);
    static int Flags(const FontStyle& style) {
        return (style.bold ? 1 : 0) | (style.italic ? 2 : 0);
    }
    TTF_Font* Font(int pixels, int flags);
    const char* Terminated(std::string_view text);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::string overridePath_;
    std::map<int, FontPtr> fonts_;  // by pixels * 4 + flags; null when the file would not open
    std::set<std::string> reported_;
    LruCache<Key, CachedRun, ViewLess> runs_{256};
    std::string scratch_;  // SDL_ttf wants terminated strings
};

}  // namespace Engine::Sdl
