#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Visuals {

// The pooled burst of a merge at the new group's centre: a shock ring in the new level's colour,
// droplets of jelly flying out and falling, and white twinkles; bigger and longer for a level
// never merged before on this level. Its scatter comes from a random source of its own, so a
// burst never moves the game's seeded randomness. It returns to its pool when it has played.
class MergeBurst : public Engine::Component {
public:
    struct Look {
        int droplets = 14;
        int twinkles = 8;
        int rings = 1;
        float duration = 0.8f;  // seconds until the last piece is gone
        float speed = 1.f;      // scales how far the pieces fly
    };
    static Look NormalLook() { return {}; }
    static Look RecordLook() { return {28, 18, 2, 1.3f, 1.35f}; }

    // Pieces, made once by the template and reused by every burst.
    std::vector<Engine::SpriteRenderer*> rings;
    std::vector<Engine::SpriteRenderer*> droplets;
    std::vector<Engine::SpriteRenderer*> twinkles;
    int sortingOrder = 60;

    // Bursts at `centre` (world) around a group of about `radius` units, scaled by `scale` (the
    // play area's growth, so it reads the same at every zoom).
    void Play(Engine::Vector3 centre, Engine::Color color, float radius, bool record,
              float scale = 1.f);
    bool IsPlaying() const { return _playing; }
    // Pieces still showing (tests).
    int ShownPieces() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Flyer {
        Engine::SpriteRenderer* sprite = nullptr;
        Engine::Vector2 position, velocity;
        float age = 0.f, life = 1.f, size = 0.3f, delay = 0.f;
        Engine::Color color;
        float gravity = -9.f;
    };
    struct Wave {
        Engine::SpriteRenderer* sprite = nullptr;
        float age = 0.f, life = 0.45f, from = 0.5f, to = 2.f, delay = 0.f;
        Engine::Color color;
    };
    void Advance(float dt);
    void Finish();

    std::vector<Flyer> _flyers;
    std::vector<Wave> _waves;
    Engine::RandomSource _random{0x6d65726765ull};
    float _elapsed = 0.f, _duration = 0.f;
    bool _playing = false;
};

}  // namespace Game::Visuals
