/*
 * Gives UI tests a runtime with a display of a chosen size and builders for the objects on it. A
 * test adds a canvas, hangs rects or images under its game object, queues input through the
 * service and then calls Step to let the runtime act on it. The builders return references to
 * components on runtime objects, so callers can adjust them further before stepping.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace TestSupport {

// A runtime with a display of the given size, stepping a fixed 1/60 s, and helpers to build
// UI objects on it.
class UIScene {
public:
    // The options go in when the runtime is constructed. The display is set straight after, before
    // a caller can create a canvas that depends on its size.
    explicit UIScene(int width = 1080, int height = 1920) : runtime_(Options()) {
        runtime_.display() = {width, height, Engine::Rect{0.f, 0.f, float(width), float(height)}};
    }

    Engine::Runtime& runtime() { return runtime_; }
    Engine::InputService& input() { return Engine::Input::Service(runtime_); }
    Engine::UI::UISystem& ui() { return Engine::UI::UISystem::Of(runtime_); }

    Engine::UI::Canvas& AddCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        // The null parent makes the canvas object a root.
        auto& rt = Engine::UI::CreateUIObject(runtime_, name, nullptr);
        auto& canvas = rt.gameObject().AddComponent<Engine::UI::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // A rect under parent with the given anchors, pivot, position and size.
    Engine::UI::RectTransform& AddRect(Engine::GameObject& parent, const std::string& name,
                                       Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                       Engine::Vector2 pivot, Engine::Vector2 position,
                                       Engine::Vector2 size) {
        auto& rt = Engine::UI::CreateUIObject(runtime_, name, &parent);
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.pivot = pivot;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }

    // A centred rect with an image.
    Engine::UI::Image& AddImage(Engine::GameObject& parent, const std::string& name,
                                Engine::Vector2 position, Engine::Vector2 size) {
        // Both anchors sit on the parent's centre, so the size given is the rect's full size, and
        // position {0, 0} centres it there.
        auto& rt = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rt.gameObject().AddComponent<Engine::UI::Image>();
    }

    void Step(int frames = 1) {
        // The elapsed time passed is 0 because fixedStepMode supplies the 1/60 s itself: Step(60)
        // is one second.
        for (int i = 0; i < frames; ++i) runtime_.Step(0.f, false);
    }

private:
    static Engine::RuntimeOptions Options() {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        return o;
    }
    Engine::Runtime runtime_;
};

}  // namespace TestSupport
