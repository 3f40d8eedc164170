/*
 * Draws a small scene through a FrameFingerprint that wraps a NullRenderer, and reads
 * lastFrameChanged after each EndFrame. The answer depends on the frames drawn before, so each
 * test first draws the unchanged scene and then alters one thing.
 */
#include "platform/host/frame_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/null_renderer.h"

namespace {

using Engine::Color;
using Engine::FrameFingerprint;
using Engine::Rect;
using Engine::Vector2;

// One frame of a small scene: a sprite, a text, a filled bar; `change` alters it.
struct Scene {
    Rect sprite{100.f, 200.f, 45.f, 45.f};
    float angle = 0.f;
    Color tint = Color(1.f, 1.f, 1.f);
    std::string text = "0:59";
    float bar = 120.f;

    // Makes the same calls in the same order each time, so two frames can differ only through the
    // fields above.
    void Draw(Engine::Renderer& r) const {
        r.BeginFrame(Color(0.2f, 0.1f, 0.3f));
        r.DrawTexture(3, sprite, tint, angle, {0.f, 0.f, 1.f, 1.f});
        r.DrawText(text, {24.f}, {10.f, 900.f}, Color(1.f, 1.f, 1.f));
        r.FillRect({20.f, 20.f, bar, 8.f}, Color(0.f, 1.f, 0.f));
        r.EndFrame();
    }
};

TEST(FrameFingerprintTest, TellsWhichFramesShowSomethingNew) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool shows;
    };
    // Each case alters one field at most. The sizes lie on both sides of the limit: 0.1 pixel does
    // not show, 2 pixels do.
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, false},
        {"a jelly trembles by a tenth of a pixel", [](Scene& s) { s.sprite.x += 0.1f; }, false},
        {"a jelly moves by two pixels", [](Scene& s) { s.sprite.y += 2.f; }, true},
        {"a countdown ticks", [](Scene& s) { s.text = "0:58"; }, true},
        {"a bar fills", [](Scene& s) { s.bar += 3.f; }, true},
        {"a sprite fades", [](Scene& s) { s.tint.a = 0.9f; }, true},
        {"a ring turns", [](Scene& s) { s.angle += 5.f; }, true},
        {"another picture", [](Scene& s) { s.sprite.width = 60.f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::NullRenderer target;
        // A new watcher for each case, because it remembers what it saw.
        FrameFingerprint watch(target);
        Scene scene;
        scene.Draw(watch);
        EXPECT_TRUE(watch.lastFrameChanged()) << "the first frame is new";
        scene.Draw(watch);
        EXPECT_FALSE(watch.lastFrameChanged());
        c.change(scene);
        scene.Draw(watch);
        EXPECT_EQ(watch.lastFrameChanged(), c.shows);
    }
}

TEST(FrameFingerprintTest, ASlowCreepShowsOnceItAddsUpToAPixel) {
    Engine::NullRenderer target;
    FrameFingerprint watch(target);
    Scene scene;
    scene.Draw(watch);
    int changed = 0;
    for (int frame = 0; frame < 40; ++frame) {  // a quarter of a pixel a frame: ten pixels
        scene.sprite.x += 0.25f;
        scene.Draw(watch);
        changed += watch.lastFrameChanged();
    }
    // Forty steps of 0.25 make ten pixels, so about each fourth frame is reported. Comparing only
    // with the frame just before would report none, as a single step is too small to show.
    EXPECT_GE(changed, 8);
    EXPECT_LE(changed, 10);
}

TEST(FrameFingerprintTest, AnUncoveredWindowOrANewTextureCountsAsNew) {
    Engine::NullRenderer target;
    FrameFingerprint watch(target);
    Scene scene;
    scene.Draw(watch);
    scene.Draw(watch);
    ASSERT_FALSE(watch.lastFrameChanged());
    // The scene stays the same, so only this call can make the next frame count as new.
    watch.Invalidate();
    scene.Draw(watch);
    EXPECT_TRUE(watch.lastFrameChanged());
    watch.CreateTexture(Engine::Bitmap(4, 4));  // an id may now stand for another picture
    scene.Draw(watch);
    EXPECT_TRUE(watch.lastFrameChanged());
    // One drawn frame uses the mark up.
    scene.Draw(watch);
    EXPECT_FALSE(watch.lastFrameChanged());
}

}  // namespace
