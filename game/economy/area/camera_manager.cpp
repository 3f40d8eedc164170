/*
 * Fits the orthographic camera to the play area. Init records the camera's starting size and its
 * offset from the first area's centre; SetScaleFactor turns the area's current centre and scale
 * into a target frame and starts two tweens towards it. OnAreaExpanded repeats that step after an
 * expansion, but only once Init has succeeded, because the target is built on the recorded start.
 */
#include "game/economy/area/camera_manager.h"

#include <cmath>
#include <limits>

#include "game/economy/area/area_expanding_manager.h"
#include "game/events/game_events.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"

namespace Game {

using Events::GameEvents;

std::vector<CameraManager::MeshData> CameraManager::LoadMeshData(const Engine::Resources& resources,
                                                                 const std::string& path) {
    MeshDataTable table;
    // A table with wrongly typed fields is logged rather than thrown, and the caller gets whatever
    // rows it holds after the parse.
    if (!Engine::Json::FromJson(resources.LoadData(path), table))
        Engine::Log::Error("The camera's mesh table at " + path + " has fields of the wrong type");
    return table.meshData;
}

void CameraManager::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &CameraManager::OnAreaExpanded);
}

void CameraManager::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &CameraManager::OnAreaExpanded);
    _moveTween.Kill();
    _sizeTween.Kill();
}

void CameraManager::OnAreaExpanded() {
    if (_isInitialized) SetScaleFactor();
}

void CameraManager::Init() {
    // Recording the start again after a zoom would make the scale build up, so a finished Init
    // does nothing more. A failed one leaves the flag false and can be retried.
    if (_isInitialized) return;
    if (!mainCamera) mainCamera = GetComponent<Engine::Camera>();
    if (!mainCamera) mainCamera = Engine::Camera::main(gameObject().runtime());
    const auto* area = AreaExpandingManager::Instance();
    if (!mainCamera || !area) {
        Engine::Log::Error("CameraManager needs a camera and the area manager");
        return;
    }
    if (meshData.empty()) meshData = LoadMeshData(gameObject().runtime().resources());
    _startOrthographicSize = mainCamera->orthographicSize;
    // Measured from the first area's centre, not the current one, so a level resumed at a later
    // step is framed like one played through.
    _offset = mainCamera->transform().GetPosition() - area->FirstCenter();
    _isInitialized = true;
    SetScaleFactor();
}

void CameraManager::SetScaleFactor() {
    const auto* area = AreaExpandingManager::Instance();
    if (!mainCamera || !area) return;
    _targetPosition = area->Center() + _offset;
    // A starting size of 10 and a scale factor of 1.2 give a target of 12.
    _targetSize = _startOrthographicSize * area->ScaleFactor();

    Engine::TweenSystem::Of(gameObject().runtime());
    // Tweens left from an earlier expansion would pull the same camera towards an outdated frame.
    _moveTween.Kill();
    _sizeTween.Kill();
    Engine::Transform& cameraTransform = mainCamera->transform();
    Engine::Camera* camera = mainCamera;
    const Engine::Vector3 focus = _targetPosition;
    const float size = _targetSize;
    _moveTween = Engine::Tweens::Move(cameraTransform, focus, kZoomDuration)
                     .SetDelay(kZoomDelay)
                     .SetEase(Engine::Ease::OutSine)
                     .OnComplete([&cameraTransform, focus] { cameraTransform.SetPosition(focus); });
    _sizeTween = Engine::Tweens::To<float>([camera] { return camera->orthographicSize; },
                                           [camera](float v) { camera->orthographicSize = v; },
                                           size, kZoomDuration)
                     .SetDelay(kZoomDelay)
                     .SetEase(Engine::Ease::OutSine)
                     .SetTarget(camera)
                     .SetLink(camera->LifeToken())
                     .OnComplete([camera, size] { camera->orthographicSize = size; });
    // The mesh is chosen for the size being zoomed to, so it changes before the zoom has run.
    SelectMesh(size);
}

void CameraManager::SelectMesh(float orthographicSize) {
    float nearest = std::numeric_limits<float>::max();
    for (const MeshData& entry : meshData) {
        const float distance = std::fabs(entry.orthographicSize - orthographicSize);
        // For size 12, rows at 10 and 14 are both 2 away and the earlier row stays. An empty table
        // leaves the selected mesh as it was.
        if (distance < nearest) {
            nearest = distance;
            _selectedMesh = entry.mesh;
        }
    }
}

}  // namespace Game
