/*
 * Runs a burst of particles on a pool of child sprites. Play grows the pool if needed and resets
 * the particles, Update moves and fades them each frame, and Stop hides them all once none is
 * alive. Sprites are switched on and off rather than created per burst.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"

namespace Engine {

void ParticleSystem::EnsureSprites() {
    // A negative count is treated as zero. The pool grows but does not shrink, so a smaller burst
    // later leaves spare sprites hidden.
    const size_t wanted = size_t(std::max(main.count, 0));
    while (particles_.size() < wanted) {
        GameObject& child = gameObject().runtime().CreateObject("Particle", &gameObject());
        // Inactive until Play has given it a picture and a position.
        child.SetActive(false);
        Particle p;
        p.sprite = &child.AddComponent<SpriteRenderer>();
        particles_.push_back(p);
    }
}

void ParticleSystem::Play() {
    EnsureSprites();
    elapsed_ = 0.f;
    playing_ = true;
    // Calling Play during a burst starts these particles over from the centre.
    for (int i = 0; i < main.count; ++i) {
        Particle& p = particles_[size_t(i)];
        float angle = Random::Range(0.f, 2.f * Mathf::PI);
        float speed = Random::Range(main.speedMin, main.speedMax);
        p.position = {};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.age = 0.f;
        // Lives differ so that the particles do not vanish together: a duration of 0.8 gives 0.48
        // to 0.8 seconds.
        p.life = Random::Range(main.duration * 0.6f, main.duration);
        p.sprite->texture = main.texture;
        p.sprite->sortingOrder = main.sortingOrder;
        p.sprite->size = {main.sizeStart, main.sizeStart};
        p.sprite->color = main.colorStart;
        p.sprite->transform().localPosition = {};
        p.sprite->gameObject().SetActive(true);
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    for (Particle& p : particles_) p.sprite->gameObject().SetActive(false);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = Time::deltaTime();
    elapsed_ += dt;
    bool alive = false;
    // count is public and may be raised during a burst, so the pool's size limits the loop too.
    for (int i = 0; i < main.count && i < int(particles_.size()); ++i) {
        Particle& p = particles_[size_t(i)];
        if (p.age >= p.life) continue;
        p.age += dt;
        // Leaving here keeps t below 1 for the particles drawn further down.
        if (p.age >= p.life) {
            p.sprite->gameObject().SetActive(false);
            continue;
        }
        alive = true;
        // Velocity changes before position, so this frame's gravity already affects this frame's
        // move.
        p.velocity.y += main.gravity * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.life;
        float size = Mathf::LerpUnclamped(main.sizeStart, main.sizeEnd, t);
        // Local coordinates, so the burst follows the object if it moves.
        p.sprite->transform().localPosition = Vector3(p.position);
        p.sprite->size = {size, size};
        p.sprite->color = Color::Lerp(main.colorStart, main.colorEnd, t);
    }
    // Also ends a burst with a count of zero, on the first update after Play.
    if (!alive) Stop();
}

}  // namespace Engine
