/*
 * Checks a renderer that saves no picture but still answers layout and texture queries, using
 * fixed ratios for text and remembered sizes for textures.
 */
#include "platform/render/null_renderer.h"

#include <gtest/gtest.h>

namespace {

TEST(NullRendererTest, MeasuresRoughlyAndRemembersTextures) {
    Engine::NullRenderer r(320, 480);
    EXPECT_EQ(r.width(), 320);
    EXPECT_EQ(r.height(), 480);
    // Width is 0.55 of the font size per character, here 44.
    EXPECT_FLOAT_EQ(r.MeasureText("Sell", {20.f}), 0.55f * 20.f * 4.f);
    // Characters, not bytes: "é" and "💎" are one each.
    EXPECT_FLOAT_EQ(r.MeasureText("x\xC3\xA9\xF0\x9F\x92\x8E", {10.f}), 0.55f * 10.f * 3.f);
    EXPECT_FLOAT_EQ(r.LineHeight({30.f}), 36.f);

    Engine::TextureId a = r.CreateTexture(Engine::Bitmap(8, 4));
    Engine::TextureId b = r.CreateTexture(Engine::Bitmap(2, 2));
    EXPECT_NE(a, b);
    EXPECT_EQ(r.TextureSize(a), (Engine::Vector2{8.f, 4.f}));
    r.DestroyTexture(a);
    // A destroyed id reads as size zero instead of its old 8 x 4.
    EXPECT_EQ(r.TextureSize(a), Engine::Vector2{});
    EXPECT_EQ(r.CreateTexture(Engine::Bitmap{}), Engine::kNoTexture);
    EXPECT_FALSE(r.SavePng("/tmp/never.png"));
}

}  // namespace
