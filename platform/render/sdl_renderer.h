#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace Engine {

// A window made by the host, passed on without SDL types: sdlWindow is an SDL_Window* that
// the host keeps alive for longer than the renderer.
struct NativeWindow {
    void* sdlWindow = nullptr;
};

// The SDL_Renderer backend: a GPU renderer where there is one, software otherwise, and an
// offscreen software target for headless screenshots.
class SdlRenderer : public Renderer {
public:
    // Accelerated with vsync, falling back to software. Null (and the reason in error) when
    // SDL cannot draw into the window at all.
    static std::unique_ptr<SdlRenderer> CreateForWindow(NativeWindow window,
                                                        std::string* error = nullptr);
    // A picture in memory of the given size. Needs no video driver and no SDL_Init.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                        std::string* error = nullptr);

    // The font file for all text; empty means DejaVu Sans found at run time.
    virtual void SetFontFile(const std::string& path) = 0;
    // Whether presenting waits for the display's refresh (the host then needs no sleep).
    virtual bool vsync() const = 0;
    virtual bool accelerated() const = 0;
};

}  // namespace Engine
