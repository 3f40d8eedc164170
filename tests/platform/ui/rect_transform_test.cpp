/*
 * Checks how anchors, pivot, offsets, rotation and scale turn into rects and points on the screen.
 * The tests build a scene, add rects to it and compare the computed result with numbers worked out
 * by hand. Layout fields are in canvas units while the screen queries answer in pixels, so the
 * canvas scale stands between the two; on a 1080 x 1920 screen it is 1 and they agree. Layout
 * fields are often changed and queried again with no frame in between, so a query has to reflect
 * the latest values. The safe area test is the one that steps a frame before it looks again.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "ui_scene.h"

namespace {

using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using TestSupport::UIScene;

// The four values are compared one by one, so a failure shows which one is off, and the text tells
// the case it came from. The tolerance leaves room for float rounding.
void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

void ExpectPoint(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The size is the anchor span times the canvas plus the size field. The pivot lands at its share
// of the anchor span plus the position. For "anchor span plus size" the width is 0.5 * 1080 + 20 =
// 560, the height 0.5 * 1920 - 60 = 900, and the left edge 270 + 5 = 275.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // in canvas units from the canvas's bottom-left corner
};

// A 1080 x 1920 canvas: where each arrangement of anchors, pivot and offsets puts the rect.
const LayoutCase kLayoutCases[] = {
    {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
    {"stretch with insets",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {-10, -10},
     {-40, -60},
     {10, 20, 1040, 1860}},
    {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
    {"pivot at top-left", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 100}, {540, 860, 100, 100}},
    {"anchor span plus size",
     {.25f, 0},
     {.75f, .5f},
     {0, 0},
     {5, 0},
     {20, -60},
     {275, 0, 560, 900}},
};

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectOnCanvasesOfAnyScale) {
    // The same layout on the reference screen and on screens half and a quarter its size.
    for (float scale : {1.f, 0.5f, 0.25f}) {
        // The three scales give whole pixel sizes (1080, 540 and 270 wide), so the cast to int
        // loses nothing and the aspect stays that of the reference.
        UIScene scene(int(1080 * scale), int(1920 * scale));
        auto& canvas = scene.AddCanvas();
        // The expected rects below are multiplied by this scale, so the test stops here if the
        // canvas disagrees.
        ASSERT_FLOAT_EQ(canvas.scaleFactor(), scale);
        for (const auto& c : kLayoutCases) {
            // The rects of earlier cases stay on the canvas as siblings; they must not affect
            // where this one lands.
            auto& rt = scene.AddRect(canvas.gameObject(), c.name, c.anchorMin, c.anchorMax, c.pivot,
                                     c.position, c.size);
            Rect e = c.expected;
            ExpectRect(rt.GetScreenRect(),
                       {e.x * scale, e.y * scale, e.width * scale, e.height * scale},
                       std::string(c.name) + " at scale " + std::to_string(scale));
            // The local rect stays in canvas units at any scale and has its origin at the pivot:
            // the "centre" case gives (-100, -50, 200, 100).
            ExpectRect(rt.rect(), {-c.pivot.x * e.width, -c.pivot.y * e.height, e.width, e.height},
                       std::string(c.name) + " local rect");
        }
    }
}

TEST(RectTransformTest, NestedRectsLayOutInsideTheirParent) {
    UIScene scene;
    auto& canvas = scene.AddCanvas();
    auto& panel =
        scene.AddRect(canvas.gameObject(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    // The band has no size of its own, so its anchors alone shape it: x from 100 to 300 and y from
    // 150 to 300 inside the 400 x 300 panel. Adding the panel's corner (100, 200) gives (200, 350,
    // 200, 150).
    auto& band = scene.AddRect(panel.gameObject(), "Band", {.25f, .5f}, {.75f, 1}, {.5f, .5f},
                               {0, 0}, {0, 0});
    auto& dot = scene.AddRect(band.gameObject(), "Dot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 0},
                              {50, 50});
    ExpectRect(band.GetScreenRect(), {200, 350, 200, 150}, "band");
    // The band's centre is (300, 425). The dot's pivot sits 10 to the right of it, and half its
    // size of 50 comes off both ways: (285, 400).
    ExpectRect(dot.GetScreenRect(), {285, 400, 50, 50}, "dot");

    // Moving the parent moves the children with it.
    panel.anchoredPosition = {0, 0};
    // The panel went 100 left and 200 down, and the dot, two levels below it, shifts by the same
    // amount.
    ExpectRect(dot.GetScreenRect(), {185, 200, 50, 50}, "dot after the panel moved");
}

// The factor is (width / 1080)^(1 - match) * (height / 1920)^match. For a square 1080 screen at
// 0.5 that is sqrt(1 * 0.5625) = 0.75, where a linear blend would give 0.78125.
TEST(RectTransformTest, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
    struct Case {
        int width, height;
        float match;
        float expected;
    } cases[] = {
        {1080, 1080, 0.f, 1.f},      // width matched
        {1080, 1080, 1.f, 0.5625f},  // height matched: 1080 / 1920
        {1080, 1080, .5f, 0.75f},    // the geometric mean of the two
        {2160, 3840, .3f, 2.f},      // same aspect: any match gives the ratio
    };
    for (const auto& c : cases) {
        UIScene scene(c.width, c.height);
        auto& canvas = scene.AddCanvas();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-5f) << c.width << "x" << c.height;
        // Canvas size times scale must give back the screen: at a factor of 0.75 the square screen
        // is 1440 units wide, and 1440 * 0.75 = 1080.
        Vector2 size = canvas.size();
        EXPECT_NEAR(size.x * c.expected, float(c.width), 1e-2f);
        EXPECT_NEAR(size.y * c.expected, float(c.height), 1e-2f);
    }
    UIScene scene(540, 960);
    auto& canvas = scene.AddCanvas();
    // Fitting this screen to the reference would give 0.5. The factor set by hand replaces that,
    // and the canvas width follows it: 540 / 0.25 = 2160.
    canvas.SetScaleFactor(0.25f);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.25f);
    EXPECT_FLOAT_EQ(canvas.size().x, 2160.f);
}

TEST(RectTransformTest, TransformRotationAndScaleApplyAboutThePivot) {
    UIScene scene;
    auto& canvas = scene.AddCanvas();
    auto& card = scene.AddRect(canvas.gameObject(), "Card", {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                               {0, 0}, {400, 200});
    auto& badge = scene.AddRect(card.gameObject(), "Badge", {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                                {100, 0}, {20, 20});

    card.transform().localRotation = Quaternion::AngleZ(90.f);
    // A quarter turn about the centre (540, 960) swaps the extents, so the 400 x 200 card covers
    // 200 x 400 on the screen.
    ExpectRect(card.GetScreenRect(), {440, 760, 200, 400}, "rotated card");
    // The badge's offset (100, 0) from the card's pivot turns counterclockwise into (0, 100).
    ExpectPoint(badge.GetScreenPosition(), {540, 1060}, "badge turns with the card");
    EXPECT_TRUE(badge.ContainsScreenPoint({540, 1065}));
    // This is where the badge was before the turn, so the hit test has to use the rotated place.
    EXPECT_FALSE(badge.ContainsScreenPoint({640, 960}));

    // The rotation is taken back first, so the numbers below show the scale alone: 400 x 200
    // doubles to 800 x 400 about the same centre, and the badge's offset grows from 100 to 200.
    card.transform().localRotation = Quaternion::Identity();
    card.transform().localScale = {2.f, 2.f, 1.f};
    ExpectRect(card.GetScreenRect(), {140, 760, 800, 400}, "scaled card");
    ExpectPoint(badge.GetScreenPosition(), {740, 960}, "badge moves out with the scale");

    // A pivot at the left edge keeps that edge in place while scaling.
    card.pivot = {0.f, 0.5f};
    ExpectRect(card.GetScreenRect(), {540, 760, 800, 400}, "scaled from its left edge");
}

TEST(RectTransformTest, TransformPositionMirrorsTheLayoutInScreenPixels) {
    UIScene scene(540, 960);  // canvas scale 0.5
    auto& canvas = scene.AddCanvas();
    auto& rt = scene.AddRect(canvas.gameObject(), "Button", {0, 0}, {0, 0}, {.5f, .5f}, {200, 400},
                             {100, 100});
    // The Transform is read after a layout call, here this one and at the end of the test
    // GetScreenPosition. The position (200, 400) in canvas units becomes (100, 200) in pixels.
    rt.ComputeLayout();
    Vector3 world = rt.transform().GetPosition();
    EXPECT_NEAR(world.x, 100.f, 1e-3f);
    EXPECT_NEAR(world.y, 200.f, 1e-3f);

    // Writing the Transform (as tweens of positions do) moves the rect.
    rt.transform().SetPosition({300.f, 50.f, 0.f});
    ExpectPoint(rt.GetScreenPosition(), {300, 50}, "moved through the Transform");
    // The way back divides by the scale: 300 / 0.5 = 600 and 50 / 0.5 = 100. The anchors are at
    // the canvas's corner, so nothing else is subtracted.
    ExpectPoint(rt.anchoredPosition, {600, 100}, "anchoredPosition follows");

    // Writing anchoredPosition wins over the Transform it last wrote.
    rt.anchoredPosition = {20, 40};
    ExpectPoint(rt.GetScreenPosition(), {10, 20}, "moved through anchoredPosition");
    EXPECT_NEAR(rt.transform().GetPosition().x, 10.f, 1e-3f);
}

// The parent is turned, scaled and anchored to another corner, and the child has stretched anchors
// and an uneven pivot. Setting the position has to undo all of these to find the offset that puts
// the pivot on the given pixel.
TEST(RectTransformTest, SetScreenPositionPutsThePivotThereEvenUnderARotatedParent) {
    UIScene scene;
    auto& canvas = scene.AddCanvas();
    auto& holder = scene.AddRect(canvas.gameObject(), "Holder", {1, 1}, {1, 1}, {1, 1}, {-50, -50},
                                 {300, 300});
    holder.transform().localRotation = Quaternion::AngleZ(30.f);
    holder.transform().localScale = {1.5f, 1.5f, 1.f};
    auto& hand =
        scene.AddRect(holder.gameObject(), "Hand", {0, 0}, {1, 0}, {.2f, .7f}, {3, 4}, {-100, 40});
    hand.SetScreenPosition({123.f, 456.f});
    ExpectPoint(hand.GetScreenPosition(), {123, 456}, "hand");
}

TEST(RectTransformTest, OffsetsStretchAndSizeHelpersAgreeWithTheLayout) {
    UIScene scene;
    auto& canvas = scene.AddCanvas();
    auto& rt = scene.AddRect(canvas.gameObject(), "Panel", {.5f, .5f}, {.5f, .5f}, {.3f, .6f},
                             {7, 9}, {10, 10});
    // The arguments are the left, bottom, right and top insets, so the size is 1080 - 10 - 30 =
    // 1040 by 1920 - 20 - 40 = 1860. The old centre anchors, position and uneven pivot must leave
    // no trace in the result.
    rt.Stretch(10, 20, 30, 40);
    ExpectRect(rt.GetScreenRect(), {10, 20, 1040, 1860}, "stretched");
    ExpectPoint(rt.offsetMin(), {10, 20}, "offsetMin");
    // The upper offsets are measured from the top-right corner, so insets show up as negative
    // numbers.
    ExpectPoint(rt.offsetMax(), {-30, -40}, "offsetMax");

    rt.SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 500.f);
    // Changing one axis must leave the other at its stretched size.
    EXPECT_NEAR(rt.size().x, 500.f, 1e-3f);
    EXPECT_NEAR(rt.size().y, 1860.f, 1e-3f);

    auto& bar =
        scene.AddRect(canvas.gameObject(), "Bar", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 30});
    bar.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, 80.f);
    // Both anchors are at one point, so the anchor span adds nothing and sizeDelta is the size
    // itself.
    EXPECT_EQ(bar.sizeDelta, (Vector2{100, 80}));
}

TEST(RectTransformTest, SafeAreaFitsTheDisplaysSafeAreaAndFollowsItsChanges) {
    UIScene scene;
    scene.runtime().display().safeArea = {0.f, 100.f, 1080.f, 1720.f};
    auto& canvas = scene.AddCanvas();
    auto& rt = Engine::UI::CreateUIObject(scene.runtime(), "Safe", &canvas.gameObject());
    rt.gameObject().AddComponent<Engine::UI::SafeArea>();
    // The rect matches before any frame has been stepped.
    ExpectRect(rt.GetScreenRect(), {0, 100, 1080, 1720}, "notched");

    // The phone turns: a new size and safe area, picked up in the next frame.
    scene.runtime().display() = {1920, 1080, Rect{80.f, 0.f, 1760.f, 1080.f}};
    scene.Step();
    ExpectRect(rt.GetScreenRect(), {80, 0, 1760, 1080}, "after the change");
}

TEST(RectTransformTest, CanvasOfARectAndRectsOutsideAnyCanvas) {
    UIScene scene;
    auto& canvas = scene.AddCanvas();
    auto& inner =
        scene.AddRect(canvas.gameObject(), "Inner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    EXPECT_EQ(inner.canvas(), &canvas);
    EXPECT_TRUE(inner.ComputeLayout().underCanvas);

    auto& loose = Engine::UI::CreateUIObject(scene.runtime(), "Loose", nullptr);
    loose.sizeDelta = {10, 10};
    EXPECT_EQ(loose.canvas(), nullptr);
    EXPECT_FALSE(loose.ComputeLayout().underCanvas);
    // Without a canvas the rect is placed against the 1080 x 1920 screen. Its centre is at (540,
    // 960), and half its size of 10 comes off: (535, 955).
    ExpectRect(loose.GetScreenRect(), {535, 955, 10, 10}, "against the bare screen");
}

}  // namespace
