/*
 * Paints jellies in memory and checks the pixels: decorations must be easy to tell apart, and the
 * body must be opaque with clear corners. It also checks that names, hex colours and look keys
 * keep different looks apart. The last test loads the shipped levels, paints their looks into one
 * sheet and, when an environment variable names a path, saves that sheet as a PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/agents/leveling/agent_leveling_data_set.h"
#include "game/art/jelly_look.h"
#include "game/art/jelly_painter.h"
#include "game/art/play_area_tray.h"
#include "platform/engine/resources.h"
#include "platform/json/json.h"
#include "platform/render/procedural.h"
#include "platform/render/sdl_renderer.h"

namespace {

using Engine::Bitmap;
using Engine::Color;
using Game::Art::JellyDecoration;
using Game::Art::JellyLook;
namespace PA = Engine::ProceduralArt;

// The loops cast 0 to 9 to JellyDecoration, so a decoration added after these goes untested until
// this number grows.
constexpr int kDecorations = 10;

// Mean per-channel difference of two equally sized pictures, 0 to 1.
float Difference(const Bitmap& a, const Bitmap& b) {
    // The pixels of b are read by a's indices, so b must be at least as large, and a must not be
    // empty because its size is the divisor. If one channel differs fully in each pixel and the
    // others match, the result is 0.25.
    double sum = 0.0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        Color x = PA::Unpack(a.pixels[i]), y = PA::Unpack(b.pixels[i]);
        sum += std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b) +
               std::fabs(x.a - y.a);
    }
    return static_cast<float>(sum / (a.pixels.size() * 4.0));
}

// Blending lets the sheet show through clear corners. There is no clipping here, so callers choose
// offsets that keep the picture on the sheet.
void Paste(Bitmap& sheet, const Bitmap& picture, int x0, int y0) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            PA::Blend(sheet, x0 + x, y0 + y, PA::Unpack(picture.at(x, y)));
}

// With JM_ART_SHEET=/path/sheet.png, the test also writes every look of the shipped levels.
void MaybeWriteSheet(const Bitmap& sheet) {
    const char* path = std::getenv("JM_ART_SHEET");
    if (!path) return;
    auto renderer = Engine::SdlRenderer::CreateOffscreen(sheet.width, sheet.height);
    // A failed assertion returns from this function only, before the missing renderer is used.
    ASSERT_TRUE(renderer);
    auto texture = renderer->CreateTexture(sheet);
    renderer->BeginFrame(Color::FromBytes(168, 132, 246));
    renderer->DrawTexture(texture, {0.f, 0.f, float(sheet.width), float(sheet.height)},
                          Color::White());
    renderer->EndFrame();
    EXPECT_TRUE(renderer->SavePng(path));
}

TEST(JellyLooks, EveryLevelingIndexWearsAClearlyDifferentMarkOnTheSameColour) {
    std::vector<Bitmap> pictures;
    // One colour for all ten, so that only the mark can make a difference. The mean covers the
    // whole picture, including the corners the marks don't reach, which is why a threshold as low
    // as 0.01 is enough.
    for (int d = 0; d < kDecorations; ++d)
        pictures.push_back(
            Game::Art::PaintJelly({Color::FromBytes(80, 170, 255), JellyDecoration(d)}));
    for (int i = 0; i < kDecorations; ++i)
        for (int j = i + 1; j < kDecorations; ++j)
            EXPECT_GT(Difference(pictures[i], pictures[j]), 0.01f)
                << Game::Art::DecorationName(JellyDecoration(i)) << " vs "
                << Game::Art::DecorationName(JellyDecoration(j));
}

TEST(JellyLooks, AJellyIsARoundOpaqueBallWithClearCorners) {
    for (int d = 0; d < kDecorations; ++d) {
        const Bitmap b =
            Game::Art::PaintJelly({Color::FromBytes(255, 92, 160), JellyDecoration(d)});
        SCOPED_TRACE(std::string(Game::Art::DecorationName(JellyDecoration(d))));
        ASSERT_EQ(b.width, Game::Art::kJellyTexturePixels);
        // The corners must be exactly clear, while the centre may fall just short of full opacity.
        EXPECT_EQ(PA::Unpack(b.at(0, 0)).a, 0.f);
        EXPECT_EQ(PA::Unpack(b.at(b.width - 1, b.height - 1)).a, 0.f);
        EXPECT_GT(PA::Unpack(b.at(b.width / 2, b.height / 2)).a, 0.99f);
        EXPECT_GT(PA::Unpack(b.at(b.width / 2, 4)).a, 0.5f);  // reaches the top edge
    }
}

TEST(JellyLooks, NamesAndColoursReadBackAsAuthored) {
    for (int d = 0; d < kDecorations; ++d) {
        auto name = Game::Art::DecorationName(JellyDecoration(d));
        EXPECT_EQ(Game::Art::DecorationFromName(name), JellyDecoration(d));
    }
    // An unknown name or a malformed colour gives an empty result instead of a default: five
    // digits are too few, and G is not a hex digit.
    EXPECT_FALSE(Game::Art::DecorationFromName("Sparkly"));
    // The leading # is optional and lower case is accepted. Six digits mean full opacity; a
    // seventh and eighth give the alpha, so 80 reads as 128.
    EXPECT_EQ(Game::Art::ParseHexColor("#FF8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Game::Art::ParseHexColor("00ff0080"), Color::FromBytes(0, 255, 0, 128));
    EXPECT_FALSE(Game::Art::ParseHexColor("#12345"));
    EXPECT_FALSE(Game::Art::ParseHexColor("#GG0000"));
    const JellyLook pink{Color::FromBytes(255, 92, 160), JellyDecoration::Star};
    const JellyLook blue{Color::FromBytes(80, 170, 255), JellyDecoration::Star};
    // The key must change with the colour as well as with the decoration, or two looks would count
    // as one.
    EXPECT_NE(pink.Key(), blue.Key());
    EXPECT_NE(pink.Key(), (JellyLook{pink.baseColor, JellyDecoration::Heart}.Key()));
}

TEST(JellyLooks, TheShippedLevelsPaintIntoOneSheet) {
    Engine::Resources resources;
    const auto levels = resources.LoadAllData("_Kelvra/Levels");
    ASSERT_FALSE(levels.empty());
    // A row has room for ten pictures, so a level with more than ten colours or leveling entries
    // would run past the sheet's right edge.
    constexpr int cell = 136, columns = 10;
    std::vector<std::vector<JellyLook>> rows;
    for (const auto& [path, asset] : levels) {
        auto set = Game::AgentLevelingDataSet::FromJson(asset["agentLevelingDataSet"]);
        std::vector<JellyLook> colours, marks;
        // Each level file gives two rows: the colours of its first leveling entry, then the first
        // colour of each leveling entry. The at calls throw on an empty list, which fails the
        // test.
        for (const auto& c : set.agentLevelingDataList.at(0).coloringDataList)
            colours.push_back(c.look);
        for (const auto& level : set.agentLevelingDataList)
            marks.push_back(level.coloringDataList.at(0).look);
        rows.push_back(colours);
        rows.push_back(marks);
    }
    // Two rows more than the looks need, as room for the tray, the icon and the tiny jelly below
    // them.
    Bitmap sheet(cell * columns, cell * static_cast<int>(rows.size() + 2));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            Paste(sheet, Game::Art::PaintJelly(rows[r][c]), int(c) * cell + 4, int(r) * cell + 4);
    Paste(sheet, Game::Art::PaintPlayAreaTray(), 4, int(rows.size()) * cell + 4);
    Paste(sheet, Game::Art::PaintJellyIcon(rows[0][0]), 300, int(rows.size()) * cell + 4);
    // rows[1] holds the marks of the first level file, so that file must have at least ten
    // leveling entries; the index is not checked.
    Paste(sheet, Game::Art::PaintJelly(rows[1][9], 64, Game::Art::JellyDetail::Tiny), 420,
          int(rows.size()) * cell + 4);
    int opaque = 0;
    for (uint32_t p : sheet.pixels) opaque += PA::Unpack(p).a > 0.5f;
    // At least a quarter of the sheet must be covered, so pictures that come out blank make the
    // test fail even when no file is written.
    EXPECT_GT(opaque, static_cast<int>(sheet.pixels.size() / 4));
    MaybeWriteSheet(sheet);
}

}  // namespace
