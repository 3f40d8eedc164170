#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Game {

// The configured bounding box of a model: its centre and half sizes.
struct ModelBounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;
};

class ModelValues : public Engine::Component {
public:
    ModelBounds bounds;
    const ModelBounds& Bounds() const { return bounds; }
};

}  // namespace Game
