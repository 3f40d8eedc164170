/*
 * Draws rectangles, textures, triangles and clipped fills into an offscreen SDL renderer and
 * compares single pixels with hand-computed colours. The usual path is BeginFrame, one or more
 * draw calls, EndFrame, then ReadPixels, whose bitmap is probed through At with y counted from the
 * bottom. Drawing positions are bottom-up too, whereas bitmap rows, texture coordinates and PNG
 * files run from the top, so several probes are placed to expose a missed flip. Other tests cover
 * texture lifetime and the error log.
 */
#include "platform/render/sdl_renderer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/font_files.h"
#include "platform/render/pixel_probe.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rect;
using Engine::SdlRenderer;
using namespace RenderTest;

constexpr int kW = 64, kH = 48;

std::unique_ptr<SdlRenderer> Offscreen(int w = kW, int h = kH) {
    std::string error;
    auto r = SdlRenderer::CreateOffscreen(w, h, &error);
    EXPECT_TRUE(r) << error;
    return r;
}

// A 4x4 picture in four 2x2 quadrants: red top left, green top right, blue bottom left,
// white bottom right (rows from the top, as bitmaps are stored).
Bitmap Quadrants() {
    Bitmap b(4, 4);
    // Pixels are packed as 0xAABBGGRR, so 0xFF0000FF is opaque red and 0xFFFF0000 opaque blue.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            b.at(x, y) =
                y < 2 ? (x < 2 ? 0xFF0000FFu : 0xFF00FF00u) : (x < 2 ? 0xFFFF0000u : 0xFFFFFFFFu);
    return b;
}

