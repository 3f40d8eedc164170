// Every level of jelly must read apart from its neighbours at every camera zoom, down to the
// few pixels a jelly gets when the play area is fully grown: by colour and by its mark, with
// its face kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/agents/leveling/agent_leveling_data_set.h"
#include "game/art/jelly_painter.h"
#include "game/economy/area/camera_manager.h"
#include "platform/engine/resources.h"
#include "platform/json/json.h"
#include "platform/render/procedural.h"
#include "platform/render/sdl_renderer.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Game::Art::JellyDetail;
using Game::Art::JellyLook;
namespace PA = Engine::ProceduralArt;

constexpr float kWindowHeight = 960.f;  // the portrait window; a jelly is one world unit wide

// An orthographic size is half the view's height in world units, so the window shows twice that
// many units from bottom to top. Size 10 gives 960 / 20 = 48 pixels for a jelly, size 20 gives 24.
float OnScreenPixels(float orthographicSize) {
    return kWindowHeight / (2.f * orthographicSize);
}

// The picture as it covers `pixels` screen pixels: each pixel the average of what it covers.
Bitmap Shrink(const Bitmap& big, int pixels) {
    Bitmap small(pixels, pixels);
    // One factor serves both axes, so the picture must be square.
    const float k = float(big.width) / float(pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // The colours are summed weighted by their alpha, or the clear pixels around the jelly
            // would darken its edge.
            Color sum{0.f, 0.f, 0.f, 0.f};
            int n = 0;
            // A block ends where the next begins, so no source pixel is counted twice even when k
            // is a fraction. Shrinking 128 to 48 makes k about 2.67: the first block takes rows 0
            // and 1, the second rows 2 to 4. The size test stops a rounded-up end from reading
            // past the picture.
            for (int sy = int(y * k); sy < int((y + 1) * k) && sy < big.height; ++sy)
                for (int sx = int(x * k); sx < int((x + 1) * k) && sx < big.width; ++sx) {
                    const Color c = PA::Unpack(big.at(sx, sy));
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                    ++n;
                }
            // Alpha is averaged over the whole block, while the colour is divided by the summed
            // alpha to undo the weighting. One opaque red pixel among three clear ones gives full
            // red at alpha 0.25. An empty or fully clear block becomes clear black instead of
            // dividing by zero.
            const float a = n ? sum.a / float(n) : 0.f;
            const Color c = sum.a > 0.f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a}
                                        : Color{0.f, 0.f, 0.f, 0.f};
            small.pixels[size_t(y * pixels + x)] = PA::Pack(c);
        }
    return small;
}

// Mean per-channel difference of two equally sized pictures, 0 to 1.
float Difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0.0;
    // The loop runs over the pixels of a and reads b at the same index, so the two sizes must
    // match.
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color x = PA::Unpack(a.pixels[i]), y = PA::Unpack(b.pixels[i]);
        sum += std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b);
    }
    // The clear pixels around the jelly count in the divisor too, so a small mark gives a small
    // mean. Alpha itself is not compared.
    return float(sum / (double(a.pixels.size()) * 3.0));
}

