/*
 * Holds the tuning values of several game features as plain records that a JSON object can be read
 * into. A record describes itself through JsonFields(), a tuple that pairs each JSON name with a
 * pointer to the member it fills, so generic JSON code can walk the members. Default() gives a
 * complete set to start from, and the memberwise comparison tells whether two sets hold the same
 * values. The records test no bounds themselves; Remote::Ranges does that for the code that uses
 * the numbers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/fields.h"

// The records behind the JSON-object remote values. Every member starts at zero: a remote object
// sets only the members it carries, so whatever it leaves out reads as zero, not as the built-in
// value. The built-in values are each record's Default().
namespace KelvraCore::Remote {

using Engine::Json::Field;

// Two independent groups of three, each with its own switch. An object holding only
// addJellyEnabled as true gives the first group with both of its numbers at 0 and leaves the
// second group off.
struct FreeButtonsRemoteParams {
    bool addJellyEnabled = false;
    int32_t addJellyFirstShowTime = 0;
    int32_t addJellyShowFrequency = 0;
    bool areaExpandEnabled = false;
    int32_t areaExpandFirstShowTime = 0;
    int32_t areaExpandShowFrequency = 0;

    // Returns a record by value, so a caller may change its copy freely.
    static FreeButtonsRemoteParams Default();
    bool operator==(const FreeButtonsRemoteParams&) const = default;
    // A member added to the record needs an entry here too. Without one it keeps its zero when
    // JSON is read, yet operator== still compares it. The quoted text is the name used in the
    // JSON, so changing it cuts the link with objects already written.
    static constexpr auto JsonFields() {
        using R = FreeButtonsRemoteParams;
        // A tuple and not an array, because the member pointers differ in type: this one points to
        // a bool, the next to an int32_t.
        return std::tuple{Field{"addJellyEnabled", &R::addJellyEnabled},
                          Field{"addJellyFirstShowTime", &R::addJellyFirstShowTime},
                          Field{"addJellyShowFrequency", &R::addJellyShowFrequency},
                          Field{"areaExpandEnabled", &R::areaExpandEnabled},
                          Field{"areaExpandFirstShowTime", &R::areaExpandFirstShowTime},
                          Field{"areaExpandShowFrequency", &R::areaExpandShowFrequency}};
    }
};

struct SellMultiplierRemoteParams {
    static constexpr const char* TYPE_ROULETTE = "roulette";
    static constexpr const char* TYPE_SINGLE = "single";

    bool enabled = false;
    // Free text: the record accepts more than the two TYPE_ values, and an object without a type
    // leaves it empty, which equals neither of them.
    std::string type;
    int32_t firstShowTime = 0;
    int32_t neededSellAmount = 0;
    float roulettePinMoveTime = 0.f;
    float singleMultiplyAmount = 0.f;

    static SellMultiplierRemoteParams Default();
    // The float members are compared exactly, so two records that differ only by rounding are
    // unequal, and one holding NaN is unequal even to itself.
    bool operator==(const SellMultiplierRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = SellMultiplierRemoteParams;
        return std::tuple{Field{"enabled", &R::enabled},
                          Field{"type", &R::type},
                          Field{"firstShowTime", &R::firstShowTime},
                          Field{"neededSellAmount", &R::neededSellAmount},
                          Field{"roulettePinMoveTime", &R::roulettePinMoveTime},
                          Field{"singleMultiplyAmount", &R::singleMultiplyAmount}};
    }
};

// One row of free-jelly chances: entry k is the percentage of the k-th choice.
struct PossibilitiesByLevels {
    // With 70, 20 and 10 the third choice has 10 percent. The record does not require the entries
    // to add up to 100.
    std::vector<int32_t> possibilities;

    bool operator==(const PossibilitiesByLevels&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"possibilities", &PossibilitiesByLevels::possibilities}};
    }
};

struct PossibilityFreeJellyRemoteParams {
    bool enabled = false;
    std::vector<int32_t> frequencies;
    // Each row is a JSON object of its own and not a bare array, because the row type has its own
    // JsonFields(): [{"possibilities": [60, 40]}, {"possibilities": [50, 50]}] gives two rows.
    // Rows may differ in length.
    std::vector<PossibilitiesByLevels> possibilitiesByLevels;

    static PossibilityFreeJellyRemoteParams Default();
    bool operator==(const PossibilityFreeJellyRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = PossibilityFreeJellyRemoteParams;
        return std::tuple{Field{"enabled", &R::enabled}, Field{"frequencies", &R::frequencies},
                          Field{"possibilitiesByLevels", &R::possibilitiesByLevels}};
    }
};

struct AdManagerRemoteParams {
    bool rewardedEnabled = false;

    static AdManagerRemoteParams Default();
    bool operator==(const AdManagerRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"rewardedEnabled", &AdManagerRemoteParams::rewardedEnabled}};
    }
};

struct SpinTheWheelOfferRemoteParams {
    bool enabled = false;
    int32_t offerFirstShowTimeThreshold = 0;
    int32_t offerFrequency = 0;

    static SpinTheWheelOfferRemoteParams Default();
    bool operator==(const SpinTheWheelOfferRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = SpinTheWheelOfferRemoteParams;
        return std::tuple{Field{"enabled", &R::enabled},
                          Field{"offerFirstShowTimeThreshold", &R::offerFirstShowTimeThreshold},
                          Field{"offerFrequency", &R::offerFrequency}};
    }
};

struct ElevatorFeatureRemoteParams {
    std::vector<int32_t> enabledLevels;
    int32_t moveDuration = 0;
    // Left out, it reads as 0 and not as a neutral 1, so a duration multiplied by it would become
    // 0.
    float successMoveDurationMultiplier = 0.f;
    int32_t successShowTime = 0;
    int32_t failedShowTime = 0;

    static ElevatorFeatureRemoteParams Default();
    bool operator==(const ElevatorFeatureRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = ElevatorFeatureRemoteParams;
        return std::tuple{Field{"enabledLevels", &R::enabledLevels},
                          Field{"moveDuration", &R::moveDuration},
                          Field{"successMoveDurationMultiplier", &R::successMoveDurationMultiplier},
                          Field{"successShowTime", &R::successShowTime},
                          Field{"failedShowTime", &R::failedShowTime}};
    }
};

struct BoxWithStickFeatureRemoteParams {
    std::vector<int32_t> enabledLevels;
    float minStickLength = 0.f;
    float upVelocity = 0.f;
    float pullUnitPerAgent = 0.f;

    static BoxWithStickFeatureRemoteParams Default();
    bool operator==(const BoxWithStickFeatureRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = BoxWithStickFeatureRemoteParams;
        return std::tuple{
            Field{"enabledLevels", &R::enabledLevels}, Field{"minStickLength", &R::minStickLength},
            Field{"upVelocity", &R::upVelocity}, Field{"pullUnitPerAgent", &R::pullUnitPerAgent}};
    }
};

struct PropellerFeatureRemoteParams {
    std::vector<int32_t> enabledLevels;
    // Both ends are separate members and the record does not order them: an object that carries
    // only turnValueMin, at 5, gives the pair 5 and 0. The same holds for the two speeds.
    int32_t turnValueMin = 0;
    int32_t turnValueMax = 0;
    float turnSpeedMin = 0.f;
    float turnSpeedMax = 0.f;
    std::vector<int32_t> addAmounts;

    static PropellerFeatureRemoteParams Default();
    bool operator==(const PropellerFeatureRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = PropellerFeatureRemoteParams;
        return std::tuple{
            Field{"enabledLevels", &R::enabledLevels}, Field{"turnValueMin", &R::turnValueMin},
            Field{"turnValueMax", &R::turnValueMax},   Field{"turnSpeedMin", &R::turnSpeedMin},
            Field{"turnSpeedMax", &R::turnSpeedMax},   Field{"addAmounts", &R::addAmounts}};
    }
};

struct CreativeMenuRemoteParams {
    bool enabled = false;

    static CreativeMenuRemoteParams Default();
    bool operator==(const CreativeMenuRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"enabled", &CreativeMenuRemoteParams::enabled}};
    }
};

struct RateUsRemoteParams {
    bool enabled = false;
    int32_t showTime = 0;

    static RateUsRemoteParams Default();
    bool operator==(const RateUsRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"enabled", &RateUsRemoteParams::enabled},
                          Field{"showTime", &RateUsRemoteParams::showTime}};
    }
};

}  // namespace KelvraCore::Remote
