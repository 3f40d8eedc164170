#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

namespace Engine {

// Generated pictures by name, painted once per renderer and shared by every scene load.
class TextureLibrary : public System {
public:
    explicit TextureLibrary(Renderer* renderer) : renderer_(renderer) {}
    ~TextureLibrary() override;

    // The library of the runtime (added on first use, drawing into the runtime's renderer).
    static TextureLibrary& Of(Runtime& runtime);

    // The texture of this name, painted by make the first time it is asked for.
    TextureId Texture(const std::string& name, const std::function<Bitmap()>& make);

private:
    Renderer* renderer_;
    std::unordered_map<std::string, TextureId> textures_;
};

}  // namespace Engine
