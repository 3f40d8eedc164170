/*
 * Turns label markup into plain text and style spans in one left-to-right pass. A running style
 * holds the open tags; when an accepted tag changes how that style looks, the span being built is
 * closed and the next one starts at the current length of the plain text. Span offsets therefore
 * count bytes of the output, not of the markup.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine::UI {
namespace {

// Reads exactly two characters, so the view must hold at least two; the even length checked by the
// caller ensures it. For "4G" the conversion stops after the 4 and the end check rejects the pair.
std::optional<uint8_t> HexByte(std::string_view two) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    if (error != std::errc() || end != two.data() + 2) return std::nullopt;
    return static_cast<uint8_t>(value);
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Colours and sizes are stacks because closing a tag must bring back the enclosing value; bold and
// italic need just a nesting depth.
struct StyleState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies one tag to the style; false when it is not a tag this markup knows.
bool ApplyTag(std::string_view tag, StyleState& s) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    // A closing tag with nothing open yields false and so stays in the text. Each kind is tracked
    // by itself, so tags of different kinds may close in crossed order.
    if (tag == "/b") return s.bold > 0 && (--s.bold, true);
    if (tag == "/i") return s.italic > 0 && (--s.italic, true);
    if (tag == "/color") return !s.colors.empty() && (s.colors.pop_back(), true);
    if (tag == "/size") return !s.sizes.empty() && (s.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        auto c = ParseMarkupColor(Unquote(tag.substr(6)));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = Unquote(tag.substr(5));
        if (v.ends_with("px")) v.remove_suffix(2);
        float size = 0.f;
        auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The number must use up the whole value: "20" and "20px" pass, "20pt" is refused because
        // characters are left over.
        if (error != std::errc() || end != v.data() + v.size() || size <= 0.f) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

RichSpan SpanOf(const StyleState& s, uint32_t begin) {
    RichSpan span;
    span.begin = span.end = begin;
    if (!s.colors.empty()) span.color = s.colors.back();
    if (!s.sizes.empty()) span.size = s.sizes.back();
    span.bold = s.bold > 0;
    span.italic = s.italic > 0;
    return span;
}

bool SameStyle(const RichSpan& a, const RichSpan& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view v) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNames{{
        {"black", {0.f, 0.f, 0.f, 1.f}},
        {"white", {1.f, 1.f, 1.f, 1.f}},
        {"red", {1.f, 0.f, 0.f, 1.f}},
        {"green", {0.f, 0.5f, 0.f, 1.f}},
        {"lime", {0.f, 1.f, 0.f, 1.f}},
        {"blue", {0.f, 0.f, 1.f, 1.f}},
        {"yellow", {1.f, 1.f, 0.f, 1.f}},
        {"orange", {1.f, 0.647f, 0.f, 1.f}},
        {"cyan", {0.f, 1.f, 1.f, 1.f}},
        {"magenta", {1.f, 0.f, 1.f, 1.f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.f}},
    }};
    if (v.starts_with('#')) {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < v.size() / 2; ++i) {
            auto byte = HexByte(v.substr(i * 2, 2));
            if (!byte) return std::nullopt;
            bytes[i] = *byte;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& [name, color] : kNames)
        if (name == v) return color;
    return std::nullopt;
}

void ParseRichText(std::string_view source, std::string& plain, std::vector<RichSpan>& spans) {
    plain.clear();
    spans.clear();
    StyleState state;
    RichSpan current = SpanOf(state, 0);
    auto closeSpan = [&] {
        current.end = static_cast<uint32_t>(plain.size());
        // Back-to-back tags leave an empty stretch, which is dropped here.
        if (current.end <= current.begin) return;
        if (!spans.empty() && spans.back().end == current.begin && SameStyle(spans.back(), current))
            spans.back().end = current.end;  // "<b>a</b><b>b</b>" is one bold stretch
        else
            spans.push_back(current);
    };

    size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            size_t close = source.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy, which becomes the state only when accepted.
                // Otherwise just the opening bracket goes to the plain text and scanning resumes
                // one byte later, so a real tag inside the rejected stretch is still found.
                StyleState next = state;
                if (ApplyTag(source.substr(i + 1, close - i - 1), next)) {
                    RichSpan styled = SpanOf(next, static_cast<uint32_t>(plain.size()));
                    // A bold tag inside bold raises the depth but looks the same, so the span runs
                    // on.
                    if (!SameStyle(styled, current)) {
                        closeSpan();
                        current = styled;
                    }
                    state = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        plain.push_back(source[i]);
        ++i;
    }
    closeSpan();
}

}  // namespace Engine::UI
