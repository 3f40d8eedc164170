#pragma once

#include "platform/engine/object.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Features {

// How the chest shows what it can do: a warm glow that breathes while the stick is long enough
// to open it, and, when it opens, the lid flying up with a white flash, a golden burst and a
// rising line. Its pictures are set by the builder.
class ChestLook : public Engine::Component {
public:
    static constexpr float FLASH_SECONDS = 0.45f;
    static constexpr float GLOW_PERIOD = 0.9f;  // one breath of the openable glow
    static constexpr const char* OPENED_LINE = "Opened!";

    Engine::SpriteRenderer* closedChest = nullptr;
    Engine::SpriteRenderer* openChest = nullptr;
    Engine::SpriteRenderer* glow = nullptr;
    Engine::SpriteRenderer* flash = nullptr;

    void SetOpenable(bool openable);
    // `scale` is the play area's growth, so the show reads the same at every zoom.
    void Opened(float scale);
    void Closed();

    bool IsOpenable() const { return _openable; }
    bool ShowsOpen() const { return _open; }

protected:
    void Update() override;

private:
    void Burst(float scale);

    bool _openable = false;
    bool _open = false;
    float _glowTime = 0.f;
    float _flashTime = -1.f;  // negative: no flash
    bool _reportedNoPool = false;
};

}  // namespace Game::Features
