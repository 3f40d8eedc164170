#pragma once

// The interface classes by name only, for headers that hold pointers to them; the full
// definitions stay in the .cpp files that use them.
namespace Engine::UI {
class Canvas;
class EventTrigger;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine::UI
