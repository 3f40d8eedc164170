#pragma once

#include <tuple>

#include "platform/json/fields.h"

namespace Game::Art {

// How a jelly is drawn at the camera's current zoom: the texture resolution and how much of the
// face and marks to paint. Zoomed out, jellies are small on screen and a lighter picture serves.
struct JellyMesh {
    int detailLevel = 0;  // 0 full, 1 simple, 2 tiny (see JellyDetail)
    int texturePixels = 128;

    bool operator==(const JellyMesh&) const = default;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"detailLevel", &JellyMesh::detailLevel},
                          Field{"texturePixels", &JellyMesh::texturePixels}};
    }
};

}  // namespace Game::Art