TEST(SdlRendererTest, FillRectLandsOnBottomUpPixels) {
    auto r = Offscreen();
    r->BeginFrame(Color::Black());
    r->FillRect({10.f, 5.f, 20.f, 10.f}, Color::Red());
    r->EndFrame();
    Bitmap frame = r->ReadPixels();
    ASSERT_EQ(frame.width, kW);
    ASSERT_EQ(frame.height, kH);

    struct Probe {
        int x, y;
        Rgba expected;
    };
    // The rectangle covers x 10 to 29 and y 5 to 14, since the far edges 30 and 15 are excluded.
    // The last probe, y = 37, would be red if the renderer forgot to flip, because rows 5 to 14
    // from the top are y 33 to 42.
    for (Probe p : {Probe{10, 5, kRed}, Probe{29, 14, kRed}, Probe{20, 10, kRed},
                    Probe{9, 5, kBlack}, Probe{30, 14, kBlack}, Probe{10, 4, kBlack},
                    Probe{10, 15, kBlack}, Probe{20, kH - 1 - 10, kBlack}})
        EXPECT_TRUE(Near(At(frame, p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
}

TEST(SdlRendererTest, ClipRestrictsDrawingUntilCleared) {
    auto r = Offscreen();
    r->BeginFrame(Color::Black());
    r->SetClip(Rect{0.f, 0.f, 32.f, 24.f});  // bottom-left quarter
    r->FillRect({0.f, 0.f, float(kW), float(kH)}, Color::Red());
    // An empty clip must hide everything and not be taken for no clip; had it been ignored, the
    // white fill would cover the red.
    r->SetClip(Rect{40.f, 30.f, 0.f, 0.f});  // empty: nothing at all
    r->FillRect({0.f, 0.f, float(kW), float(kH)}, Color::White());
    // The blue fill lies outside both clips, so it shows only if nullopt really removes them.
    r->SetClip(std::nullopt);
    r->FillRect({60.f, 44.f, 4.f, 4.f}, Color{0.f, 0.f, 1.f, 1.f});
    r->EndFrame();
    Bitmap frame = r->ReadPixels();
    EXPECT_TRUE(Near(At(frame, 5, 5), kRed));
    EXPECT_TRUE(Near(At(frame, 31, 23), kRed));
    EXPECT_TRUE(Near(At(frame, 32, 23), kBlack));
    EXPECT_TRUE(Near(At(frame, 31, 24), kBlack));
    EXPECT_TRUE(Near(At(frame, 62, 46), kBlue));
}

struct TextureCase {
    const char* name;
    float angle;
    Rect uv;
    Color tint;
    Rgba topLeft, topRight, bottomLeft, bottomRight;  // on screen
};
void PrintTo(const TextureCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawTextureTest : public testing::TestWithParam<TextureCase> {};

TEST_P(DrawTextureTest, QuadrantsEndUpWhereExpected) {
    const TextureCase& c = GetParam();
    auto r = Offscreen();
    Engine::TextureId tex = r->CreateTexture(Quadrants());
    ASSERT_NE(tex, Engine::kNoTexture);
    EXPECT_EQ(r->TextureSize(tex), (Engine::Vector2{4.f, 4.f}));

    // The 4 x 4 picture is enlarged eight times, so each quadrant fills 16 x 16 pixels and its
    // middle is 8 or 24 from the edge of dst.
    const Rect dst{16.f, 8.f, 32.f, 32.f};
    r->BeginFrame(Color::Black());
    r->DrawTexture(tex, dst, c.tint, c.angle, c.uv);
    r->EndFrame();
    Bitmap frame = r->ReadPixels();
    // The middle of each quadrant of dst, away from filtered edges.
    const int left = 16 + 8, right = 16 + 24, bottom = 8 + 8, top = 8 + 24;
    EXPECT_TRUE(Near(At(frame, left, top), c.topLeft)) << "top left";
    EXPECT_TRUE(Near(At(frame, right, top), c.topRight)) << "top right";
    EXPECT_TRUE(Near(At(frame, left, bottom), c.bottomLeft)) << "bottom left";
    EXPECT_TRUE(Near(At(frame, right, bottom), c.bottomRight)) << "bottom right";
    // Nothing outside dst.
    EXPECT_TRUE(Near(At(frame, 14, 20), kBlack));
    EXPECT_TRUE(Near(At(frame, 30, 42), kBlack));
}

// Texture coordinates are fractions of the picture, with v running down from the top.
constexpr Rect kWhole{0.f, 0.f, 1.f, 1.f};
constexpr Color kNoTint = Color::White();
constexpr Rgba kHalfRed{128, 0, 0}, kGrey{128, 128, 128};

// The turn is counter-clockwise on screen: green moves from top right to top left and the rest
// follow round. The mirrored case starts at u = 1 and runs back to 0, which swaps left and right.
// The sub-rectangle starts at u 0.5, v 0, and so sees only the green quadrant. The last two cases
// expect equal colours because halving the channels and blending at half alpha over black give the
// same result.
INSTANTIATE_TEST_SUITE_P(Cases, DrawTextureTest,
                         testing::Values(TextureCase{"Plain", 0.f, kWhole, kNoTint, kRed, kGreen,
                                                     kBlue, kWhite},
                                         TextureCase{"QuarterTurnCounterClockwise", 90.f, kWhole,
                                                     kNoTint, kGreen, kWhite, kRed, kBlue},
                                         TextureCase{"MirroredByNegativeUvWidth",
                                                     0.f,
                                                     {1.f, 0.f, -1.f, 1.f},
                                                     kNoTint,
                                                     kGreen,
                                                     kRed,
                                                     kWhite,
                                                     kBlue},
                                         TextureCase{"UvSubRectangleTopRight",
                                                     0.f,
                                                     {0.5f, 0.f, 0.5f, 0.5f},
                                                     kNoTint,
                                                     kGreen,
                                                     kGreen,
                                                     kGreen,
                                                     kGreen},
                                         TextureCase{"TintMultiplies",
                                                     0.f,
                                                     kWhole,
                                                     {0.5f, 0.5f, 0.5f, 1.f},
                                                     kHalfRed,
                                                     {0, 128, 0},
                                                     {0, 0, 128},
                                                     kGrey},
                                         TextureCase{"TintAlphaBlendsOverBackground",
                                                     0.f,
                                                     kWhole,
                                                     {1.f, 1.f, 1.f, 0.5f},
                                                     kHalfRed,
                                                     {0, 128, 0},
                                                     {0, 0, 128},
                                                     kGrey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlRendererTest, GeometryUsesBottomUpPositionsAndVertexColours) {
    auto r = Offscreen();
    // A right triangle with legs of 40 pixels; a point is inside while x + y stays below 40, so
    // (5, 5) is in and (35, 35), with a sum of 70, is out.
    const Engine::Vertex v[3] = {{{0.f, 0.f}, Color::Red(), {}},
                                 {{40.f, 0.f}, Color::Red(), {}},
                                 {{0.f, 40.f}, Color::Red(), {}}};
    const int indices[3] = {0, 1, 2};
    r->BeginFrame(Color::Black());
    r->DrawGeometry(Engine::kNoTexture, v, indices);
    r->EndFrame();
    Bitmap frame = r->ReadPixels();
    EXPECT_TRUE(Near(At(frame, 5, 5), kRed));      // inside, near the right angle
    EXPECT_TRUE(Near(At(frame, 35, 35), kBlack));  // beyond the hypotenuse
    EXPECT_TRUE(Near(At(frame, 5, 45), kBlack));   // above the top vertex
}

TEST(SdlRendererTest, SavePngWritesAPictureThatLoadsBackAlike) {
    auto r = Offscreen(40, 30);
    r->BeginFrame(Color::Black());
    // Bottom rows 0 to 9 of a 30-row picture are file rows 20 to 29, so (2, 27) must be green and
    // (2, 2) black; an upside-down file would swap them.
    r->FillRect({0.f, 0.f, 10.f, 10.f}, Color{0.f, 1.f, 0.f, 1.f});  // bottom-left corner
    r->EndFrame();
    const std::string path = testing::TempDir() + "/sdl_renderer_test.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(r->SavePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // IMG_Load may return another pixel layout, so the surface is converted to one whose bytes are
    // R, G, B, A in memory on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 40);
    EXPECT_EQ(rgba->h, 30);
    auto pixel = [&](int x, int yFromTop) {
        // Rows are pitch bytes apart, which can exceed width x 4 because of padding.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + yFromTop * rgba->pitch;
        return Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    };
    EXPECT_TRUE(Near(pixel(2, 27), kGreen));  // PNG rows run from the top
    EXPECT_TRUE(Near(pixel(2, 2), kBlack));
    SDL_FreeSurface(rgba);
}

TEST(SdlRendererTest, SavePngReportsAnUnwritablePath) {
    auto r = Offscreen();
    r->BeginFrame(Color::Black());
    r->EndFrame();
    // Collects logged errors from here on; the failure must be logged once and name the path.
    Engine::Log::Capture capture;
    EXPECT_FALSE(r->SavePng("/nonexistent-folder/shot.png"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST(SdlRendererTest, TexturesAreGoneOnceDestroyed) {
    auto r = Offscreen();
    Engine::TextureId tex = r->CreateTexture(Quadrants());
    r->DestroyTexture(tex);
    EXPECT_EQ(r->TextureSize(tex), Engine::Vector2{});
    r->BeginFrame(Color::Black());
    // Would cover the whole frame if the id still worked, so a black pixel shows that nothing was
    // drawn.
    r->DrawTexture(tex, {0.f, 0.f, float(kW), float(kH)}, Color::White());
    r->EndFrame();
    EXPECT_TRUE(Near(At(r->ReadPixels(), 10, 10), kBlack));
    // Created after the draw above, so only the error from the empty bitmap is counted.
    Engine::Log::Capture capture;
    EXPECT_EQ(r->CreateTexture(Bitmap{}), Engine::kNoTexture);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
