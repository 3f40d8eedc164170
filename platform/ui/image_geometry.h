#pragma once

#include <vector>

#include "platform/render/renderer.h"

// Triangle meshes for image rectangles in local space: plain quads, nine-slice grids and
// partial fills. Vertex uvs follow the renderer's convention (v = 0 at the top row).
namespace Engine::UI {

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

// Edge widths: in texture pixels for a sprite's nine-slice border, in local units once placed.
struct Border {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
};

struct Mesh {
    std::vector<Vertex>& vertices;
    std::vector<int>& indices;
};

// The texture coordinate of a local point of rect, for the uv sub-rectangle.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p);

void AppendQuad(Mesh mesh, const Rect& rect, const Rect& uv, Color color);
// Nine quads; the local border shrinks proportionally when the rect is smaller than it.
void AppendSliced(Mesh mesh, const Rect& rect, const Rect& uv, Border localBorder, Border uvBorder,
                  Color color);
// The part of the rect covered by amount (0..1). origin is an OriginHorizontal,
// OriginVertical or Origin360 value by method. Radial fills sweep the angle around the centre
// of the rect, measured as if the rect were square.
void AppendFilled(Mesh mesh, const Rect& rect, const Rect& uv, FillMethod method, int origin,
                  float amount, bool clockwise, Color color);

}  // namespace Engine::UI
