#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"

namespace Engine {

class SpriteRenderer;

// A burst of small pictures flying out from the object, slowing under gravity, shrinking and
// fading over their life. The particles are child sprites made once and reused for every burst.
class ParticleSystem : public Component {
public:
    struct MainModule {
        int count = 24;
        float duration = 0.8f;  // seconds until the last particle is gone
        float speedMin = 2.f, speedMax = 5.f;
        float sizeStart = 0.45f, sizeEnd = 0.05f;
        Color colorStart = Color::White();
        Color colorEnd{1.f, 1.f, 1.f, 0.f};
        float gravity = -6.f;
        TextureId texture = kNoTexture;
        int sortingOrder = 50;
    };
    MainModule main;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0.f, life = 1.f;
        SpriteRenderer* sprite = nullptr;
    };
    void EnsureSprites();

    std::vector<Particle> particles_;
    float elapsed_ = 0.f;
    bool playing_ = false;
};

}  // namespace Engine
