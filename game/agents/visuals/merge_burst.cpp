/*
 * Plays a one-shot burst by moving pooled sprites by hand. Play turns the pieces into waves
 * (growing rings) and flyers (thrown droplets and twinkles) with start values of their own, and
 * each Update passes the frame time to Advance, which places, sizes and fades them from their age.
 * When the duration has passed, Finish hides the pieces and hands the object back to its pool. The
 * waves and flyers only borrow the sprite pointers, which must not be null.
 */
#include "game/agents/visuals/merge_burst.h"

#include <algorithm>
#include <cmath>

#include "core/pooling/pooling_system.h"
#include "platform/engine/time.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Visuals {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// White is given c's own alpha, so the blend changes the colour but not the opacity.
Engine::Color Lighter(Engine::Color c, float t) {
    return Engine::Color::Lerp(c, Engine::Color{1.f, 1.f, 1.f, c.a}, t);
}

// Called for the pieces every frame, so SetActive runs only on a real change.
void Show(Engine::SpriteRenderer& sprite, bool shown) {
    if (sprite.gameObject().activeSelf() != shown) sprite.gameObject().SetActive(shown);
}

// Fast at first, slow at the end: t = 0.5 already gives 0.875.
float EaseOutCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}

}  // namespace

void MergeBurst::Play(Engine::Vector3 centre, Engine::Color color, float radius, bool record,
                      float scale) {
    const Look look = record ? RecordLook() : NormalLook();
    transform().SetPosition(centre);
    const float s = scale > 0.f ? scale : 1.f;
    transform().localScale = {s, s, s};
    // The transform scales everything by s, so the world radius is divided by it first: radius 3
    // at scale 1.5 gives reach 2, drawn as 3 again.
    const float reach = std::clamp(radius / s, 0.6f, 4.f);  // the group's size, in burst units
    color.a = 1.f;

    _waves.clear();
    for (int i = 0; i < look.rings && i < int(rings.size()); ++i) {
        Wave w;
        w.sprite = rings[size_t(i)];
        w.delay = 0.12f * float(i);
        w.life = (record ? 0.6f : 0.45f) + 0.1f * float(i);
        w.from = reach * 0.5f;
        // With reach 1, a record's first ring grows from 0.5 to 2.6 and its second, 0.12 s later,
        // to 3.2.
        w.to = reach * (record ? 2.6f : 2.f) + 0.6f * float(i);
        w.color = i == 0 ? Lighter(color, 0.35f) : Engine::Color::FromBytes(255, 214, 90);
        _waves.push_back(w);
    }
    _flyers.clear();
    auto fling = [&](Engine::SpriteRenderer* sprite, Engine::Color c, float speedMin,
                     float speedMax, float size, float life, float gravity) {
        Flyer f;
        f.sprite = sprite;
        const float angle = _random.Range(0.f, kTwoPi);
        const float speed = _random.Range(speedMin, speedMax) * look.speed;
        const Engine::Vector2 out{std::cos(angle), std::sin(angle)};
        f.position = out * (reach * _random.Range(0.2f, 0.6f));
        f.velocity = out * speed + Engine::Vector2{0.f, 2.f};
        f.size = size * _random.Range(0.7f, 1.3f);
        f.life = life * _random.Range(0.65f, 1.f);
        f.delay = _random.Range(0.f, 0.06f);
        f.color = c;
        f.gravity = gravity;
        _flyers.push_back(f);
    };
    for (int i = 0; i < look.droplets && i < int(droplets.size()); ++i)
        fling(droplets[size_t(i)], i % 3 == 2 ? Lighter(color, 0.4f) : color, 2.5f, 6.5f,
              record ? 0.42f : 0.34f, look.duration, -10.f);
    for (int i = 0; i < look.twinkles && i < int(twinkles.size()); ++i)
        fling(twinkles[size_t(i)],
              i % 2 ? Engine::Color::White() : Engine::Color::FromBytes(255, 236, 150), 4.f, 9.f,
              record ? 0.5f : 0.38f, look.duration * 0.8f, -3.f);

    // Advance touches only the pieces this look uses, so any left showing by a larger burst are
    // hidden here first.
    for (auto* sprite : rings) Show(*sprite, false);
    for (auto* sprite : droplets) Show(*sprite, false);
    for (auto* sprite : twinkles) Show(*sprite, false);
    _elapsed = 0.f;
    _duration = look.duration;
    _playing = true;
    Advance(0.f);  // shows at once
}

void MergeBurst::Update() {
    if (_playing) Advance(Engine::Time::deltaTime());
}

void MergeBurst::Advance(float dt) {
    _elapsed += dt;
    for (Wave& w : _waves) {
        w.age += dt;
        // Negative while the piece waits out its delay, 1 or more once it is spent; both hide it.
        const float t = (w.age - w.delay) / w.life;
        const bool shown = t >= 0.f && t < 1.f;
        Show(*w.sprite, shown);
        if (!shown) continue;
        const float size = w.from + (w.to - w.from) * EaseOutCubic(t);
        w.sprite->size = {size, size};
        w.sprite->sortingOrder = sortingOrder;
        Engine::Color c = w.color;
        c.a = 0.95f * (1.f - t);
        w.sprite->color = c;
    }
    for (Flyer& f : _flyers) {
        f.age += dt;
        const float t = (f.age - f.delay) / f.life;
        const bool shown = t >= 0.f && t < 1.f;
        Show(*f.sprite, shown);
        if (!shown) continue;
        // True only if the piece was already past its delay last frame, so it is first drawn at
        // its starting point.
        if (f.age - f.delay > dt) {  // flies from its second frame on
            f.velocity.y += f.gravity * dt;
            // The floor of 0 keeps a frame longer than 2/3 s from reversing the flight.
            f.velocity *= std::max(0.f, 1.f - 1.5f * dt);  // a little air drag
            f.position += f.velocity * dt;
        }
        f.sprite->transform().localPosition = {f.position.x, f.position.y, 0.f};
        // Swells from 60% to full size by t = 0.15, then shrinks: 50% at t = 0.65, 15% at the end.
        const float size = f.size * (t < 0.15f ? 0.6f + t / 0.15f * 0.4f : 1.f - (t - 0.15f));
        f.sprite->size = {size, size};
        f.sprite->sortingOrder = sortingOrder + 1;
        Engine::Color c = f.color;
        c.a = t < 0.7f ? 1.f : (1.f - t) / 0.3f;
        f.sprite->color = c;
    }
    // Comes after both loops, because Finish gives the object away.
    if (_elapsed >= _duration) Finish();
}

int MergeBurst::ShownPieces() const {
    int shown = 0;
    for (const auto* list : {&rings, &droplets, &twinkles})
        for (const auto* sprite : *list) shown += sprite->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

void MergeBurst::Finish() {
    _playing = false;
    for (auto* sprite : rings) Show(*sprite, false);
    for (auto* sprite : droplets) Show(*sprite, false);
    for (auto* sprite : twinkles) Show(*sprite, false);
    KelvraCore::Pooling::PoolingSystem::ReturnToPool(gameObject());
}

// A burst disabled midway does not resume when enabled again; it needs a new Play.
void MergeBurst::OnDisable() {
    _playing = false;
}

}  // namespace Game::Visuals
