/*
 * Works out how many pixels a canvas unit covers and places a root canvas over the display from
 * that. size() and RootLayout() both divide the display size by scaleFactor(), which a nested
 * canvas takes from its topmost ancestor canvas. None of these results is cached, so a changed
 * display or setting shows on the next call. Enabling and disabling a canvas registers it with the
 * UI system and removes it again.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/engine/runtime.h"
#include "platform/ui/ui_system.h"

namespace Engine::UI {

bool IsRootCanvasObject(const GameObject& object) {
    if (!object.GetComponent<Canvas>()) return false;
    for (Transform* p = object.transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::isRootCanvas() const {
    return IsRootCanvasObject(gameObject());
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past nearer canvases, so the topmost one wins.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas().scaleFactor();
    // A zero or negative factor counts as 1, because size() and RootLayout() divide by the result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.f ? constantScaleFactor : 1.f;
    const DisplayState& d = gameObject().runtime().display();
    if (d.width <= 0 || d.height <= 0 || referenceResolution.x <= 0.f ||
        referenceResolution.y <= 0.f)
        return 1.f;
    // Blending logarithms makes doubling one ratio and halving the other cancel out at 0.5. A 1080
    // x 2400 display with a 1080 x 1920 reference has ratios 1 and 1.25: matching width gives 1,
    // height 1.25, and halfway about 1.118.
    float logWidth = std::log2(float(d.width) / referenceResolution.x);
    float logHeight = std::log2(float(d.height) / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void Canvas::SetScaleFactor(float factor) {
    scaleMode = CanvasScaleMode::ConstantPixelSize;
    constantScaleFactor = factor;
}

Vector2 Canvas::size() const {
    const DisplayState& d = gameObject().runtime().display();
    float s = scaleFactor();
    return {float(d.width) / s, float(d.height) / s};
}

RectLayout Canvas::RootLayout() {
    const DisplayState& d = gameObject().runtime().display();
    float s = scaleFactor();
    Vector2 canvasSize{float(d.width) / s, float(d.height) / s};
    Vector2 centre{float(d.width) * 0.5f, float(d.height) * 0.5f};

    // The Transform mirrors the placement, so world positions of UI objects are screen pixels.
    Transform& t = transform();
    t.localRotation = Quaternion::Identity();
    if (Transform* parent = t.parent()) {
        t.SetPosition({centre.x, centre.y, t.GetPosition().z});
        // Dividing out the parent's scale leaves the canvas at world scale s: with s = 2 under a
        // parent scaled by 4, the local scale is 0.5. A zero parent scale cannot be divided out,
        // so s is used as it is.
        Vector3 ps = parent->GetLossyScale();
        t.localScale = {ps.x != 0.f ? s / ps.x : s, ps.y != 0.f ? s / ps.y : s, 1.f};
    } else {
        t.localPosition.x = centre.x;
        t.localPosition.y = centre.y;
        t.localScale = {s, s, 1.f};
    }
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->sizeDelta = canvasSize;
        rt->pivot = {0.5f, 0.5f};
    }
    // The rectangle is centred on the origin in canvas units and the map moves it to the display's
    // centre. At s = 2 on 1080 x 2400 its corner (-270, -600) lands on pixel (0, 0).
    return {Affine2::TRS(centre, 0.f, {s, s}),
            Rect{-canvasSize.x * 0.5f, -canvasSize.y * 0.5f, canvasSize.x, canvasSize.y}, true};
}

void Canvas::OnEnable() {
    UISystem::Of(gameObject().runtime()).AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* system = gameObject().runtime().GetSystem<UISystem>()) system->RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    if (auto* rt = GetComponent<RectTransform>()) rt->InvalidateParts();
}

}  // namespace Engine::UI
