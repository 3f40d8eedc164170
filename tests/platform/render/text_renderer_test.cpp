/*
 * Renders text into a small offscreen frame and judges it by which pixels light up. The fixture
 * builds a runtime with a render system and a camera; a test places text, changes its fields, then
 * steps one frame and reads the pixels back. Each frame is reduced to the bounding box of the
 * pixels that pass a colour test, and the expectations are about that box. A changed field
 * therefore needs a new frame before it can be measured.
 */
#include "platform/render/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/font_files.h"
#include "platform/render/pixel_probe.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using Engine::Color;
using Engine::TextRenderer;
using Engine::Vector3;
using namespace RenderTest;

// 200 x 100 pixels showing 20 x 10 world units: 10 pixels a unit, world (0, 0) at pixel (100, 50).
constexpr int kW = 200, kH = 100;

// Starts inside out, so the first matching pixel sets all four sides, and a box without a match
// still has right below 0. The bounds are inclusive.
struct Box {
    int left = kW, right = -1, bottom = kH, top = -1;
    bool empty() const { return right < 0; }
    float centreX() const { return 0.5f * float(left + right); }
    float centreY() const { return 0.5f * float(bottom + top); }
    // Both edge rows count: rows 62 to 77 give 77 - 62 + 1 = 16 pixels.
    int height() const { return top - bottom + 1; }
};

