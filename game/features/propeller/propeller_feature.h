#pragma once

#include <string>
#include <vector>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"
#include "game/agents/feature_hooks.h"
#include "game/features/gift_feature.h"
#include "platform/tween/tween.h"

namespace Engine {
class TextRenderer;
}

namespace Game::Features {

class PropellerCatchEffects;

// The propeller that turns over the play area on its levels. Its arm carries four points, each
// labelled with an amount; a basic-level group still falling that touches a point with its
// jellies is caught by it once: a positive amount gives that many new groups for free, zero
// gives nothing, a negative amount pops the group, and the fourth point offers its amount for a
// video instead. The arm swings back and forth by random angles at random speeds, so the points
// sweep through the area. Nothing of it is saved: every start of a level begins a new swing.
class PropellerFeature : public Singleton<PropellerFeature>,
                         public PropellerHook,
                         public PropellerGiftSource {
public:
    using Singleton<PropellerFeature>::Instance;

    // --- authored scene references
    Engine::GameObject* holder = nullptr;    // everything of the propeller
    Engine::Transform* turnPivot = nullptr;  // turns about its local z axis
    std::vector<Engine::Transform*> pointsTransforms;
    std::vector<Engine::TextRenderer*> countTexts;
    std::vector<Engine::Transform*> countTransforms;  // kept upright while the arm turns
    PropellerCatchEffects* effects = nullptr;         // optional: the catch feedback

    // Catch reach of every point, in world units.
    static constexpr float POINTS_RADIUS = 3.f;
    // The point whose amount is offered through the video pop-up.
    static constexpr int POP_UP_POINT_INDEX = 3;
    static constexpr int POINT_COUNT = 4;

    // --- what the job controller asks
    bool IsPropellerActivated() const override { return _isPropellerActivated; }
    // When activated, the world x, y of every point in order and POINTS_RADIUS; otherwise four
    // zero points and radius 0.
    void GetPointValues(std::vector<Engine::Vector2>& points, float& radius) const override;
    void SetResults(AgentGroup& group, int selectedIndex) override;

    // --- the pop-up's side
    int GetCurrentAddAmount() const { return _currentAddAmount; }
    int CurrentAddAmount() const override { return _currentAddAmount; }
    // That many new random-colour groups of the basic level, none of which the points catch.
    void CreateColoringGroups(int count) override;
    void ClearPopUpOpen() override { _isPopUpOpened = false; }
    bool IsPopUpOpened() const { return _isPopUpOpened; }

    // The label of a point's amount: "+2", "-1", or empty for 0.
    static std::string LabelText(int amount);
    // The amount of point `index` (0 for a point the remote values give none).
    int AddAmount(int index) const;
    // The accumulated angle the pivot swings to (degrees), and the pivot's turned angle now.
    float TargetAngle() const { return _angle; }
    float PivotAngle() const { return _pivotAngle; }
    // Whether a swing is under way.
    bool IsSwinging() const { return _propellerTurnTween.IsActive(); }
    const KelvraCore::Remote::PropellerFeatureRemoteParams& Remote() const { return _remote; }

protected:
    void InstanceAwake() override;
    void Start() override;
    void OnDisable() override;
    void InstanceDestroy() override;

private:
    void Swing(int direction);
    void KeepLabelsUpright();
    void UseMultiplier(AgentGroup& group, int index);
    void OpenPopUp(int amount);

    KelvraCore::Remote::PropellerFeatureRemoteParams _remote;
    Engine::Tween _propellerTurnTween;
    float _angle = 0.f;
    float _pivotAngle = 0.f;  // unwrapped, so a swing turns through the whole difference
    bool _isPropellerActivated = false;
    bool _isPopUpOpened = false;
    int _currentAddAmount = 0;
};

}  // namespace Game::Features
