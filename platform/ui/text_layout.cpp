/*
 * Breaks plain text into lines, measures them and places single-style runs inside a box whose y
 * axis points up. Breaking yields byte ranges, measuring gives each line its ascent, height and
 * width, and placement walks down from a top edge set by the alignment. Best fit repeats the whole
 * process at different font sizes and relies on the fit result. Spans are expected to cover the
 * text in order, because text outside them is neither measured nor placed.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

constexpr float kSlack = 1e-3f;  // measuring the same text twice may differ in the last bits

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// The byte after the UTF-8 code point that starts at i.
uint32_t NextCodePoint(std::string_view s, uint32_t i) {
    // Steps over continuation bytes, whose top bits are 10, so a two-byte character at 0 leads to
    // 2 and is never cut in half.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// A byte range of the plain text, end exclusive; begin equals end for an empty line.
struct Line {
    uint32_t begin, end;
};

// Holds views and references to its inputs, so it must not outlive the call that builds it.
class Layouter {
public:
    Layouter(const TextMeasurer& m, std::string_view plain, std::span<const RichSpan> spans,
             const TextSettings& s)
        : m_(m), plain_(plain), spans_(spans), s_(s) {}

    FontStyle StyleOf(int span) const {
        FontStyle style{s_.fontSize, s_.bold, s_.italic};
        if (span < 0) return style;
        const RichSpan& r = spans_[span];
        // A size from a tag replaces the label's size, while bold and italic add to the label's
        // own and cannot switch them off.
        if (r.size) style.size = *r.size;
        style.bold = style.bold || r.bold;
        style.italic = style.italic || r.italic;
        return style;
    }

    // Gives an empty line a style to take its height from. A position at the very end of the text
    // lies in no span and takes the last one; without spans the result is -1, the label's own
    // style.
    int SpanAt(uint32_t pos) const {
        for (size_t i = 0; i < spans_.size(); ++i)
            if (pos >= spans_[i].begin && pos < spans_[i].end) return int(i);
        return spans_.empty() ? -1 : int(spans_.size()) - 1;
    }

    // Calls f(begin, end, span) for each single-style piece of [begin, end).
    template <class F>
    void ForEachPiece(uint32_t begin, uint32_t end, F&& f) const {
        if (spans_.empty()) {
            if (end > begin) f(begin, end, -1);
            return;
        }
        for (size_t i = 0; i < spans_.size(); ++i) {
            // Clips each span to the requested range, so a word that is half bold comes out as two
            // pieces.
            uint32_t b = std::max(begin, spans_[i].begin), e = std::min(end, spans_[i].end);
            if (e > b) f(b, e, int(i));
        }
    }

    float Width(uint32_t begin, uint32_t end) const {
        float w = 0.f;
        ForEachPiece(begin, end, [&](uint32_t b, uint32_t e, int span) {
            w += m_.Width(plain_.substr(b, e - b), StyleOf(span));
        });
        return w;
    }

    // Greedy line breaking: words move to the next line when they overflow; a word wider than
    // the whole box is broken between code points.
    void Break(float boxWidth, std::vector<Line>& lines, bool& brokeWord) const {
        bool wrap = s_.horizontalOverflow == HorizontalOverflow::Wrap;
        auto n = static_cast<uint32_t>(plain_.size());
        uint32_t pos = 0, lineBegin = 0, lineEnd = 0;
        bool hasWord = false;
        // Measures from the start of the line, so spaces between words count towards the width.
        auto fits = [&](uint32_t end) { return Width(lineBegin, end) <= boxWidth + kSlack; };
        while (pos < n) {
            char c = plain_[pos];
            if (c == '\n') {
                // The line ends at its last word, which drops trailing spaces; a line of spaces
                // alone becomes empty.
                lines.push_back({lineBegin, hasWord ? lineEnd : lineBegin});
                lineBegin = lineEnd = ++pos;
                hasWord = false;
                continue;
            }
            if (IsSpace(c)) {
                ++pos;
                continue;
            }
            uint32_t e = pos;
            while (e < n && !IsSpace(plain_[e]) && plain_[e] != '\n') ++e;
            if (wrap && !fits(e)) {
                if (hasWord) {
                    lines.push_back({lineBegin, lineEnd});
                    // The new line starts at the word itself, so the spaces at the break vanish.
                    // With room for five equal glyphs, "aa bb cc" becomes the ranges 0 to 5 and 6
                    // to 8.
                    lineBegin = pos;
                    hasWord = false;
                }
                if (!fits(e)) {
                    brokeWord = true;
                    for (uint32_t q = pos; q < e;) {
                        uint32_t next = NextCodePoint(plain_, q);
                        // A line takes at least one code point even when that is too wide, so
                        // narrow boxes still make progress. With room for four equal glyphs,
                        // "abcdef" splits into "abcd" and "ef", and later words may follow "ef".
                        if (q > lineBegin && !fits(next)) {
                            lines.push_back({lineBegin, q});
                            lineBegin = q;
                        }
                        q = next;
                    }
                }
            }
            lineEnd = pos = e;
            hasWord = true;
        }
        // Runs even when no text is left, so empty text gives one empty line and a final newline
        // adds one.
        lines.push_back({lineBegin, hasWord ? lineEnd : lineBegin});
    }

    void Run(const Rect& box, TextLayoutResult& out) const {
        out.runs.clear();
        out.fontSize = s_.fontSize;
        out.fits = true;
        std::vector<Line> lines;
        bool brokeWord = false;
        Break(box.width, lines, brokeWord);

        struct Metrics {
            float ascent = 0.f, height = 0.f, width = 0.f;
        };
        std::vector<Metrics> metrics(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            Metrics& mt = metrics[i];
            auto measure = [&](int span) {
                FontStyle style = StyleOf(span);
                // The largest ascent and height on the line win, so mixed sizes share one
                // baseline. Line spacing scales the height but not the ascent, so it does not
                // shift the first line of top-aligned text.
                mt.ascent = std::max(mt.ascent, m_.Ascent(style));
                mt.height = std::max(mt.height, m_.LineHeight(style) * s_.lineSpacing);
            };
            if (lines[i].end == lines[i].begin) measure(SpanAt(lines[i].begin));
            ForEachPiece(lines[i].begin, lines[i].end, [&](uint32_t b, uint32_t e, int span) {
                measure(span);
                mt.width += m_.Width(plain_.substr(b, e - b), StyleOf(span));
            });
        }

        size_t shown = lines.size();
        float total = 0.f;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Truncation removes whole lines from the first that does not fit, which can be the
            // very first. The total then covers just the lines kept, and these are what gets
            // aligned.
            if (s_.verticalOverflow == VerticalOverflow::Truncate &&
                total + metrics[i].height > box.height + kSlack) {
                shown = i;
                break;
            }
            total += metrics[i].height;
        }
        float widest = 0.f;
        for (size_t i = 0; i < shown; ++i) widest = std::max(widest, metrics[i].width);
        out.lineCount = int(shown);
        out.contentSize = {widest, total};
        // A broken word counts as not fitting, which makes best fit try smaller sizes until words
        // stay whole.
        out.fits = shown == lines.size() && !brokeWord && total <= box.height + kSlack &&
                   widest <= box.width + kSlack;

        // Relies on the alignment values running row by row, three columns each, from the top
        // left; reordering them would move the text.
        int row = int(s_.alignment) / 3, column = int(s_.alignment) % 3;
        float top = box.y + box.height;
        // For a box from -50 to 50 and 40 units of text, the top edge is 50, 20 or -10 for the
        // top, middle and bottom rows.
        if (row == 1) top = box.y + box.height * 0.5f + total * 0.5f;
        if (row == 2) top = box.y + total;
        for (size_t i = 0; i < shown; ++i) {
            const Metrics& mt = metrics[i];
            float x = box.x;
            if (column == 1) x = box.x + (box.width - mt.width) * 0.5f;
            if (column == 2) x = box.x + box.width - mt.width;
            float baseline = top - mt.ascent;
            ForEachPiece(lines[i].begin, lines[i].end, [&](uint32_t b, uint32_t e, int span) {
                FontStyle style = StyleOf(span);
                float w = m_.Width(plain_.substr(b, e - b), style);
                // Runs store offsets into the plain text, so that text must be kept for as long as
                // they are used.
                out.runs.push_back({b, e - b, span, style, {x, baseline}, w});
                x += w;
            });
            top -= mt.height;
        }
    }

private:
    const TextMeasurer& m_;
    std::string_view plain_;
    std::span<const RichSpan> spans_;
    const TextSettings& s_;
};

}  // namespace

void LayoutText(const TextMeasurer& measure, std::string_view plain,
                std::span<const RichSpan> spans, const TextSettings& settings, const Rect& box,
                TextLayoutResult& out) {
    Layouter(measure, plain, spans, settings).Run(box, out);
}

void LayoutTextBestFit(const TextMeasurer& measure, std::string_view plain,
                       std::span<const RichSpan> spans, TextSettings settings, const Rect& box,
                       float minSize, float maxSize, TextLayoutResult& out) {
    // Rounds inwards to whole sizes: 10.5 to 20.5 searches 11 to 20. If no whole size lies between
    // the limits, the rounded-up minimum is the one candidate.
    int lo = std::max(1, int(std::ceil(minSize))), hi = std::max(lo, int(std::floor(maxSize)));
    int best = lo;
    // Binary search, which assumes that if a size fits, smaller ones do too. From 10 to 40 it
    // tries 25; if that fits it tries 33, and if that fails, 29. When nothing fits, the smallest
    // size is used.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        settings.fontSize = float(mid);
        LayoutText(measure, plain, spans, settings, box, out);
        if (out.fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    settings.fontSize = float(best);
    // The last size tried may not be the best one, so the output is laid out once more.
    LayoutText(measure, plain, spans, settings, box, out);
}

}  // namespace Engine::UI
