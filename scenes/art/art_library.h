#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

namespace Scenes {

// The game's generated pictures, made once per renderer and shared by every scene load.
class ArtLibrary : public Engine::System {
public:
    explicit ArtLibrary(Engine::Renderer* renderer) : renderer_(renderer) {}
    ~ArtLibrary() override;

    // The library of the runtime (added on first use, drawing into the runtime's renderer).
    static ArtLibrary& Of(Engine::Runtime& runtime);

    // The texture of this name, painted by make the first time it is asked for.
    Engine::TextureId Texture(const std::string& name, const std::function<Engine::Bitmap()>& make);

private:
    Engine::Renderer* renderer_;
    std::unordered_map<std::string, Engine::TextureId> textures_;
};

}  // namespace Scenes