// CIE L*a*b* distance (1976) of two colours: about 2 is just noticeable, above 30 plainly apart.
float ColourDistance(Color p, Color q) {
    auto lab = [](Color c) {
        auto lin = [](float v) {
            // Undoes the sRGB curve, because the matrix below works on linear light.
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        const float r = lin(c.r), g = lin(c.g), b = lin(c.b);
        // The sums are divided by the D65 white point, which brings white to about 1 on each axis
        // and so to L 100 with a and b near 0.
        const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
        const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
        // The straight piece near zero replaces the cube root where its slope grows without bound.
        auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
        return std::array<float, 3>{116.f * f(y) - 16.f, 500.f * (f(x) - f(y)),
                                    200.f * (f(y) - f(z))};
    };
    const auto a = lab(p), b = lab(q);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Green weighs most and blue least, as in perceived brightness. The weights add up to 1, so white
// gives 1; alpha is ignored.
float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The path is kept beside the parsed data so that a failure can name its level.
struct Level {
    std::string path;
    Game::AgentLevelingDataSet jellies;
};

// Reads whatever the levels folder holds, so a level added there is tested without a change here.
std::vector<Level> ShippedLevels() {
    Engine::Resources resources;
    std::vector<Level> levels;
    for (const auto& [path, asset] : resources.LoadAllData("_Kelvra/Levels"))
        levels.push_back(
            {path, Game::AgentLevelingDataSet::FromJson(asset["agentLevelingDataSet"])});
    return levels;
}

// Uses the camera manager's own loader, so the sizes tested are those of the game's table.
std::vector<Game::CameraManager::MeshData> Zooms() {
    Engine::Resources resources;
    return Game::CameraManager::LoadMeshData(resources);
}

// Paints at the texture size and detail of the zoom entry. The clamp keeps a detail level outside
// 0 to 2 from being cast to a value the enum does not name.
Bitmap Painted(const JellyLook& look, const Game::Art::JellyMesh& mesh) {
    return Game::Art::PaintJelly(look, mesh.texturePixels,
                                 static_cast<JellyDetail>(std::clamp(mesh.detailLevel, 0, 2)));
}

TEST(JellyReadability, NeighbouringLevelsAndTheFirstColoursAreFarApartInColour) {
    for (const Level& level : ShippedLevels()) {
        SCOPED_TRACE(level.path);
        const auto& list = level.jellies.agentLevelingDataList;
        // With fewer than two entries the neighbour loop below would compare nothing and pass.
        ASSERT_GE(list.size(), 2u);
        // The bought colours merge only with their own colour: each must be told from the rest.
        const auto& first = list[0].coloringDataList;
        for (size_t i = 0; i < first.size(); ++i)
            for (size_t j = i + 1; j < first.size(); ++j)
                EXPECT_GE(ColourDistance(first[i].baseColor, first[j].baseColor), 22.f)
                    << "level 0 colours " << i << " and " << j;
        // Neighbours are compared colour by colour, and held to 30 instead of the 22 asked within
        // level 0.
        for (size_t l = 0; l + 1 < list.size(); ++l)
            for (const auto& a : list[l].coloringDataList)
                for (const auto& b : list[l + 1].coloringDataList)
                    EXPECT_GE(ColourDistance(a.baseColor, b.baseColor), 30.f)
                        << "level " << l << " colour " << a.coloringIndex << " and level " << l + 1;
    }
}

TEST(JellyReadability, AtEveryZoomEachMarkStaysDistinctAndTheFaceStays) {
    // About what the smallest mark (the star on the forehead) adds to a plain close-up jelly.
    constexpr float kMarkDifference = 0.014f;
    const auto zooms = Zooms();
    ASSERT_FALSE(zooms.empty());
    const auto levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    const auto& list = levels[0].jellies.agentLevelingDataList;
    const Color grey = Color::FromBytes(150, 150, 160);  // one colour, so only the marks differ
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.orthographicSize);
        // Size 10 gives 48 pixels. The floor of 4 keeps a very large size from leaving no picture
        // to compare.
        const int pixels = std::max(4, int(std::lround(OnScreenPixels(zoom.orthographicSize))));
        std::vector<Bitmap> seen;
        for (const auto& data : list) {
            const JellyLook look{grey, data.decoration};
            // The jelly is painted at the texture size of this zoom and then shrunk, so detail
            // lost in either step counts.
            const Bitmap big = Painted(look, zoom.mesh);
            seen.push_back(Shrink(big, pixels));
            // Each eye stands out from the body between them.
            const float r = float(big.width) * 0.5f;
            // The body sample lies on the middle column just past the middle row: for a 128 pixel
            // texture, column 64 and row 70.
            const float body = Luminance(PA::Unpack(big.at(int(r), int(r * 1.1f))));
            for (float side : {-1.f, 1.f}) {
                float contrast = 0.f;
                // Searches a box beside the middle for the strongest contrast, so the eye need not
                // sit on an exact pixel. For a 128 pixel texture the rows are 60 to 83, and the
                // columns 78 to 89 on one side and 49 down to 38 on the other. The column loop
                // steps away from the middle, which is why it ends on inequality.
                for (int y = int(r * 0.95f); y <= int(r * 1.3f); ++y)
                    for (int x = int(r + side * r * 0.22f); x != int(r + side * r * 0.42f);
                         x += side > 0.f ? 1 : -1)
                        contrast = std::max(contrast,
                                            std::fabs(Luminance(PA::Unpack(big.at(x, y))) - body));
                EXPECT_GT(contrast, 0.3f)
                    << Game::Art::DecorationName(data.decoration) << " has no eye";
            }
        }
        // Compares each pair once. Two entries with the same decoration would differ by 0 and fail
        // here.
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_GT(Difference(seen[i], seen[j]), kMarkDifference)
                    << Game::Art::DecorationName(list[i].decoration) << " vs "
                    << Game::Art::DecorationName(list[j].decoration) << " at " << pixels << " px";
    }
}

// With JM_ZOOM_SHEET=/path/sheet.png, writes every shipped look at every zoom, drawn at its size
// on screen by the game's renderer, for a person to judge.
TEST(JellyReadability, ZoomSheetForAPersonToJudge) {
    const char* path = std::getenv("JM_ZOOM_SHEET");
    if (!path) GTEST_SKIP() << "set JM_ZOOM_SHEET to write the sheet";
    const auto zooms = Zooms();
    const auto levels = ShippedLevels();
    constexpr int cell = 56;
    // Each level takes two rows per zoom, one for the marks and one for the first entry's colours.
    // Two levels at three zooms make 12 rows, 672 pixels high.
    const int rows = 2 * int(zooms.size() * levels.size());
    auto renderer = Engine::SdlRenderer::CreateOffscreen(cell * 10, cell * rows);
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(Color::FromBytes(252, 226, 238));
    int row = 0;
    for (const Level& level : levels) {
        const auto& list = level.jellies.agentLevelingDataList;
        for (const auto& zoom : zooms) {
            const float px = OnScreenPixels(zoom.orthographicSize);
            std::vector<JellyLook> marks, colours;
            for (const auto& data : list) marks.push_back(data.coloringDataList.at(0).look);
            for (const auto& c : list[0].coloringDataList) colours.push_back(c.look);
            for (const auto* looks : {&marks, &colours}) {
                // The sheet is ten cells wide, so looks after the tenth are left out.
                for (size_t i = 0; i < looks->size() && i < 10; ++i) {
                    auto texture = renderer->CreateTexture(Painted((*looks)[i], zoom.mesh));
                    // Centres the jelly in its cell: 48 pixels in a cell of 56 leave 4 on either
                    // side. Sizes below about 8.6 give more than 56 pixels, and the picture then
                    // overlaps the cells around it.
                    const float x = float(i * cell) + (cell - px) * 0.5f;
                    const float y = float(row * cell) + (cell - px) * 0.5f;
                    renderer->DrawTexture(texture, {x, y, px, px}, Color::White());
                }
                ++row;
            }
        }
    }
    renderer->EndFrame();
    EXPECT_TRUE(renderer->SavePng(path));
}

}  // namespace
