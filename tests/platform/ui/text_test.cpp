#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/ui.h"
#include "recording_renderer.h"
#include "ui_scene.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RichSpan;
using Engine::UI::Text;
using Engine::UI::TextAnchor;
using TestSupport::RecordingRenderer;
using TestSupport::UIScene;

// The range is half open: Span(0, 4) covers the first four characters of the plain text, counted
// without tags. The style stays at its defaults.
RichSpan Span(uint32_t begin, uint32_t end) {
    RichSpan span;
    span.begin = begin;
    span.end = end;
    return span;
}
// The span comes in by value, so the helper changes its own copy. The comma returns the whole
// span, not the assigned flag, which lets the helpers nest as in Bold(Italic(...)).
RichSpan Bold(RichSpan s) {
    return s.bold = true, s;
}
RichSpan Italic(RichSpan s) {
    return s.italic = true, s;
}
RichSpan Colored(RichSpan s, Color c) {
    return s.color = c, s;
}
RichSpan Sized(RichSpan s, float size) {
    return s.size = size, s;
}

// The expected spans cover the plain text without gaps, and neighbours of equal style are joined:
// two bold letters in separate tags give one span. Closing an inner colour brings back the outer
// one. An unclosed tag lasts to the end, while a stray closing tag, an unknown tag or a bad colour
// stays as text along with its closing tag. Empty input gives no spans.
TEST(RichTextTest, TagsBecomeStyledSpansAndUnknownMarkupStaysText) {
    struct Case {
        const char* source;
        std::string plain;
        std::vector<RichSpan> spans;
    } cases[] = {
        {"plain", "plain", {Span(0, 5)}},
        {"<b>Bold</b> text", "Bold text", {Bold(Span(0, 4)), Span(4, 9)}},
        {"<color=#FF000080>red</color>!",
         "red!",
         {Colored(Span(0, 3), {1.f, 0.f, 0.f, 128 / 255.f}), Span(3, 4)}},
        {"<color=#00FF00>g</color>", "g", {Colored(Span(0, 1), {0.f, 1.f, 0.f, 1.f})}},
        {"<color=yellow>y</color>", "y", {Colored(Span(0, 1), {1.f, 1.f, 0.f, 1.f})}},
        {"<size=50>big</size>", "big", {Sized(Span(0, 3), 50.f)}},
        {"<b><i>x</i></b>y", "xy", {Bold(Italic(Span(0, 1))), Span(1, 2)}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>",
         "abc",
         {Colored(Span(0, 1), Color::Red()), Colored(Span(1, 2), {0.f, 0.f, 1.f, 1.f}),
          Colored(Span(2, 3), Color::Red())}},
        {"<b>a</b><b>b</b>", "ab", {Bold(Span(0, 2))}},
        {"a < b > c", "a < b > c", {Span(0, 9)}},
        {"</b>oops", "</b>oops", {Span(0, 8)}},
        {"<u>under</u>", "<u>under</u>", {Span(0, 12)}},
        {"<color=#XYZ>bad</color>", "<color=#XYZ>bad</color>", {Span(0, 23)}},
        {"<b>unclosed", "unclosed", {Bold(Span(0, 8))}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        std::string plain;
        std::vector<RichSpan> spans;
        // Both outputs are fresh for each case, so nothing from the case before can hide a missing
        // result.
        Engine::UI::ParseRichText(c.source, plain, spans);
        EXPECT_EQ(plain, c.plain) << c.source;
        EXPECT_EQ(spans, c.spans) << c.source;
    }
}

// A label on a 1080 x 1920 canvas at scale 1: a 400 x 200 box centred at (540, 960), so its
// local box runs from (-200, -100) to (200, 100).
struct OneLabel {
    UIScene scene;
    RecordingRenderer renderer;
    Text* text;

    explicit OneLabel(Vector2 size = {400, 200}, int width = 1080, int height = 1920)
        : scene(width, height) {
        auto& canvas = scene.AddCanvas();
        auto& rt = scene.AddRect(canvas.gameObject(), "Label", {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                                 {}, size);
        text = &rt.gameObject().AddComponent<Text>();
        text->fontSize = 20.f;  // code points 10 wide, lines 25 tall, ascent 20
    }
    // The recorder is cleared first, so the list holds this frame's calls alone. The returned
    // reference points into the recorder: the next Draw replaces what an earlier reference shows,
    // so results have to be checked before drawing again.
    const std::vector<RecordingRenderer::TextCall>& Draw() {
        renderer.Clear();
        scene.ui().Draw(renderer);
        return renderer.texts;
    }
};

// The box spans -200 to 200, so a 40 wide text starts at -200, -20 or 160. In the middle row the
// 25 tall line has its top at 12.5, and the ascent of 20 puts the baseline at -7.5.
TEST(TextTest, AlignmentPlacesTheBaselineInEachOfTheNinePositions) {
    // "abcd" is 40 wide. Rows: top baseline 100 - 20; middle 12.5 - 20; bottom -100 + 25 - 20.
    struct Case {
        TextAnchor anchor;
        Vector2 baseline;  // local
    } cases[] = {
        {TextAnchor::UpperLeft, {-200, 80}},      {TextAnchor::UpperCenter, {-20, 80}},
        {TextAnchor::UpperRight, {160, 80}},      {TextAnchor::MiddleLeft, {-200, -7.5f}},
        {TextAnchor::MiddleCenter, {-20, -7.5f}}, {TextAnchor::MiddleRight, {160, -7.5f}},
        {TextAnchor::LowerLeft, {-200, -95}},     {TextAnchor::LowerCenter, {-20, -95}},
        {TextAnchor::LowerRight, {160, -95}},
    };
    for (const auto& c : cases) {
        OneLabel label;
        label.text->text = "abcd";
        label.text->alignment = c.anchor;
        const auto& drawn = label.Draw();
        // Checked before the first entry is read, because indexing an empty list would be
        // undefined.
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].text, "abcd");
        // The local baseline is moved by the box's centre: UpperRight (160, 80) is expected at
        // (700, 1040).
        EXPECT_NEAR(drawn[0].baseline.x, 540.f + c.baseline.x, 1e-3f) << int(c.anchor);
        EXPECT_NEAR(drawn[0].baseline.y, 960.f + c.baseline.y, 1e-3f) << int(c.anchor);
    }
}

