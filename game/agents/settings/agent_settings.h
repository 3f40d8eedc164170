/*
 * Holds the tunable numbers of the jellies as plain structs that start from in-class defaults and
 * are filled from JSON. Each struct describes itself through JsonFields, a table that the JSON
 * reader uses to match keys to members. The job constants are nested inside AgentSettings, so a
 * single Load fills both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/engine/resources.h"
#include "platform/json/fields.h"

namespace Game {

// The movement constants of the jelly jobs.
struct AgentMainJobSettings {
    // The constants in this struct default to zero. One whose JSON value has the wrong type stays
    // zero, and Load still returns the settings after logging it.
    float internalPushForce = 0.f;
    float internalPushRange = 0.f;
    float internalPullForce = 0.f;
    float minInternalPullForceMultiplier = 0.f;
    float internalPullRange = 0.f;
    float externalPushForce = 0.f;
    float externalPushRange = 0.f;
    float mergeRange = 0.f;
    float inputMoveSpeed = 0.f;
    float inputUnselectedMultiplier = 0.f;
    float inputDistanceThreshold = 0.f;
    float inputMagnitudeMultiplier = 0.f;
    // A whole number, unlike the float constants around it.
    int32_t gravityExternalAgentThreshold = 0;
    float gravity = 0.f;
    float gravityLimit = 0.f;
    float unselectedAgentVerticalVelocityLimit = 0.f;
    float hasInputVelocityLimit = 0.f;
    float noInputVelocityLimit = 0.f;
    float groupHasInputLerpValue = 0.f;
    float groupNoInputLerpValue = 0.f;

    // Pairs a JSON key with the member it fills. A new member needs its own entry here or the
    // asset cannot set it, and a renamed member must keep its old key string for existing assets
    // to match.
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using S = AgentMainJobSettings;
        return std::tuple{
            Field{"internalPushForce", &S::internalPushForce},
            Field{"internalPushRange", &S::internalPushRange},
            Field{"internalPullForce", &S::internalPullForce},
            Field{"minInternalPullForceMultiplier", &S::minInternalPullForceMultiplier},
            Field{"internalPullRange", &S::internalPullRange},
            Field{"externalPushForce", &S::externalPushForce},
            Field{"externalPushRange", &S::externalPushRange},
            Field{"mergeRange", &S::mergeRange},
            Field{"inputMoveSpeed", &S::inputMoveSpeed},
            Field{"inputUnselectedMultiplier", &S::inputUnselectedMultiplier},
            Field{"inputDistanceThreshold", &S::inputDistanceThreshold},
            Field{"inputMagnitudeMultiplier", &S::inputMagnitudeMultiplier},
            Field{"gravityExternalAgentThreshold", &S::gravityExternalAgentThreshold},
            Field{"gravity", &S::gravity},
            Field{"gravityLimit", &S::gravityLimit},
            Field{"unselectedAgentVerticalVelocityLimit", &S::unselectedAgentVerticalVelocityLimit},
            Field{"hasInputVelocityLimit", &S::hasInputVelocityLimit},
            Field{"noInputVelocityLimit", &S::noInputVelocityLimit},
            Field{"groupHasInputLerpValue", &S::groupHasInputLerpValue},
            Field{"groupNoInputLerpValue", &S::groupNoInputLerpValue}};
    }
};

// Sizes, masses and movement constants of every jelly.
struct AgentSettings {
    // Load uses this path both to find the asset and to name it in the wrong-type error.
    static constexpr const char* kResourcePath = "_Kelvra/AgentSettings";

    AgentMainJobSettings agentMainJobSettings;
    // From here on the defaults are nonzero, so a value of the wrong type leaves a number such as
    // 0.5 in place, not 0.
    float colorChangeTotalDuration = 0.5f;
    float meshSize = 3.f;
    float colliderSize = 1.f;
    float inputSelectionRadius = 2.f;
    // With the defaults, the mass without input is 50 / 5 = 10 times the selected one and 50 / 1 =
    // 50 times the unselected one.
    float hasInputSelectedMass = 5.f;
    float hasInputUnselectedMass = 1.f;
    float noInputMass = 50.f;

    // The first entry is itself a struct with a JsonFields table, so its values sit in a nested
    // object under that key.
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using S = AgentSettings;
        return std::tuple{Field{"agentMainJobSettings", &S::agentMainJobSettings},
                          Field{"colorChangeTotalDuration", &S::colorChangeTotalDuration},
                          Field{"meshSize", &S::meshSize},
                          Field{"colliderSize", &S::colliderSize},
                          Field{"inputSelectionRadius", &S::inputSelectionRadius},
                          Field{"hasInputSelectedMass", &S::hasInputSelectedMass},
                          Field{"hasInputUnselectedMass", &S::hasInputUnselectedMass},
                          Field{"noInputMass", &S::noInputMass}};
    }

    // The asset, read on first use; none (with a logged error) when it is missing.
    static const AgentSettings* Get();
    // Reads the asset from these resources; none (with a logged error) when it is missing.
    static std::optional<AgentSettings> Load(const Engine::Resources& resources);
    // Forgets the cached asset (tests that bring their own).
    static void Reload();
};

}  // namespace Game
