/*
 * Drawing, raycasts and lookup by name all run on one depth-first pass over the canvases. Walk
 * sorts the active root canvases and gives a callback each visited object with the layout, group
 * effect, sorting order and clip that come down from its parents. The callbacks filter these and
 * rank them by sorting order, then visit index, so what is drawn last is also what a raycast finds
 * first. A pass refills and iterates roots_, so a callback must not start another one.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace Engine::UI {
namespace {

// Compares the pairs as a whole, so the index decides only between equal orders: (1, 0) is drawn
// after (0, 50), and (1, 7) after (1, 3). It is strict, as std::sort requires: no entry comes
// after itself.
bool DrawnAfter(int orderA, uint32_t indexA, int orderB, uint32_t indexB) {
    return std::tie(orderA, indexA) > std::tie(orderB, indexB);
}

}  // namespace

UISystem& UISystem::Of(Runtime& runtime) {
    if (auto* system = runtime.GetSystem<UISystem>()) return *system;
    // Systems step in the order they were added: the touches must be this frame's when the
    // UI dispatches them.
    Input::Service(runtime);
    UISystem& system = runtime.AddSystem(std::make_unique<UISystem>(runtime));
    system.HookRenderSystem();
    return system;
}

// Does nothing while there is no render system; EarlyUpdate tries again each frame, so the UI may
// be created first. hooked_ keeps the overlay from being added twice, which would draw the UI
// twice.
void UISystem::HookRenderSystem() {
    if (hooked_) return;
    auto* render = runtime_->GetSystem<RenderSystem>();
    if (!render) return;
    // Both systems belong to the runtime and go together, so the layer is never left behind.
    render->AddOverlay(kOverlayOrder, [this](Renderer& renderer) { Draw(renderer); });
    hooked_ = true;
}

void UISystem::EarlyUpdate(Runtime& runtime) {
    HookRenderSystem();
    EventSystem* events = currentEventSystem();
    auto* input = runtime.GetSystem<InputService>();
    if (events && input) events->Process(*input);
}

template <class F>
void UISystem::Walk(F&& visit) {
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
    // Creation order settles equal sorting orders, so the result does not depend on the order in
    // which the canvases were registered.
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(a->sortingOrder, a->gameObject().creationOrder()) <
               std::tuple(b->sortingOrder, b->gameObject().creationOrder());
    });
    uint32_t index = 0;
    for (Canvas* canvas : roots_) {
        GameObject& object = canvas->gameObject();
        Node node;
        node.layout = canvas->RootLayout();
        node.sortingOrder = canvas->sortingOrder;
        node.scaleFactor = canvas->scaleFactor();
        // WalkChildren applies only the groups of children, so the root's own group has to be
        // applied here.
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled())
            node.effect = group->Apply(node.effect);
        auto* rt = object.GetComponent<RectTransform>();
        visit(object, rt ? &rt->parts() : nullptr, node, index++);
        WalkChildren(object, node, index, visit);
    }
}

// Each child works on its own copy of the node, so its changes reach its subtree but not its
// siblings. The index is shared by reference and keeps counting: with a root at 0, its first child
// at 1 and a grandchild at 2, the second child gets 3.
template <class F>
void UISystem::WalkChildren(GameObject& object, const Node& node, uint32_t& index, F& visit) {
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // Skipping a child skips its whole subtree and uses up no index.
        if (!child.activeSelf() || child.IsPendingDestroy()) continue;
        Node n = node;
        const RectTransform::Parts* parts = nullptr;
        if (auto* rt = child.GetComponent<RectTransform>()) {
            parts = &rt->parts();
            // childrenSync tells LayoutIn whether node.layout belongs to the direct Transform
            // parent; below a plain object it comes from further up.
            n.layout = rt->LayoutIn(node.layout, node.childrenSync);
            n.childrenSync = true;
        } else {
            n.childrenSync = false;  // a plain object: its children keep the parent's layout
        }
        Canvas* nested = parts ? parts->canvas : child.GetComponent<Canvas>();
        CanvasGroup* group = parts ? parts->group : child.GetComponent<CanvasGroup>();
        if (nested) {
            if (!nested->enabled()) continue;  // a disabled canvas hides its subtree
            // The new order holds for the whole subtree: a nested canvas of order 5 under a root
            // of order 0 is drawn after all the order 0 content, even siblings that follow it in
            // the hierarchy.
            if (nested->overrideSorting) n.sortingOrder = nested->sortingOrder;
        }
        if (group && group->enabled()) n.effect = group->Apply(n.effect);
        // Set before the visit, so a mask also clips the graphic on its own object, and combined
        // with the clip from above, so nested masks all count.
        if (parts && parts->mask && parts->mask->enabled())
            n.clip = IntersectClip(n.clip, n.layout.ScreenBounds());
        visit(child, parts, n, index++);
        WalkChildren(child, n, index, visit);
    }
}

void UISystem::Draw(Renderer& renderer) {
    items_.clear();
    Walk([&](GameObject&, const RectTransform::Parts* parts, const Node& n, uint32_t index) {
        if (!parts || !parts->graphic || !parts->graphic->enabled()) return;
        // An empty optional means unclipped, while a clip without area hides the graphic
        // completely.
        if (n.clip && (n.clip->width <= 0.f || n.clip->height <= 0.f)) return;
        items_.push_back({parts->graphic, n.layout, n.effect.alpha, n.sortingOrder, index, n.clip});
    });
    // The swapped arguments turn "after" into "before": the lowest pair is drawn first and later
    // items paint over it. Indices are unique within a pass, so there are no ties.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return DrawnAfter(b.sortingOrder, b.index, a.sortingOrder, a.index);
    });
    // Puts the renderer in the state the empty local clip stands for; from here on the clip is set
    // only when it differs from the previous item's.
    renderer.SetClip(std::nullopt);
    std::optional<Rect> clip;
    for (const DrawItem& item : items_) {
        if (item.clip != clip) renderer.SetClip(clip = item.clip);
        DrawContext context{renderer, item.layout, item.alpha, vertices_, indices_};
        item.graphic->Draw(context);
    }
    if (clip) renderer.SetClip(std::nullopt);
}

// A later visit is not always nearer the viewer, because nested canvases can override their order,
// so each candidate is compared with the best so far. That comparison comes before the hit test,
// which spares testing graphics that could not win.
std::optional<RaycastHit> UISystem::RaycastTop(Vector2 screen) {
    std::optional<RaycastHit> best;
    Walk([&](GameObject& object, const RectTransform::Parts* parts, const Node& n, uint32_t index) {
        Graphic* g = parts ? parts->graphic : nullptr;
        if (!g || !g->enabled() || !g->raycastTarget || !n.effect.blocksRaycasts) return;
        if (n.clip && !n.clip->Contains(screen)) return;
        if (best && !DrawnAfter(n.sortingOrder, index, best->sortingOrder, best->drawIndex)) return;
        auto local = n.layout.ScreenToLocal(screen);
        if (!local || !g->HitTest(*local, n.layout.rect)) return;
        best = RaycastHit{g, &object, n.scaleFactor, n.sortingOrder, index};
    });
    return best;
}

// Its filters must match those of RaycastTop, so that the first entry here is the hit RaycastTop
// returns.
void UISystem::RaycastAll(Vector2 screen, std::vector<RaycastHit>& out) {
    out.clear();
    Walk([&](GameObject& object, const RectTransform::Parts* parts, const Node& n, uint32_t index) {
        Graphic* g = parts ? parts->graphic : nullptr;
        if (!g || !g->enabled() || !g->raycastTarget || !n.effect.blocksRaycasts) return;
        if (n.clip && !n.clip->Contains(screen)) return;
        auto local = n.layout.ScreenToLocal(screen);
        if (local && g->HitTest(*local, n.layout.rect))
            out.push_back({g, &object, n.scaleFactor, n.sortingOrder, index});
    });
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return DrawnAfter(a.sortingOrder, a.drawIndex, b.sortingOrder, b.drawIndex);
    });
}

bool UISystem::IsPointerOverUI(int fingerId) {
    auto* input = runtime_->GetSystem<InputService>();
    if (!input) return false;
    Vector2 position = input->mousePosition();
    if (fingerId >= 0) {
        const Touch* touch = input->FindTouch(fingerId);
        if (!touch) return false;
        position = touch->position;
    }
    return RaycastTop(position).has_value();
}

RectTransform* UISystem::FindOnScreen(std::string_view name) {
    const DisplayState& display = runtime_->display();
    Rect screen{0.f, 0.f, float(display.width), float(display.height)};
    RectTransform* found = nullptr;
    int foundOrder = 0;
    uint32_t foundIndex = 0;
    Walk([&](GameObject& object, const RectTransform::Parts* parts, const Node& n, uint32_t index) {
        // No graphic is required, so an empty container can be found too. Only the centre counts:
        // an element half on the screen with its centre at x = -1 is passed over.
        if (!parts || object.name() != name || n.effect.alpha <= 0.f) return;
        const Vector2 centre = n.layout.toScreen.Apply(n.layout.rect.Center());
        if (!screen.Contains(centre) || (n.clip && !n.clip->Contains(centre))) return;
        if (found && !DrawnAfter(n.sortingOrder, index, foundOrder, foundIndex)) return;
        found = object.GetComponent<RectTransform>();
        foundOrder = n.sortingOrder;
        foundIndex = index;
    });
    return found;
}

// A canvas is kept once however often it is added; a second entry would make Walk visit it twice.
void UISystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

// Adding one again moves it to the end and so makes it current: with A and B present, adding A
// gives B, A. Removing A then makes B current again.
void UISystem::AddEventSystem(EventSystem& eventSystem) {
    std::erase(eventSystems_, &eventSystem);
    eventSystems_.push_back(&eventSystem);
}

void UISystem::RemoveEventSystem(EventSystem& eventSystem) {
    std::erase(eventSystems_, &eventSystem);
}

EventSystem* UISystem::currentEventSystem() const {
    return eventSystems_.empty() ? nullptr : eventSystems_.back();
}

void DrawAll(Runtime& runtime, Renderer& renderer) {
    if (auto* system = runtime.GetSystem<UISystem>()) system->Draw(renderer);
}

// Looks the system up without creating it, so asking before any UI exists just gives false.
bool IsPointerOverUI(int fingerId) {
    if (!Runtime::HasCurrent()) return false;
    auto* system = Runtime::Current().GetSystem<UISystem>();
    return system && system->IsPointerOverUI(fingerId);
}

std::optional<Vector2> ElementScreenCenter(Runtime& runtime, std::string_view name) {
    auto* system = runtime.GetSystem<UISystem>();
    RectTransform* rect = system ? system->FindOnScreen(name) : nullptr;
    if (!rect) return std::nullopt;
    RectLayout layout = rect->ComputeLayout();
    return layout.toScreen.Apply(layout.rect.Center());
}

}  // namespace Engine::UI