TEST(TextTest, MarkupIsDrawnAsRunsWithTheirStylesAndNoTags) {
    OneLabel label;
    label.text->text = "Get <color=#FF0000FF><b>50</b></color> coins";
    // The half alpha is there to show that a tag's colour does not replace the label's fading: the
    // tag's alpha of 1 times 0.5 gives 0.5.
    label.text->color = {1.f, 1.f, 1.f, .5f};
    const auto& drawn = label.Draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "Get ");
    EXPECT_EQ(drawn[1].text, "50");
    EXPECT_EQ(drawn[2].text, " coins");
    EXPECT_FALSE(drawn[0].style.bold);
    EXPECT_TRUE(drawn[1].style.bold);
    EXPECT_FALSE(drawn[2].style.bold);
    // The tag's colour, faded with the label; plain runs take the label's colour.
    EXPECT_EQ(drawn[1].color, (Color{1.f, 0.f, 0.f, .5f}));
    EXPECT_EQ(drawn[0].color, label.text->color);
    // Runs follow each other along one baseline: "Get " is 40 wide, bold "50" 24.
    EXPECT_NEAR(drawn[1].baseline.x - drawn[0].baseline.x, 40.f, 1e-3f);
    // The space at the end of "Get " counts towards its width, 4 * 10 = 40. Bold code points are
    // 12 wide, so the last run starts 24 after the second.
    EXPECT_NEAR(drawn[2].baseline.x - drawn[1].baseline.x, 24.f, 1e-3f);
    EXPECT_EQ(drawn[0].baseline.y, drawn[2].baseline.y);

    // Without rich text the tags are ordinary characters.
    label.text->richText = false;
    // With its tags shown the text has 44 characters and is 440 wide, more than the box's 400.
    // Without overflow it would wrap and not come out as one call.
    label.text->horizontalOverflow = Engine::UI::HorizontalOverflow::Overflow;
    const auto& raw = label.Draw();
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].text, label.text->text);
}

// A line may fill the width exactly: "aaa bbb ccc" is 110 wide and stays whole at 110, but breaks
// at 100. The space at the break is dropped. A word longer than the line is cut where the width
// ends, so ten of twelve letters fit into 100. Accented letters take two bytes in UTF-8 but count
// as one code point of 10.
TEST(TextTest, WordWrapBreaksBetweenWordsAndInsideWordsThatCannotFit) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", 100, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {"abcdefghijkl", 100, {"abcdefghij", "kl"}},
        {"one\ntwo three", 400, {"one", "two three"}},
        {"héllo wörld", 60, {"héllo", "wörld"}},
        {"ééééé", 30, {"ééé", "éé"}},  // broken between code points, never inside one
    };
    for (const auto& c : cases) {
        OneLabel label({c.width, 200});
        label.text->text = c.text;
        const auto& drawn = label.Draw();
        std::vector<std::string> lines;
        // These texts have no markup, so each line is one draw call and the calls can be compared
        // as lines.
        for (const auto& t : drawn) lines.push_back(t.text);
        EXPECT_EQ(lines, c.lines) << c.text;
        // Starts at the second line to compare it with the one above; y points up, so the baseline
        // falls by one line height of 25.
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i - 1].baseline.y - drawn[i].baseline.y, 25.f, 1e-3f) << c.text;
    }
    OneLabel overflow({100, 200});
    overflow.text->text = "aaa bbb ccc";
    overflow.text->horizontalOverflow = Engine::UI::HorizontalOverflow::Overflow;
    // The text is 110 wide in a box of 100, and overflow keeps it on one line all the same.
    ASSERT_EQ(overflow.Draw().size(), 1u);
    EXPECT_EQ(overflow.renderer.texts[0].text, "aaa bbb ccc");
}