// The pixels of a frame that match the test, in bottom-up coordinates.
template <class Match>
Box Where(const Engine::Bitmap& frame, Match match) {
    Box box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (match(At(frame, x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
    return box;
}
// Pure red fails here on green and blue, so glyph pixels and outline pixels are never taken for
// each other.
bool Whitish(Rgba c) {
    return c.r > 150 && c.g > 150 && c.b > 150;
}
bool Reddish(Rgba c) {
    return c.r > 150 && c.g < 90 && c.b < 90;
}

class TextRendererTest : public testing::Test {
protected:
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so no test goes on
    // without a font or a renderer.
    void SetUp() override {
        if (Engine::FindDefaultFontFile(false).empty())
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        rt = std::make_unique<Engine::Runtime>(options);
        rt->display().width = kW;
        rt->display().height = kH;
        system = &rt->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::SdlRenderer::CreateOffscreen(kW, kH)));
        ASSERT_NE(system->renderer(), nullptr);
        auto& camera = rt->CreateObject("Camera").AddComponent<Engine::Camera>();
        camera.transform().localPosition = {0.f, 0.f, -10.f};
        // Half the visible height: 2 * 5 = 10 units over 100 pixels gives the scale the tests
        // calculate with.
        camera.orthographicSize = 5.f;
        camera.backgroundColor = Color::Black();
    }

    // The default size of 2 units is 20 pixels. The colour is left alone, so tests that look for
    // whitish pixels count on text being white by default.
    TextRenderer& Text(const std::string& text, Vector3 at, float size = 2.f) {
        auto& t = rt->CreateObject("Text").AddComponent<TextRenderer>();
        t.transform().localPosition = at;
        t.text = text;
        t.fontSize = size;
        return t;
    }

    Engine::Bitmap Frame() {
        rt->Step(0.f, true);
        return system->renderer()->ReadPixels();
    }

    std::unique_ptr<Engine::Runtime> rt;
    Engine::RenderSystem* system = nullptr;
};

struct AlignCase {
    const char* name;
    TextRenderer::Alignment alignment;
    // Where the anchor at pixel x 100 sits in the lit box: 0 its left edge, 1 its right edge.
    float anchorShare;
};
// gtest finds this through the argument's namespace and shows a failing case by its name instead
// of its raw bytes.
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class TextAlignmentTest : public TextRendererTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, TextSitsOnItsTransformByItsAlignment) {
    // At world (0, 2): pixel x 100, y 70.
    Text("HELLO", {0.f, 2.f, 0.f}).alignment = GetParam().alignment;
    const Box box = Where(Frame(), Whitish);
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.centreY(), 70.f, 3.f) << "centred on the transform's height";
    EXPECT_GE(box.height(), 12);  // capitals of a 20-pixel font
    EXPECT_LE(box.height(), 20);
    // For a box from 60 to 140, a share of 0.5 gives 60 + 0.5 * 80 = 100. With a share of 1 the
    // right edge itself must lie at 100, so the text runs to the left of its transform.
    const float anchorAt = float(box.left) + GetParam().anchorShare * float(box.right - box.left);
    EXPECT_NEAR(anchorAt, 100.f, 3.f);
    EXPECT_GT(box.right - box.left, 40) << "five wide capitals";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignmentTest,
                         testing::Values(AlignCase{"Left", TextRenderer::Alignment::Left, 0.f},
                                         AlignCase{"Center", TextRenderer::Alignment::Center, 0.5f},
                                         AlignCase{"Right", TextRenderer::Alignment::Right, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRendererTest, SizeFollowsTheLossyScaleAndAVanishedTextDrawsNothing) {
    auto& parent = rt->CreateObject("Pivot");
    auto& text = Text("$44", {0.f, 0.f, 0.f}, 1.f);
    text.transform().SetParent(&parent.transform(), false);
    // Only the parent is scaled, so the text must take its size from the hierarchy: 10 pixels
    // times 3 is 30.
    parent.transform().localScale = {3.f, 3.f, 1.f};
    const Box big = Where(Frame(), Whitish);
    parent.transform().localScale = {1.f, 1.f, 1.f};
    const Box small = Where(Frame(), Whitish);
    ASSERT_FALSE(big.empty());
    ASSERT_FALSE(small.empty());
    // The wide tolerance allows for whole-pixel heights: one pixel more or less on an 8-pixel box
    // turns 24 / 8 = 3 into about 2.7 or 3.4.
    EXPECT_NEAR(float(big.height()) / float(small.height()), 3.f, 0.8f);

    parent.transform().localScale = {0.f, 0.f, 1.f};  // an earning text before it pops
    EXPECT_TRUE(Where(Frame(), Whitish).empty());
}

TEST_F(TextRendererTest, TheOutlineRimsTheGlyphsOnlyWhenAsked) {
    auto& text = Text("OK", {0.f, 0.f, 0.f}, 3.f);
    text.outlineColor = Color::Red();
    EXPECT_TRUE(Where(Frame(), Reddish).empty()) << "no outline width, no rim";

    text.outlineWidth = 0.25f;  // 2.5 pixels
    // Both boxes are measured in the same frame, so the strict comparisons below set the rim
    // against the very glyphs it surrounds.
    const Engine::Bitmap frame = Frame();
    const Box rim = Where(frame, Reddish);
    const Box glyphs = Where(frame, Whitish);
    ASSERT_FALSE(rim.empty());
    ASSERT_FALSE(glyphs.empty());
    EXPECT_LT(rim.left, glyphs.left);
    EXPECT_GT(rim.right, glyphs.right);
    EXPECT_GT(rim.top, glyphs.top);
}

TEST_F(TextRendererTest, TextsAndSpritesShareOneSortingOrder) {
    auto& text = Text("WWW", {0.f, 0.f, 0.f}, 3.f);
    text.sortingOrder = 5;
    auto& cover = rt->CreateObject("Cover").AddComponent<Engine::SpriteRenderer>();
    // 180 x 80 pixels, enough to cover the three 30-pixel letters completely; a smaller sprite
    // would leave whitish pixels showing even when it is on top.
    cover.size = {18.f, 8.f};
    cover.color = Color::Red();
    cover.sortingOrder = 4;
    EXPECT_FALSE(Where(Frame(), Whitish).empty()) << "the text draws over a lower sprite";

    cover.sortingOrder = 6;
    EXPECT_TRUE(Where(Frame(), Whitish).empty()) << "a higher sprite hides it";

    cover.sortingOrder = 5;  // equal orders: the later-created sprite is on top
    EXPECT_TRUE(Where(Frame(), Whitish).empty());
}

}  // namespace
