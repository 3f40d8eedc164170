#pragma once

// Owning handles for SDL objects. Internal to the platform's .cpp files: game code never sees
// SDL types.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/engine/math.h"

namespace Engine::Sdl {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>>;

inline Uint8 ToByte(float v) {
    return Uint8(v <= 0.f ? 0 : v >= 1.f ? 255 : int(v * 255.f + 0.5f));
}

inline SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace Engine::Sdl
