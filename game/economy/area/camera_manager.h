#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/singleton/singleton.h"
#include "game/art/jelly_mesh.h"
#include "platform/engine/resources.h"
#include "platform/json/fields.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Game {

// Keeps the grown play area framed: zooms the orthographic camera out in proportion to the
// area's scale and moves it to the area's new centre, easing after each expansion. It also picks
// how detailed the jellies are drawn at that zoom. One per game scene, on the camera's object or
// next to it; Init() runs right after the area manager's.
class CameraManager : public Singleton<CameraManager> {
public:
    static constexpr const char* kMeshDataPath = "_Kelvra/Camera/CameraMeshData";
    static constexpr float kZoomDelay = 0.25f;
    static constexpr float kZoomDuration = 0.75f;

    // One row of the size-to-detail table: the jelly drawing used near this camera size.
    struct MeshData {
        float orthographicSize = 0.f;
        Art::JellyMesh mesh;

        static constexpr auto JsonFields() {
            using Engine::Json::Field;
            return std::tuple{Field{"orthographicSize", &MeshData::orthographicSize},
                              Field{"mesh", &MeshData::mesh}};
        }
    };
    struct MeshDataTable {
        std::vector<MeshData> meshData;
        static constexpr auto JsonFields() {
            return std::tuple{Engine::Json::Field{"meshData", &MeshDataTable::meshData}};
        }
    };
    // The authored table; throws MissingResourceError when the asset is absent.
    static std::vector<MeshData> LoadMeshData(const Engine::Resources& resources,
                                              const std::string& path = kMeshDataPath);

    // --- authored settings
    Engine::Camera* mainCamera = nullptr;  // none: the camera on this object, else the main one
    std::vector<MeshData> meshData;        // empty: read from kMeshDataPath at Init

    // Once: remembers the starting frame relative to the first area, then frames the current one.
    void Init();
    // Eases to the current area's frame and picks the jelly detail for the new size.
    void SetScaleFactor();
    // The table entry nearest to the size (the first one on ties).
    void SelectMesh(float orthographicSize);

    Engine::Camera* MainCamera() const { return mainCamera; }
    const Art::JellyMesh& SelectedMesh() const { return _selectedMesh; }
    bool IsInitialized() const { return _isInitialized; }
    // Where the camera is going and the size it is zooming to.
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float TargetOrthographicSize() const { return _targetSize; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAreaExpanded();

    float _startOrthographicSize = 0.f;
    Engine::Vector3 _offset;
    bool _isInitialized = false;
    Art::JellyMesh _selectedMesh;
    Engine::Vector3 _targetPosition;
    float _targetSize = 0.f;
    Engine::Tween _moveTween;
    Engine::Tween _sizeTween;
};

}  // namespace Game
