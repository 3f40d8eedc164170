/*
 * Appends triangles for plain, nine-slice and partly filled rectangles to a mesh the caller owns.
 * Quads all end in AppendQuadUv, while radial fills build a fan whose uvs come from UvAt. Nothing
 * here clears the mesh, so new indices are offset by the vertices already present. Local y grows
 * upwards and v grows downwards, so the bottom edge takes the larger v.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// Two triangles share the diagonal from (x0, y0) to (x1, y1). With 4 vertices already in the mesh,
// base is 4 and the indices are 4, 5, 6, 4, 6, 7.
void AppendQuadUv(Mesh mesh, float x0, float y0, float x1, float y1, float u0, float u1,
                  float vBottom, float vTop, Color color) {
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{x0, y0}, color, {u0, vBottom}});
    mesh.vertices.push_back({{x0, y1}, color, {u0, vTop}});
    mesh.vertices.push_back({{x1, y1}, color, {u1, vTop}});
    mesh.vertices.push_back({{x1, y0}, color, {u1, vBottom}});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// A point of the square [-1, 1]^2's outline in the direction of the angle.
Vector2 SquareOutline(float degrees) {
    // Dividing by the larger component pushes the point from the unit circle out to the square: 45
    // degrees gives (0.707, 0.707) / 0.707 = (1, 1). The larger component is at least about 0.707,
    // so the division is never by zero.
    float r = degrees * Mathf::PI / 180.f;
    float x = std::cos(r), y = std::sin(r);
    float m = std::max(std::fabs(x), std::fabs(y));
    // Removes rounding noise, such as the tiny non-zero cosine of 90 degrees, so that edge
    // midpoints and corners land exactly on 0 and 1.
    auto snap = [](float v) {
        v = std::clamp(v, -1.f, 1.f);
        if (std::fabs(v) < 1e-5f) return 0.f;
        if (std::fabs(std::fabs(v) - 1.f) < 1e-5f) return std::copysign(1.f, v);
        return v;
    };
    return {snap(x / m), snap(y / m)};
}

float StartAngle(Origin360 origin) {
    switch (origin) {
        case Origin360::Bottom:
            return -90.f;
        case Origin360::Right:
            return 0.f;
        case Origin360::Top:
            return 90.f;
        case Origin360::Left:
            return 180.f;
    }
    return -90.f;
}

// Works in the square [-1, 1]^2 and scales by the half size, so angles are those of the square and
// a wide rect has its corners at 45 degrees too.
void AppendRadial(Mesh mesh, const Rect& rect, const Rect& uv, Origin360 origin, float amount,
                  bool clockwise, Color color) {
    Vector2 centre = rect.Center();
    Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    auto vertexAt = [&](Vector2 n) {
        Vector2 p{centre.x + n.x * half.x, centre.y + n.y * half.y};
        mesh.vertices.push_back({p, color, UvAt(rect, uv, p)});
    };

    // A fan from the centre: start point, every corner the sweep passes, end point.
    float start = StartAngle(origin);
    // Angles grow counter-clockwise, so a clockwise sweep ends below its start: from Top (90) with
    // amount 0.5 it ends at -90.
    float end = start + (clockwise ? -360.f : 360.f) * amount;
    int centreIndex = static_cast<int>(mesh.vertices.size());
    vertexAt({0.f, 0.f});
    vertexAt(SquareOutline(start));
    if (clockwise) {
        // Corners lie at 45 + 90k degrees, and the loop starts at the first one below start. From
        // 90 down to -90 it adds 45 and -45; without them the fan would cut straight across the
        // corners.
        for (float c = 45.f + 90.f * std::ceil((start - 45.f) / 90.f) - 90.f; c > end; c -= 90.f)
            vertexAt(SquareOutline(c));
    } else {
        // The mirror image, starting at the first corner above start: from -90 to 0 it adds only
        // -45.
        for (float c = 45.f + 90.f * std::floor((start - 45.f) / 90.f) + 90.f; c < end; c += 90.f)
            vertexAt(SquareOutline(c));
    }
    vertexAt(SquareOutline(end));
    int last = static_cast<int>(mesh.vertices.size()) - 1;
    // Each outline point but the last forms a triangle with its successor and the centre. The half
    // sweep above has 4 outline points and so 3 triangles.
    for (int i = centreIndex + 1; i < last; ++i) {
        mesh.indices.push_back(centreIndex);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
}

}  // namespace

// A rect with no width or height takes fraction 0 on that axis instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    float fx = rect.width != 0.f ? (p.x - rect.x) / rect.width : 0.f;
    float fy = rect.height != 0.f ? (p.y - rect.y) / rect.height : 0.f;
    return {uv.x + fx * uv.width, uv.y + (1.f - fy) * uv.height};
}

void AppendQuad(Mesh mesh, const Rect& rect, const Rect& uv, Color color) {
    AppendQuadUv(mesh, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, uv.x,
                 uv.x + uv.width, uv.y + uv.height, uv.y, color);
}

void AppendSliced(Mesh mesh, const Rect& rect, const Rect& uv, Border b, Border ub, Color color) {
    // Scales two opposite borders to fit the span: 40 + 40 in a span of 40 gives k = 0.5 and 20
    // each. The uv borders are not scaled, so the corner art is squeezed rather than cropped.
    auto fit = [](float& lo, float& hi, float span) {
        if (lo + hi > span && lo + hi > 0.f) {
            float k = std::max(span, 0.f) / (lo + hi);
            lo *= k;
            hi *= k;
        }
    };
    fit(b.left, b.right, rect.width);
    fit(b.bottom, b.top, rect.height);
    float xs[4] = {rect.x, rect.x + b.left, rect.x + rect.width - b.right, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + b.bottom, rect.y + rect.height - b.top, rect.y + rect.height};
    float us[4] = {uv.x, uv.x + ub.left, uv.x + uv.width - ub.right, uv.x + uv.width};
    float vBottom = uv.y + uv.height, vTop = uv.y;
    float vs[4] = {vBottom, vBottom - ub.bottom, vTop + ub.top, vTop};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                AppendQuadUv(mesh, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], us[i + 1], vs[j],
                             vs[j + 1], color);
}

void AppendFilled(Mesh mesh, const Rect& rect, const Rect& uv, FillMethod method, int origin,
                  float amount, bool clockwise, Color color) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.f) return;
    switch (method) {
        case FillMethod::Horizontal: {
            // Rect and uv are cut by the same fraction, so the texture is uncovered, not squeezed.
            // From the right with amount 0.25 and width 100, skip is 0.75 and the part starts at
            // 75 and is 25 wide.
            bool fromLeft = origin != int(OriginHorizontal::Right);
            float skip = 1.f - amount;
            Rect part{rect.x + (fromLeft ? 0.f : rect.width * skip), rect.y, rect.width * amount,
                      rect.height};
            Rect partUv{uv.x + (fromLeft ? 0.f : uv.width * skip), uv.y, uv.width * amount,
                        uv.height};
            return AppendQuad(mesh, part, partUv, color);
        }
        case FillMethod::Vertical: {
            bool fromBottom = origin != int(OriginVertical::Top);
            float skip = 1.f - amount;
            Rect part{rect.x, rect.y + (fromBottom ? 0.f : rect.height * skip), rect.width,
                      rect.height * amount};
            // Texture rows run from the top, so the bottom of the rect is the end of the uv.
            Rect partUv{uv.x, uv.y + (fromBottom ? uv.height * skip : 0.f), uv.width,
                        uv.height * amount};
            return AppendQuad(mesh, part, partUv, color);
        }
        case FillMethod::Radial360:
            // A full sweep covers the whole rect, so one quad does instead of a fan.
            if (amount >= 1.f) return AppendQuad(mesh, rect, uv, color);
            return AppendRadial(mesh, rect, uv, static_cast<Origin360>(std::clamp(origin, 0, 3)),
                                amount, clockwise, color);
    }
}

}  // namespace Engine::UI
