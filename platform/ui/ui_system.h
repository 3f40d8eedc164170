#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

class Canvas;
class EventSystem;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    float scaleFactor = 1.f;  // of the graphic's root canvas
    int sortingOrder = 0;
    uint32_t drawIndex = 0;  // larger is drawn later, so nearer the viewer
};

// The UI's platform service: it knows the enabled canvases and event systems, dispatches
// pointer events at the start of each frame, and lays out and draws every canvas. Layout is
// computed top-down in each pass from the current rect state (nothing cached to go stale);
// labels keep their text layout until something they depend on changes.
class UISystem : public System {
public:
    // The UI's layer among the render system's overlays.
    static constexpr int kOverlayOrder = 100;

    explicit UISystem(Runtime& runtime) : runtime_(&runtime) {}

    // The runtime's UI system, added (after the input service) on first use.
    static UISystem& Of(Runtime& runtime);

    void EarlyUpdate(Runtime& runtime) override;

    // Draws every canvas: canvases by sortingOrder, inside one in hierarchy order.
    void Draw(Renderer& renderer);

    // The topmost raycast-target graphic at the screen point, respecting canvas groups.
    std::optional<RaycastHit> RaycastTop(Vector2 screen);
    // Every one, topmost first.
    void RaycastAll(Vector2 screen, std::vector<RaycastHit>& out);
    // Whether the mouse (-1) or the finger's touch is over a raycast-target graphic.
    bool IsPointerOverUI(int fingerId = -1);

    // The topmost visible object with the name that has a RectTransform under a canvas and
    // whose centre is on the screen; null when there is none.
    RectTransform* FindOnScreen(std::string_view name);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddEventSystem(EventSystem& eventSystem);
    void RemoveEventSystem(EventSystem& eventSystem);
    EventSystem* currentEventSystem() const;

private:
    struct Node {
        RectLayout layout;
        CanvasGroup::Effect effect;
        int sortingOrder = 0;
        float scaleFactor = 1.f;
        bool childrenSync = true;  // this node lays its children out (their Transform parent)
        std::optional<Rect> clip;  // the screen area a mask above leaves visible
    };
    // Draws through the runtime's render system once there is one.
    void HookRenderSystem();
    template <class F>
    void Walk(F&& visit);
    template <class F>
    void WalkChildren(GameObject& object, const Node& node, uint32_t& index, F& visit);

    struct DrawItem {
        Graphic* graphic;
        RectLayout layout;
        float alpha;
        int sortingOrder;
        uint32_t index;
        std::optional<Rect> clip;
    };

    Runtime* runtime_;
    bool hooked_ = false;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;  // scratch: the root canvases of a pass in drawing order
    std::vector<EventSystem*> eventSystems_;
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

// Draws the UI of the runtime, if it has any (the render system's overlay does this each frame).
void DrawAll(Runtime& runtime, Renderer& renderer);
// The current runtime's UI: whether the pointer is over a raycast-target graphic.
bool IsPointerOverUI(int fingerId = -1);
// The screen centre of the named on-screen element (see UISystem::FindOnScreen).
std::optional<Vector2> ElementScreenCenter(Runtime& runtime, std::string_view name);

}  // namespace Engine::UI
