/*
 * Swings the arm back and forth and deals out what a caught group brings. InstanceAwake takes the
 * remote values through Usable; Start, on an enabled level, shows the arm, writes the labels,
 * hooks up the job controller and begins the first swing, and each completed swing starts the next
 * the other way. Positions go out through GetPointValues and a catch comes in through SetResults,
 * after which UseMultiplier gives groups, pops the group or opens the offer. _isPropellerActivated
 * decides whether real points are reported, and _isPopUpOpened holds back a second offer.
 */
#include "game/features/propeller/propeller_feature.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/features/propeller/propeller_catch_effects.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tweens.h"

namespace Game::Features {

namespace {

using KelvraCore::Remote::PropellerFeatureRemoteParams;

// Remote values the propeller cannot swing with fall back to the built-in ones, logged: a speed
// of zero would never finish a swing, an empty angle range would never move.
PropellerFeatureRemoteParams Usable(PropellerFeatureRemoteParams remote) {
    const PropellerFeatureRemoteParams builtIn = PropellerFeatureRemoteParams::Default();
    auto say = [](const std::string& what, const std::string& used) {
        Engine::Log::Error(fmt::format(
            "Propeller remote values {0} cannot be used; {1} are used instead", what, used));
    };
    // Both ends are replaced together, so they stay in order. Equal ends are refused, and so is a
    // negative minimum: the way a swing turns comes from Swing's direction, not from the sign of
    // the angle.
    if (remote.turnValueMax <= remote.turnValueMin || remote.turnValueMin < 0) {
        say(fmt::format("turnValueMin {0} / turnValueMax {1}", remote.turnValueMin,
                        remote.turnValueMax),
            fmt::format("{0} / {1}", builtIn.turnValueMin, builtIn.turnValueMax));
        remote.turnValueMin = builtIn.turnValueMin;
        remote.turnValueMax = builtIn.turnValueMax;
    }
    // The comparisons are negated so that a NaN, which compares false with any number, is refused
    // too. Equal speeds pass.
    if (!(remote.turnSpeedMin > 0.f) || !(remote.turnSpeedMax >= remote.turnSpeedMin)) {
        say(fmt::format("turnSpeedMin {0} / turnSpeedMax {1}", remote.turnSpeedMin,
                        remote.turnSpeedMax),
            fmt::format("{0} / {1}", builtIn.turnSpeedMin, builtIn.turnSpeedMax));
        remote.turnSpeedMin = builtIn.turnSpeedMin;
        remote.turnSpeedMax = builtIn.turnSpeedMax;
    }
    // A short list is only logged here; AddAmount answers 0 for the points it does not name.
    if (int(remote.addAmounts.size()) < PropellerFeature::POINT_COUNT)
        Engine::Log::Error(fmt::format(
            "The propeller's remote addAmounts name {0} of its {1} points; the others give "
            "nothing",
            remote.addAmounts.size(), PropellerFeature::POINT_COUNT));
    return remote;
}

// Where a group's jellies stand and how far they spread.
void Spread(AgentGroup& group, Engine::Vector2& centre, float& radius) {
    const auto& jellies = group.InternalAgents();
    centre = {};
    radius = 0.f;
    // Without jellies both results stay zero, which also avoids dividing by zero below. Otherwise
    // the centre is the mean position and the radius reaches the farthest jelly: jellies at x = 0
    // and x = 4 give centre 2 and radius 2.
    if (jellies.empty()) return;
    for (const Agent* jelly : jellies) centre += jelly->transform().GetPosition().XY();
    centre = centre / float(jellies.size());
    for (const Agent* jelly : jellies)
        radius = std::max(radius,
                          Engine::Vector2::Distance(jelly->transform().GetPosition().XY(), centre));
}

// One line of the game's log per catch, so a run's log tells what the points did.
std::string CatchLine(int index, int amount, bool offered) {
    // LabelText is blank for 0, so the log writes that digit itself.
    const std::string point = fmt::format("Propeller point {0} ({1})", index,
                                          amount == 0 ? "0" : PropellerFeature::LabelText(amount));
    if (index == PropellerFeature::POP_UP_POINT_INDEX && amount > 0)
        return offered ? point + " caught a falling group: its groups are offered for a video"
                       : point + " caught a falling group while its offer is up: nothing more";
    if (amount > 0)
        return fmt::format("{0} caught a falling group: {1} new group(s) given", point, amount);
    if (amount < 0) return point + " caught a falling group: the group popped";
    return point + " caught a falling group: nothing given";
}

}  // namespace

// --- set-up

void PropellerFeature::InstanceAwake() {
    // The checked values have to be in place before Start, which takes the enabled levels, the
    // labels and the first swing from them.
    _remote = Usable(KelvraCore::Remote::RemoteManager::GetPropellerFeatureParams());
    if (holder) holder->SetActive(false);
}

void PropellerFeature::Start() {
    const int level = KelvraCore::Leveling::LevelSystem::Level();
    if (std::find(_remote.enabledLevels.begin(), _remote.enabledLevels.end(), level) ==
        _remote.enabledLevels.end())
        return;
    if (!turnPivot || pointsTransforms.empty()) {
        Engine::Log::Error(
            "The propeller has no pivot or no points: it does not run on this level");
        return;
    }
    if (holder) holder->SetActive(true);
    for (size_t i = 0; i < countTexts.size(); ++i)
        if (countTexts[i]) countTexts[i]->text = LabelText(AddAmount(int(i)));
    if (auto* jobs = gameObject().runtime().FindObjectOfType<AgentJobController>())
        jobs->HookPropeller(*this, LifeToken());
    else
        Engine::Log::Error("The propeller found no job controller: no group can reach it");
    // The swing starts from the pivot's angle as it stands, so the arm does not jump. _pivotAngle
    // is the angle shown, _angle the one aimed for.
    _pivotAngle = turnPivot->localRotation.AngleZDegrees();
    _angle = _pivotAngle;
    Swing(+1);
    _isPropellerActivated = true;
}

void PropellerFeature::OnDisable() {
    _propellerTurnTween.Kill();
}

void PropellerFeature::InstanceDestroy() {
    _propellerTurnTween.Kill();
}

// --- the swing

void PropellerFeature::Swing(int direction) {
    if (!turnPivot) return;
    const int angle = Engine::Random::Range(_remote.turnValueMin, _remote.turnValueMax);
    // The step is added to the last target: from 0, a step of 90 forward aims at 90, and a step of
    // 60 back then aims at 30. As the steps are drawn anew, the arm need not return to where it
    // began.
    _angle += float(angle * direction);
    const float speed = Engine::Random::Range(_remote.turnSpeedMin, _remote.turnSpeedMax);
    Engine::Transform* pivot = turnPivot;
    _propellerTurnTween.Kill();
    _propellerTurnTween =
        Engine::Tweens::ToAngle([this] { return _pivotAngle; },
                                [this, pivot](float degrees) {
                                    // The angle is kept as a plain number beside the rotation,
                                    // because read back from a rotation 370 degrees and 10 look
                                    // alike.
                                    _pivotAngle = degrees;
                                    pivot->localRotation = Engine::Quaternion::AngleZ(degrees);
                                },
                                _angle, 10.f * speed, Engine::RotateMode::FastBeyond360)
            .SetSpeedBased()
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(pivot)
            .SetLink(LifeToken())
            .OnUpdate([this] { KeepLabelsUpright(); })
            .OnComplete([this, direction] { Swing(-direction); });
}

// Runs on the swing's updates: the labels hang under the turning points and would tilt with the
// arm if their angle were not set back.
void PropellerFeature::KeepLabelsUpright() {
    for (Engine::Transform* label : countTransforms)
        if (label) label->SetAngleZ(0.f);
}

// --- the points

std::string PropellerFeature::LabelText(int amount) {
    if (amount > 0) return fmt::format("+{0}", amount);
    if (amount < 0) return fmt::format("{0}", amount);
    return {};
}

int PropellerFeature::AddAmount(int index) const {
    if (index < 0 || index >= int(_remote.addAmounts.size())) return 0;
    return _remote.addAmounts[size_t(index)];
}

// The list is refilled on each call. While the propeller is off it holds POINT_COUNT zero points
// with radius 0. A null transform keeps its place as a zero point, so an index goes on naming the
// same point.
void PropellerFeature::GetPointValues(std::vector<Engine::Vector2>& points, float& radius) const {
    points.clear();
    if (!_isPropellerActivated) {
        points.assign(size_t(POINT_COUNT), Engine::Vector2{});
        radius = 0.f;
        return;
    }
    for (const Engine::Transform* point : pointsTransforms)
        points.push_back(point ? point->GetPosition().XY() : Engine::Vector2{});
    radius = POINTS_RADIUS;
}

void PropellerFeature::SetResults(AgentGroup& group, int selectedIndex) {
    UseMultiplier(group, selectedIndex);
}

void PropellerFeature::UseMultiplier(AgentGroup& group, int index) {
    group.DontUsePropeller();  // each group is caught at most once
    const int amount = AddAmount(index);
    Engine::Vector2 centre;
    float radius = 0.f;
    // Measured before the group can be destroyed below, since the effects need to know where its
    // jellies stood.
    Spread(group, centre, radius);
    // Worked out before OpenPopUp raises _isPopUpOpened; asked afterwards, a fresh offer would
    // look like one that came too late.
    const bool offered = index == POP_UP_POINT_INDEX && amount > 0 && !_isPopUpOpened;
    if (effects) {
        const auto* leveling = AgentLevelingManager::Instance();
        const Engine::Color jelly =
            leveling ? leveling->GetColor(group.LevelingIndex, group.ColoringIndex)
                     : Engine::Color::White();
        // A catch at the offering point while its pop-up is up is lost: only the badge winks.
        const bool lost = index == POP_UP_POINT_INDEX && !offered;
        // A lost catch is passed on as 0, which leaves the flash and the tap sound without a burst
        // or a line.
        effects->Caught(index, centre, radius, lost ? 0 : amount, offered, jelly);
    }
    Engine::Log::Info(CatchLine(index, amount, offered));
    if (amount == 0) return;
    if (index == POP_UP_POINT_INDEX) {
        OpenPopUp(amount);
        return;
    }
    if (amount > 0) {
        CreateColoringGroups(amount);
        return;
    }
    // Only a negative amount gets this far, and its size does not matter: -1 and -3 both destroy
    // this one group.
    group.DestroyGroup();
    if (auto* groups = AgentGroupManager::Instance()) groups->GameStuckControl();
}

void PropellerFeature::CreateColoringGroups(int count) {
    if (count <= 0) return;
    if (auto* groups = AgentGroupManager::Instance()) groups->CreateFromPropeller(count);
}

void PropellerFeature::OpenPopUp(int amount) {
    if (amount <= 0 || _isPopUpOpened) return;
    auto* popUps = PopUp::PopUpManager::Instance();
    // Looked up before the flag is raised: with no pop-up to end the offer, a raised flag would
    // hold back the later ones.
    if (!popUps || !popUps->Find(PopUp::PopUpKeys::PropellerFeature)) {
        Engine::Log::Error("The propeller's video pop-up is not in this scene: its offer lapses");
        return;
    }
    // Amount and flag are stored before the pop-up opens, so they are already right if it asks for
    // them while opening.
    _currentAddAmount = amount;
    _isPopUpOpened = true;
    popUps->OpenPopUp(PopUp::PopUpKeys::PropellerFeature, false);
}

}  // namespace Game::Features
