/*
 * Checks the geometry that UI images and canvases hand to the renderer, without drawing pixels. A
 * test sets up images, draws the UI into a RecordingRenderer and inspects the stored vertices:
 * their area and bounds, their texture coordinates, or their colours and order. Screen y grows
 * upwards here while texture v grows downwards, so the bottom edge of an image has the smaller y
 * and the larger v. Images that must stay invisible are expected to leave no geometry behind,
 * which is stricter than drawing something empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/render_system.h"
#include "platform/ui/ui.h"
#include "recording_renderer.h"
#include "ui_scene.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::UI::FillMethod;
using Engine::UI::Image;
using Engine::UI::ImageType;
using TestSupport::RecordingRenderer;
using TestSupport::UIScene;

// One image on a 1080 x 1920 canvas at scale 1, drawn into a recording renderer.
struct OneImage {
    UIScene scene;
    RecordingRenderer renderer;
    // Points at a component that lives in the scene, so it is valid for as long as the scene is.
    Image* image;

    explicit OneImage(Vector2 size) {
        auto& canvas = scene.AddCanvas();
        image = &scene.AddImage(canvas.gameObject(), "Image", {0, 0}, size);
    }
    // Clears first, so the result holds just the newest drawing. The reference is to the
    // renderer's own list: another Draw replaces its contents, and references to vertices taken
    // before must not be used after it.
    const std::vector<RecordingRenderer::Geometry>& Draw() {
        renderer.Clear();
        scene.ui().Draw(renderer);
        return renderer.geometry;
    }
};

// The area and the region work together. Area alone would accept the right share in the wrong
// place; the region alone would accept too little.
struct FillCase {
    const char* name;
    FillMethod method;
    // A plain int because the meaning depends on the method: horizontal, vertical and radial fills
    // have an origin enum each.
    int origin;
    float amount;
    bool clockwise;
    float coveredFraction;  // of the rect's area
    Rect region;            // every vertex lies in it (screen pixels)
};

TEST(ImageFillTest, LinearFillsCoverTheirShareFromTheOrigin) {
    // A 200 x 100 image centred at (540, 960): x 440..640, y 910..1010.
    using Engine::UI::OriginHorizontal;
    using Engine::UI::OriginVertical;
    // A quarter of 200 is 50 wide, so from the right it starts at 640 - 50 = 590. The top half
    // starts at y 960, because y grows upwards.
    const FillCase cases[] = {
        {"quarter from the left",
         FillMethod::Horizontal,
         int(OriginHorizontal::Left),
         .25f,
         true,
         .25f,
         {440, 910, 50, 100}},
        {"quarter from the right",
         FillMethod::Horizontal,
         int(OriginHorizontal::Right),
         .25f,
         true,
         .25f,
         {590, 910, 50, 100}},
        {"full", FillMethod::Horizontal, 0, 1.f, true, 1.f, {440, 910, 200, 100}},
        {"more than full is full",
         FillMethod::Horizontal,
         0,
         1.7f,
         true,
         1.f,
         {440, 910, 200, 100}},
        {"half from the bottom",
         FillMethod::Vertical,
         int(OriginVertical::Bottom),
         .5f,
         true,
         .5f,
         {440, 910, 200, 50}},
        {"half from the top",
         FillMethod::Vertical,
         int(OriginVertical::Top),
         .5f,
         true,
         .5f,
         {440, 960, 200, 50}},
    };
    for (const auto& c : cases) {
        OneImage scene({200, 100});
        scene.image->type = ImageType::Filled;
        scene.image->fillMethod = c.method;
        scene.image->fillOrigin = c.origin;
        scene.image->fillAmount = c.amount;
        const auto& drawn = scene.Draw();
        // Stops the test here when nothing was drawn, since the next lines index the first entry.
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        // 20000 is 200 x 100, so a quarter must cover 5000 square pixels.
        EXPECT_NEAR(drawn[0].Area(), c.coveredFraction * 20000.f, 1e-2f) << c.name;
        EXPECT_TRUE(drawn[0].Within(c.region)) << c.name;
    }
    // Zero and below must give no draw call at all, not a shape without area.
    for (float empty : {0.f, -0.5f}) {
        OneImage scene({200, 100});
        scene.image->type = ImageType::Filled;
        scene.image->fillAmount = empty;
        EXPECT_TRUE(scene.Draw().empty()) << "fill " << empty << " draws nothing";
    }
}

TEST(ImageFillTest, LinearFillsCropTheTextureWithTheRect) {
    OneImage scene({200, 100});
    scene.image->texture = scene.renderer.CreateTexture(Engine::Bitmap(64, 64));
    scene.image->type = ImageType::Filled;
    scene.image->fillAmount = .25f;
    // Looping over the returned vertices is sound because Draw gives a reference to stored data,
    // not a temporary.
    for (const auto& v : scene.Draw().at(0).vertices) {
        // u runs with x: the covered quarter shows the texture's left quarter.
        EXPECT_NEAR(v.uv.x, (v.position.x - 440.f) / 200.f, 1e-5f);
        EXPECT_LE(v.uv.x, .25f + 1e-5f);
    }
    // The same image is drawn again with another method, so nothing from the horizontal fill may
    // linger in its geometry.
    scene.image->fillMethod = FillMethod::Vertical;
    scene.image->fillAmount = .5f;
    for (const auto& v : scene.Draw().at(0).vertices) {
        // Texture rows run from the top: the bottom half of the rect shows v in [0.5, 1].
        EXPECT_NEAR(v.uv.y, 1.f - (v.position.y - 910.f) / 100.f, 1e-5f);
        EXPECT_GE(v.uv.y, .5f - 1e-5f);
    }
}

TEST(ImageFillTest, RadialFillsSweepTheAngleAroundTheCentre) {
    // A 200 x 200 image centred at (540, 960): x 440..640, y 860..1060.
    using Engine::UI::Origin360;
    // A tenth of a turn is 36 degrees. The centre is 100 above the bottom edge, so the sweep cuts
    // off 100 * tan 36, about 72.7, along it: a triangle of about 3633 square pixels where a tenth
    // would be 4000.
    const float tan36 = std::tan(36.f * Engine::Mathf::PI / 180.f);
    // Clockwise from the bottom runs to the left, then the top. The eighth matches its share of
    // the area exactly because 45 degrees ends in a corner: half of a 100 x 100 quadrant is 5000
    // of 40000. For three quarters the region is the whole rect, so there the area is the real
    // check.
    const FillCase cases[] = {
        {"quarter clockwise from the bottom",
         FillMethod::Radial360,
         int(Origin360::Bottom),
         .25f,
         true,
         .25f,
         {440, 860, 100, 100}},
        {"quarter counter-clockwise from the bottom",
         FillMethod::Radial360,
         int(Origin360::Bottom),
         .25f,
         false,
         .25f,
         {540, 860, 100, 100}},
        {"quarter clockwise from the top",
         FillMethod::Radial360,
         int(Origin360::Top),
         .25f,
         true,
         .25f,
         {540, 960, 100, 100}},
        {"half clockwise from the right",
         FillMethod::Radial360,
         int(Origin360::Right),
         .5f,
         true,
         .5f,
         {440, 860, 200, 100}},
        {"eighth clockwise from the left",
         FillMethod::Radial360,
         int(Origin360::Left),
         .125f,
         true,
         .125f,
         {440, 960, 100, 100}},
        {"three quarters",
         FillMethod::Radial360,
         int(Origin360::Bottom),
         .75f,
         true,
         .75f,
         {440, 860, 200, 200}},
        // 36 degrees off the bottom: a triangle to the bottom edge, not a tenth of the area.
        {"a tenth",
         FillMethod::Radial360,
         int(Origin360::Bottom),
         .1f,
         true,
         .5f * 100.f * 100.f * tan36 / 40000.f,
         {540 - 100 * tan36, 860, 100 * tan36, 100}},
        {"full",
         FillMethod::Radial360,
         int(Origin360::Bottom),
         1.f,
         true,
         1.f,
         {440, 860, 200, 200}},
    };
    for (const auto& c : cases) {
        OneImage scene({200, 200});
        scene.image->type = ImageType::Filled;
        scene.image->fillMethod = c.method;
        scene.image->fillOrigin = c.origin;
        scene.image->fillAmount = c.amount;
        scene.image->fillClockwise = c.clockwise;
        const auto& drawn = scene.Draw();
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_NEAR(drawn[0].Area(), c.coveredFraction * 40000.f, 0.5f) << c.name;
        EXPECT_TRUE(drawn[0].Within(c.region)) << c.name;
    }
    OneImage empty({200, 200});
    empty.image->type = ImageType::Filled;
    empty.image->fillMethod = FillMethod::Radial360;
    empty.image->fillAmount = 0.f;
    // As with the linear fills, an empty sweep must not reach the renderer.
    EXPECT_TRUE(empty.Draw().empty());
}

// The sweep starts at the bottom and runs clockwise without either being set. A quarter turn ends
// at the left, so it covers the bottom-left quadrant, 200 x 50 = 10000 square pixels.
TEST(ImageFillTest, RadialFillOfAWideRectIsMeasuredAsIfSquare) {
    OneImage scene({400, 100});
    scene.image->type = ImageType::Filled;
    scene.image->fillMethod = FillMethod::Radial360;
    scene.image->fillAmount = .25f;
    const auto& drawn = scene.Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].Area(), 10000.f, 0.5f);
    EXPECT_TRUE(drawn[0].Within({340, 910, 200, 50}));
}

TEST(ImageTest, SlicedImagesKeepTheirBordersAtAnySize) {
    OneImage scene({200, 100});
    scene.image->texture = scene.renderer.CreateTexture(Engine::Bitmap(30, 30));
    scene.image->type = ImageType::Sliced;
    scene.image->border = {10, 10, 10, 10};
    const auto& drawn = scene.Draw();
    ASSERT_EQ(drawn.size(), 1u);
    // Three columns by three rows of cells, two triangles of three indices per cell.
    EXPECT_EQ(drawn[0].indices.size(), 9u * 6u);
    EXPECT_NEAR(drawn[0].Area(), 20000.f, 1e-2f);
    // The bottom-left corner: 10 x 10 pixels showing the texture's bottom-left third.
    const auto& v = drawn[0].vertices;
    // The checks rely on the vertex order: the first cell is the bottom-left one, vertex 0 its
    // outer corner and vertex 2 the corner diagonally across.
    EXPECT_EQ(v[0].position, (Vector2{440, 910}));
    EXPECT_EQ(v[2].position, (Vector2{450, 920}));
    EXPECT_NEAR(v[0].uv.y, 1.f, 1e-6f);
    EXPECT_NEAR(v[2].uv.x, 1.f / 3.f, 1e-6f);
    // The border takes 10 of the texture's 30 rows from the bottom, which leaves v at 20 / 30.
    EXPECT_NEAR(v[2].uv.y, 2.f / 3.f, 1e-6f);

    // Narrower than its borders: they shrink in proportion and the middle column goes.
    scene.image->rectTransform()->sizeDelta = {15, 100};
    const auto& narrow = scene.Draw();
    EXPECT_EQ(narrow[0].indices.size(), 6u * 6u);
    EXPECT_NEAR(narrow[0].vertices[2].position.x - narrow[0].vertices[0].position.x, 7.5f, 1e-4f);

    // A multiplier of 2 draws the borders half as thick.
    scene.image->rectTransform()->sizeDelta = {200, 100};
    scene.image->pixelsPerUnitMultiplier = 2.f;
    EXPECT_EQ(scene.Draw()[0].vertices[2].position, (Vector2{445, 915}));
}

// The 100 x 50 texture fits the square rect at full width and leaves 50 of its height over. The
// pivot decides where the rect lies and also how that space is split: at (0, 0) the rect is y
// 960..1060 and the image sits at its bottom, at (1, 1) it is y 860..960 and the image sits at its
// top.
TEST(ImageTest, PreserveAspectFitsTheTextureKeepingThePivot) {
    struct Case {
        Vector2 pivot;
        Rect expected;
    } cases[] = {
        {{.5f, .5f}, {490, 935, 100, 50}},
        {{0.f, 0.f}, {540, 960, 100, 50}},
        {{1.f, 1.f}, {440, 910, 100, 50}},
    };
    for (const auto& c : cases) {
        OneImage scene({100, 100});
        scene.image->texture = scene.renderer.CreateTexture(Engine::Bitmap(100, 50));
        scene.image->preserveAspect = true;
        scene.image->rectTransform()->pivot = c.pivot;
        const auto& drawn = scene.Draw();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(drawn[0].Within(c.expected)) << c.pivot.x;
        EXPECT_NEAR(drawn[0].Area(), 5000.f, 1e-2f);
    }
}

// The ids that should appear are numbered in the order expected; 5, 8 and 9 belong to images that
// must not be drawn.
TEST(UIDrawTest, CanvasesDrawBySortingOrderAndTheirTreesDepthFirst) {
    UIScene scene;
    RecordingRenderer renderer;
    // Each image's red channel names it.
    auto tag = [](Image& image, int id) { image.color = {id / 10.f, 0.f, 0.f, 1.f}; };
    // The canvas that must be drawn last is made first, so creation order cannot give the right
    // result by accident.
    auto& top = scene.AddCanvas("Top", 5);
    auto& bottom = scene.AddCanvas("Bottom", 0);
    auto& a = scene.AddImage(top.gameObject(), "A", {}, {10, 10});
    tag(a, 6);
    auto& p = scene.AddImage(bottom.gameObject(), "P", {}, {10, 10});
    tag(p, 1);
    auto& q = scene.AddImage(bottom.gameObject(), "Q", {}, {10, 10});
    tag(q, 3);
    auto& child = scene.AddImage(p.gameObject(), "P.child", {}, {10, 10});
    tag(child, 2);
    // A nested canvas that sorts on its own goes above the whole bottom canvas.
    auto& lifted = scene.AddImage(q.gameObject(), "Lifted", {}, {10, 10});
    tag(lifted, 7);
    auto& nested = lifted.gameObject().AddComponent<Engine::UI::Canvas>();
    // With its own sorting, order 9 puts this image after canvas Top at 5, although its parent
    // belongs to canvas Bottom.
    nested.overrideSorting = true;
    nested.sortingOrder = 9;
    auto& hiddenParent = scene.AddImage(bottom.gameObject(), "Hidden", {}, {10, 10});
    tag(hiddenParent, 8);
    tag(scene.AddImage(hiddenParent.gameObject(), "Hidden.child", {}, {10, 10}), 9);
    // An inactive object takes its whole subtree with it, so neither 8 nor 9 shows up.
    hiddenParent.gameObject().SetActive(false);
    auto& disabled = scene.AddImage(bottom.gameObject(), "Disabled", {}, {10, 10});
    tag(disabled, 5);
    tag(scene.AddImage(disabled.gameObject(), "Disabled.child", {}, {10, 10}), 4);
    // Disabling the component hides just that image. Its object stays active, so the child with id
    // 4 is still drawn.
    disabled.SetEnabled(false);

    scene.ui().Draw(renderer);
    std::vector<int> order;
    // Undoes the tagging: red 0.3 times 10 rounds to 3. Rounding is needed because tenths are not
    // exact in floating point.
    for (const auto& g : renderer.geometry)
        order.push_back(int(std::lround(g.vertices[0].color.r * 10.f)));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 6, 7}));
}

TEST(UIDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    UIScene scene;
    RecordingRenderer renderer;
    auto& canvas = scene.AddCanvas();
    auto& panel = scene.AddImage(canvas.gameObject(), "Panel", {}, {100, 100});
    panel.gameObject().AddComponent<Engine::UI::CanvasGroup>().alpha = .5f;
    auto& inner = scene.AddImage(panel.gameObject(), "Inner", {}, {50, 50});
    inner.color = {1.f, 1.f, 1.f, .8f};
    inner.gameObject().AddComponent<Engine::UI::CanvasGroup>().alpha = .5f;
    auto& free = scene.AddImage(inner.gameObject(), "Free", {}, {20, 20});
    auto& own = free.gameObject().AddComponent<Engine::UI::CanvasGroup>();
    own.alpha = .9f;
    // Cuts this group off from the two above it, so its 0.9 is used as it is.
    own.ignoreParentGroups = true;

    scene.ui().Draw(renderer);
    ASSERT_EQ(renderer.geometry.size(), 3u);
    EXPECT_FLOAT_EQ(renderer.geometry[0].vertices[0].color.a, .5f);
    // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(renderer.geometry[1].vertices[0].color.a, .8f * .25f);
    EXPECT_FLOAT_EQ(renderer.geometry[2].vertices[0].color.a, .9f);

    // A group at alpha 0 hides the subtree without drawing it.
    panel.gameObject().GetComponent<Engine::UI::CanvasGroup>()->alpha = 0.f;
    // The recorder adds to its list, so without this the three earlier draws would be counted
    // again.
    renderer.Clear();
    scene.ui().Draw(renderer);
    EXPECT_EQ(renderer.geometry.size(), 1u);  // only the child that ignores its parents
}

TEST(UIDrawTest, TheUIDrawsAsARenderSystemOverlayWhenTheFrameIsDrawn) {
    // Either order of creation: a render system that exists before the UI, or one that
    // arrives after it.
    for (bool renderFirst : {true, false}) {
        UIScene scene;
        RecordingRenderer renderer;
        auto addRender = [&] {
            scene.runtime().AddSystem(std::make_unique<Engine::RenderSystem>(renderer));
        };
        if (renderFirst) addRender();
        auto& canvas = scene.AddCanvas();
        scene.AddImage(canvas.gameObject(), "Image", {}, {10, 10});
        if (!renderFirst) addRender();
        // The second argument says whether the frame is drawn; the zero time step keeps time out
        // of the test.
        scene.runtime().Step(0.f, true);
        EXPECT_EQ(renderer.geometry.size(), 1u) << renderFirst;
        scene.runtime().Step(0.f, false);  // frames that are not drawn draw nothing
        // The list was not cleared, so the count stays at 1 only if the second step added nothing.
        EXPECT_EQ(renderer.geometry.size(), 1u) << renderFirst;
    }
    UIScene bare;
    RecordingRenderer renderer;
    Engine::UI::DrawAll(bare.runtime(), renderer);  // no UI at all: nothing, and no harm
    EXPECT_TRUE(renderer.geometry.empty());
}

}  // namespace