TEST(TextTest, TruncateDropsLinesThatDoNotFitTheHeight) {
    for (auto mode :
         {Engine::UI::VerticalOverflow::Truncate, Engine::UI::VerticalOverflow::Overflow}) {
        OneLabel label({100, 30});
        label.text->text = "aaa bbb ccc";
        label.text->verticalOverflow = mode;
        // The text wraps into two lines, 50 tall together, in a box 30 high. Truncating keeps the
        // first, which needs 25; overflowing keeps both.
        size_t expected = mode == Engine::UI::VerticalOverflow::Truncate ? 1u : 2u;
        EXPECT_EQ(label.Draw().size(), expected);
        // The stored layout has to agree with what was drawn, so dropped lines are not counted.
        EXPECT_EQ(label.text->lastLayout().lineCount, int(expected));
    }
}

TEST(TextTest, BestFitPicksTheLargestSizeThatFits) {
    // 9 code points on one line need 4.5 s <= 100 and 1.25 s <= 30: s = 22 at most.
    OneLabel label({100, 30});
    label.text->text = "aaaa aaaa";
    label.text->bestFit = true;
    label.text->bestFitMinSize = 10;
    label.text->bestFitMaxSize = 40;
    const auto& drawn = label.Draw();
    ASSERT_EQ(drawn.size(), 1u);
    // At 22 the line is 99 wide and 27.5 tall and fits; at 23 it would be 103.5 wide. The exact
    // limit of 100 / 4.5 is about 22.2, so the result is a whole size.
    EXPECT_FLOAT_EQ(drawn[0].style.size, 22.f);
    EXPECT_FLOAT_EQ(label.text->lastLayout().fontSize, 22.f);
    EXPECT_TRUE(label.text->lastLayout().fits);

    // Too much text for any size in range: the smallest size is used.
    label.text->text = "aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa";
    label.Draw();
    EXPECT_FLOAT_EQ(label.text->lastLayout().fontSize, 10.f);
}

// Both the label's font size and the size in a tag are multiplied by the canvas scale on the way
// to the renderer: 60 becomes 30 and 40 becomes 20. The tag's size replaces the label's and is not
// relative to it.
TEST(TextTest, SizesAreInCanvasUnitsAndScaleWithTheCanvas) {
    OneLabel label({400, 200}, 540, 960);  // canvas scale 0.5
    label.text->text = "<size=60>Big</size> small";
    label.text->fontSize = 40.f;
    const auto& drawn = label.Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FLOAT_EQ(drawn[0].style.size, 30.f);
    EXPECT_FLOAT_EQ(drawn[1].style.size, 20.f);
    // "Big" at 60 units is 90 units wide: 45 pixels.
    EXPECT_NEAR(drawn[1].baseline.x - drawn[0].baseline.x, 45.f, 1e-3f);
}

TEST(TextTest, LayoutIsKeptUntilSomethingItDependsOnChanges) {
    OneLabel label;
    label.text->text = "steady";
    label.Draw();
    int measured = label.renderer.measureCalls;
    // Without this, a count that stayed at 0 would pass the next comparison and prove nothing.
    EXPECT_GT(measured, 0);
    label.Draw();
    EXPECT_EQ(label.renderer.measureCalls, measured);  // nothing measured again
    ASSERT_EQ(label.renderer.texts.size(), 1u);
    label.text->text = "changed text";
    ASSERT_EQ(label.Draw().size(), 1u);
    // A changed string must be laid out anew, or the old text would be drawn again.
    EXPECT_EQ(label.renderer.texts[0].text, "changed text");
    label.text->rectTransform()->sizeDelta = {60, 200};
    // Six code points fit into 60, so "changed" is cut inside the word and the text becomes
    // "change" and "d text".
    EXPECT_EQ(label.Draw().size(), 2u);  // the narrower box wraps it
}

}  // namespace
