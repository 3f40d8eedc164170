/*
 * Checks pictures computed in code by reading single pixels back and comparing them with the
 * expected shape, colour or trend. Pack and Unpack are pinned first because the other tests read
 * pixels through Unpack. Coordinates here are raw bitmap ones, with y growing downwards from the
 * top row, unlike the bottom-up probes used for rendered frames.
 */
#include "platform/render/procedural.h"

#include <gtest/gtest.h>

namespace {

using Engine::Bitmap;
using Engine::Color;
namespace Art = Engine::ProceduralArt;

float Alpha(const Bitmap& b, int x, int y) {
    return Art::Unpack(b.at(x, y)).a;
}

TEST(ProceduralArtTest, PackMatchesTheBitmapByteOrder) {
    // Red goes in the lowest byte and alpha in the highest, so bytes 11 22 33 44 read as
    // 0x44332211.
    EXPECT_EQ(Art::Pack(Color::FromBytes(0x11, 0x22, 0x33, 0x44)), 0x44332211u);
    EXPECT_EQ(Art::Unpack(0x44332211u), Color::FromBytes(0x11, 0x22, 0x33, 0x44));
}

TEST(ProceduralArtTest, BlendIsSourceOverWithStraightAlpha) {
    struct Case {
        Color under, over;
        float coverage;
        Color expected;
    };
    // Coverage scales the source alpha: white at coverage 0.25 over opaque black gives 0.25 grey,
    // while the result stays opaque. The tolerance of 1/255 below allows for rounding to eight
    // bits.
    for (const Case& c : {
             Case{Color::Clear(), Color::Red(), 1.f, Color::Red()},
             Case{Color::Black(), {1.f, 1.f, 1.f, 0.5f}, 1.f, {0.5f, 0.5f, 0.5f, 1.f}},
             Case{Color::Black(), Color::White(), 0.25f, {0.25f, 0.25f, 0.25f, 1.f}},
             // Over nothing, a half-covered colour keeps its colour and halves its alpha.
             Case{Color::Clear(), {0.f, 1.f, 0.f, 1.f}, 0.5f, {0.f, 1.f, 0.f, 0.5f}},
         }) {
        Bitmap b(1, 1, Art::Pack(c.under));
        Art::Blend(b, 0, 0, c.over, c.coverage);
        Color got = Art::Unpack(b.at(0, 0));
        EXPECT_NEAR(got.r, c.expected.r, 1.f / 255);
        EXPECT_NEAR(got.g, c.expected.g, 1.f / 255);
        EXPECT_NEAR(got.b, c.expected.b, 1.f / 255);
        EXPECT_NEAR(got.a, c.expected.a, 1.f / 255);
    }
    Bitmap b(2, 2);
    Art::Blend(b, 5, -1, Color::Red());  // outside: ignored, no crash
    EXPECT_EQ(b.pixels, Bitmap(2, 2).pixels);
}

TEST(ProceduralArtTest, CircleIsSolidInsideClearOutsideAndSoftOnTheEdge) {
    Bitmap b = Art::Circle(40, Color::White());
    EXPECT_FLOAT_EQ(Alpha(b, 20, 20), 1.f);
    EXPECT_FLOAT_EQ(Alpha(b, 0, 0), 0.f);   // corner of the square
    EXPECT_FLOAT_EQ(Alpha(b, 20, 0), 0.f);  // the pixel of room around the edge
    // A hard-edged circle would have only alpha 0 or 1 along this row, giving a count of zero.
    int partial = 0;
    for (int x = 0; x < 40; ++x)
        if (float a = Alpha(b, x, 20); a > 0.f && a < 1.f) ++partial;
    EXPECT_GE(partial, 2) << "antialiased on both sides of the row";
    // Symmetric about the centre.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(b.at(x, 13), b.at(39 - x, 13));
}

TEST(ProceduralArtTest, RingIsHollow) {
    Bitmap b = Art::Ring(40, 4.f, Color::White());
    EXPECT_FLOAT_EQ(Alpha(b, 20, 20), 0.f);
    // Pixel centre (20.5, 3.5) lies about 16.5 from the middle, between radii 15 and 19, while row
    // 8 lies about 11.5 away, inside the hole.
    EXPECT_FLOAT_EQ(Alpha(b, 20, 3), 1.f);  // inside the band 1..5 from the top
    EXPECT_FLOAT_EQ(Alpha(b, 20, 8), 0.f);
}

TEST(ProceduralArtTest, RoundedRectCutsOnlyItsCorners) {
    Bitmap b = Art::RoundedRect(60, 30, 10.f, Color::White());
    EXPECT_FLOAT_EQ(Alpha(b, 30, 15), 1.f);
    EXPECT_FLOAT_EQ(Alpha(b, 30, 1), 1.f);  // straight top edge
    EXPECT_FLOAT_EQ(Alpha(b, 1, 15), 1.f);  // straight left edge
    EXPECT_FLOAT_EQ(Alpha(b, 2, 2), 0.f);   // inside the box, outside the rounded corner
    // Mirror image of (2, 2) in the 60 x 30 box, so the opposite corner is cut alike.
    EXPECT_FLOAT_EQ(Alpha(b, 57, 27), 0.f);
}

TEST(ProceduralArtTest, GradientRunsFromTopToBottom) {
    Bitmap b = Art::VerticalGradient(4, 100, Color::Red(), Color{0.f, 0.f, 1.f, 1.f});
    // Row 50 of 100 lies about halfway, so red and blue both come out near 0.5.
    Color top = Art::Unpack(b.at(1, 0)), mid = Art::Unpack(b.at(1, 50)),
          bottom = Art::Unpack(b.at(1, 99));
    EXPECT_GT(top.r, 0.98f);
    EXPECT_LT(bottom.r, 0.02f);
    EXPECT_NEAR(mid.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid.b, 0.5f, 0.02f);
}

TEST(ProceduralArtTest, GlowFadesOutward) {
    Bitmap b = Art::Glow(64, Color::White());
    // Starts above any possible alpha so the first sample passes; after that each sample must be
    // strictly fainter than the one nearer the centre.
    float previous = 2.f;
    for (int x = 32; x < 64; x += 4) {
        float a = Alpha(b, x, 32);
        EXPECT_LT(a, previous) << x;
        previous = a;
    }
    EXPECT_GT(Alpha(b, 32, 32), 0.95f);
    EXPECT_LT(Alpha(b, 63, 32), 0.02f);
}

TEST(ProceduralArtTest, GlossyBallHasADarkRimAndABrightSpotUpperLeft) {
    Art::BallShading shading;
    shading.base = {0.2f, 0.7f, 0.3f, 1.f};
    Bitmap b = Art::GlossyBall(64, shading);
    // Sum of the three colour channels, from 0 for black to 3 for white.
    auto brightness = [&](int x, int y) {
        Color c = Art::Unpack(b.at(x, y));
        return c.r + c.g + c.b;
    };
    const float middle = brightness(32, 40);  // below the spot
    EXPECT_LT(brightness(32, 61), middle) << "the bottom rim is darker";
    EXPECT_LT(brightness(4, 32), middle) << "the left rim is darker";
    // The spot is up-left of the centre and near white.
    EXPECT_GT(brightness(22, 20), middle + 0.5f);
    EXPECT_GT(brightness(22, 20), brightness(42, 44));
    EXPECT_FLOAT_EQ(Alpha(b, 32, 32), 1.f);
    EXPECT_FLOAT_EQ(Alpha(b, 1, 1), 0.f);
    // The base hue survives the shading in the middle.
    Color c = Art::Unpack(b.at(32, 40));
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, c.b);
}

}  // namespace
