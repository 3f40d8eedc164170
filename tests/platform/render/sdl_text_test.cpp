/*
 * Renders strings with a real font and judges them by the lit pixels, so no exact glyph shapes are
 * needed. Lit reduces a frame to a bounding box and its brightest colour, which tests compare with
 * the measured width, the ascent and the requested colour. One test breaks the font on purpose and
 * then restores the default.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"
#include "platform/render/font_files.h"
#include "platform/render/pixel_probe.h"
#include "platform/render/sdl_renderer.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::FontStyle;
using namespace RenderTest;

constexpr int kW = 200, kH = 60;

class SdlTextTest : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without the font
        // reports a skip, not a failure.
        if (Engine::FindDefaultFontFile(false).empty())
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        renderer = Engine::SdlRenderer::CreateOffscreen(kW, kH);
        ASSERT_TRUE(renderer);
    }

    // The bounding box of pixels brighter than the background, in bottom-up coordinates.
    struct Box {
        // Starts inverted, so the first lit pixel sets all four sides and an untouched box counts
        // as empty through right = -1.
        int left = kW, right = -1, bottom = kH, top = -1;
        bool empty() const { return right < 0; }
    };
    static Box Lit(const Bitmap& frame, Rgba* colour = nullptr) {
        Box box;
        int best = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                Rgba c = At(frame, x, y);
                int sum = c.r + c.g + c.b;
                // Sums run from 0 to 765; the cut at 60 ignores faint antialiasing, while pure
                // red, green or blue still reaches 255.
                if (sum < 60) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
                // Only a strictly brighter pixel replaces the colour, and a blank frame leaves it
                // as the caller passed it.
                if (colour && sum > best) best = sum, *colour = c;
            }
        return box;
    }

    std::unique_ptr<Engine::SdlRenderer> renderer;
};

TEST_F(SdlTextTest, RunSitsOnItsBaselineAndSpansItsMeasuredWidth) {
    const FontStyle style{24.f};
    const std::string text = "Jelly 123";
    const float width = renderer->MeasureText(text, style);
    const float ascent = renderer->Ascent(style);
    EXPECT_GT(width, 24.f * 2.f);
    EXPECT_GT(ascent, 12.f);
    EXPECT_LE(ascent, renderer->LineHeight(style));

    renderer->BeginFrame(Color::Black());
    renderer->DrawText(text, style, {10.f, 20.f}, Color::White());
    renderer->EndFrame();
    Box box = Lit(renderer->ReadPixels());
    ASSERT_FALSE(box.empty()) << "no text pixels";
    // The slack allows for the space beside the first and last glyphs and for antialiasing.
    EXPECT_NEAR(box.left, 10, 3);
    EXPECT_NEAR(box.right, 10 + width, 4);
    EXPECT_LE(box.top, 20 + int(ascent) + 1);  // capitals stay below the ascent
    EXPECT_GE(box.top, 20 + 12);               // ...and rise well above the baseline
    EXPECT_LT(box.bottom, 20);                 // 'J' and 'y' descend below it
    EXPECT_GE(box.bottom, 20 - 8);
}

TEST_F(SdlTextTest, BoldIsWiderAndSizesScale) {
    const std::string text = "Merge 42";
    const float regular = renderer->MeasureText(text, {20.f});
    EXPECT_GT(renderer->MeasureText(text, {20.f, true}), regular);
    EXPECT_NEAR(renderer->MeasureText(text, {40.f}), 2.f * regular, 0.1f * regular);
}

TEST_F(SdlTextTest, CachedRunTakesEachDrawsColour) {
    const FontStyle style{30.f, true};
    // Text and style stay the same, so a cached run drawn first in red must not keep that colour
    // in the later rounds.
    for (Color colour : {Color::Red(), Color{0.f, 1.f, 0.f, 1.f}, Color{0.f, 0.f, 1.f, 1.f}}) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawText("HUD", style, {5.f, 15.f}, colour);
        renderer->EndFrame();
        Rgba brightest;
        ASSERT_FALSE(Lit(renderer->ReadPixels(), &brightest).empty());
        // The brightest pixel should lie fully inside a stroke, where antialiasing no longer mixes
        // in the black background.
        EXPECT_TRUE(
            Near(brightest, {int(colour.r * 255), int(colour.g * 255), int(colour.b * 255)}, 12));
    }
}

TEST_F(SdlTextTest, MissingFontLogsOnceAndDrawsNothing) {
    renderer->SetFontFile("/nonexistent/NoSuchFont.ttf");
    Engine::Log::Capture capture;
    for (int i = 0; i < 3; ++i) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawText("Level 3", {24.f}, {10.f, 20.f}, Color::White());
        renderer->DrawText("Level 3", {24.f, true}, {10.f, 40.f}, Color::White());
        renderer->EndFrame();
    }
    EXPECT_TRUE(Lit(renderer->ReadPixels()).empty());
    // Six draws in two styles asked for the missing font, yet it is reported a single time.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("NoSuchFont.ttf"), std::string::npos);
    // Layout still gets sensible numbers.
    EXPECT_FLOAT_EQ(renderer->MeasureText("abcd", {10.f}), 0.55f * 10.f * 4.f);
    // 1.2 x size, the same ratio the null renderer uses.
    EXPECT_FLOAT_EQ(renderer->LineHeight({10.f}), 12.f);

    renderer->SetFontFile("");  // back to the default: text again
    renderer->BeginFrame(Color::Black());
    renderer->DrawText("Level 3", {24.f}, {10.f, 20.f}, Color::White());
    renderer->EndFrame();
    EXPECT_FALSE(Lit(renderer->ReadPixels()).empty());
}

}  // namespace
