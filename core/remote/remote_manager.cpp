/*
 * Fetches tuning values from the remote configuration service and turns them into numbers, lists
 * and records. The named getters pair a key with its built-in default and pass both to GetInt, a
 * list reader or GetStruct. Lists and records travel as text through GetString, so a default takes
 * the same parsing path as a remote value. Bad input is handled differently by kind: a record that
 * does not read is replaced whole by its default, while a float list loses only the pieces that
 * are not finite.
 */
#include "core/remote/remote_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/extensions/string_extensions.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/services/remote_config_service.h"

namespace KelvraCore::Remote {
namespace {

using Engine::Services::RemoteConfigService;
namespace StringExtensions = Extensions::StringExtensions;

// Shared by the remote and the built-in lists, so both split alike: "0/200/400" gives 0, 200 and
// 400.
constexpr std::string_view kListSeparator = "/";

}  // namespace

// The default is serialized to serve as the fallback text, so a record type must survive a trip
// through JSON for its default to come back equal. The template is private and used only by the
// getters here, which is why its body can stay in this source file.
template <Engine::Json::Record T>
T RemoteManager::GetStruct(std::string_view key, const T& defaultValue) {
    const std::string defaultText = Engine::Json::Serialize(defaultValue);
    const std::string text = GetString(key, defaultText);
    std::string error;
    auto json = Engine::Json::Parse(text, &error);
    if (!json) {
        LogInvalidRecord(key, "it is not JSON (" + error + ")");
        return defaultValue;
    }
    // Text such as [1,2] or 5 is valid JSON but has no members to read, so it gets its own check
    // and its own log reason.
    if (!json->is_object()) {
        LogInvalidRecord(key, "it is not a JSON object");
        return defaultValue;
    }
    // Starts from zero values, not from defaultValue, so a partial remote record is not merged
    // with the default. For a major upgrade, {"enabled":true} gives an unlockingCost of 0 and no
    // cost-value pairs, whatever the default holds.
    T result{};
    if (!Engine::Json::FromJson(*json, result)) {
        LogInvalidRecord(key, "a member has the wrong type");
        // Members read before the failing one are dropped with result, so remote and default
        // values are never mixed.
        return defaultValue;
    }
    return result;
}

int32_t RemoteManager::GetStartMoney() {
    return GetInt(Keys::START_MONEY.key, Keys::START_MONEY.defaultValue);
}

std::vector<int> RemoteManager::GetNewColorUnlockingCounts() {
    return GetIntList(Keys::NEW_COLOR_UNLOCKING_COUNTS);
}

std::vector<int> RemoteManager::GetGroupPopulations() {
    return GetIntList(Keys::GROUP_POPULATIONS);
}

// Passes key and text separately because the overload taking a RemoteListKey exists only for int
// lists.
std::vector<float> RemoteManager::GetGroupPriceMultipliers() {
    return GetFloatList(Keys::GROUP_PRICE_MULTIPLIERS.key,
                        Keys::GROUP_PRICE_MULTIPLIERS.defaultText);
}

std::vector<int> RemoteManager::GetAreaExpandCosts() {
    return GetIntList(Keys::AREA_EXPAND_COSTS);
}

std::vector<int> RemoteManager::GetNextLevelCosts() {
    return GetIntList(Keys::NEXT_LEVEL_COSTS);
}

std::vector<int> RemoteManager::GetDiamondEarnings() {
    return GetIntList(Keys::DIAMOND_EARNINGS);
}

FreeButtonsRemoteParams RemoteManager::GetFreeButtonsParams() {
    return GetStruct(Keys::FREE_BUTTONS_PARAMS, FreeButtonsRemoteParams::Default());
}

SellMultiplierRemoteParams RemoteManager::GetSellMultiplierParams() {
    return GetStruct(Keys::SELL_MULTIPLIER_PARAMS, SellMultiplierRemoteParams::Default());
}

PossibilityFreeJellyRemoteParams RemoteManager::GetPossibilityFreeJellyParams() {
    return GetStruct(Keys::POSSIBILITY_FREE_JELLY_PARAMS,
                     PossibilityFreeJellyRemoteParams::Default());
}

AdManagerRemoteParams RemoteManager::GetAdManagerParams() {
    return GetStruct(Keys::AD_MANAGER_PARAMS, AdManagerRemoteParams::Default());
}

SpinTheWheelOfferRemoteParams RemoteManager::GetSpinTheWheelOfferParams() {
    return GetStruct(Keys::SPIN_THE_WHEEL_OFFER_PARAMS, SpinTheWheelOfferRemoteParams::Default());
}

ElevatorFeatureRemoteParams RemoteManager::GetElevatorFeatureParams() {
    return GetStruct(Keys::ELEVATOR_FEATURE_PARAMS, ElevatorFeatureRemoteParams::Default());
}

BoxWithStickFeatureRemoteParams RemoteManager::GetBoxWithStickFeatureParams() {
    return GetStruct(Keys::BOX_WITH_STICK_FEATURE_PARAMS,
                     BoxWithStickFeatureRemoteParams::Default());
}

PropellerFeatureRemoteParams RemoteManager::GetPropellerFeatureParams() {
    return GetStruct(Keys::PROPELLER_FEATURE_PARAMS, PropellerFeatureRemoteParams::Default());
}

CreativeMenuRemoteParams RemoteManager::GetCreativeMenuParams() {
    return GetStruct(Keys::CREATIVE_MENU_PARAMS, CreativeMenuRemoteParams::Default());
}

RateUsRemoteParams RemoteManager::GetRateUsParams() {
    return GetStruct(Keys::RATE_US_PARAMS, RateUsRemoteParams::Default());
}

// Here the caller supplies the key and the default, where the other record getters take theirs
// from Keys and a Default() function. The default is only read during the call, and the result is
// a separate copy.
MajorUpgradeRemoteParams RemoteManager::GetMajorUpgradeParams(
    std::string_view key, const MajorUpgradeRemoteParams& defaultValue) {
    return GetStruct(key, defaultValue);
}

// Returns the service's answer without a range check, so a caller that needs a limit must apply
// it.
int32_t RemoteManager::GetInt(std::string_view key, int32_t defaultValue) {
    return RemoteConfigService::Instance().GetInt(key, defaultValue);
}

float RemoteManager::GetFloat(std::string_view key, float defaultValue) {
    return RemoteConfigService::Instance().GetFloat(key, defaultValue);
}

bool RemoteManager::GetBool(std::string_view key, bool defaultValue) {
    return RemoteConfigService::Instance().GetBool(key, defaultValue);
}

std::string RemoteManager::GetString(std::string_view key, std::string_view defaultValue) {
    return RemoteConfigService::Instance().GetString(key, defaultValue);
}

std::vector<int> RemoteManager::GetIntList(std::string_view key, std::string_view defaultValue) {
    return StringExtensions::GetIntList(GetString(key, defaultValue), kListSeparator);
}

std::vector<int> RemoteManager::GetIntList(const RemoteListKey& list) {
    return GetIntList(list.key, list.defaultText);
}

// Never asks the service, so the result is the same whatever is set remotely: GROUP_POPULATIONS
// gives the ten values from 20 to 110.
std::vector<int> RemoteManager::DefaultIntList(const RemoteListKey& list) {
    return StringExtensions::GetIntList(list.defaultText, kListSeparator);
}

std::vector<float> RemoteManager::DefaultFloatList(const RemoteListKey& list) {
    return StringExtensions::GetFloatList(list.defaultText, kListSeparator);
}

// Dropping a piece shortens the list and moves later values down: "1.0/nan/1.2" gives 1.0 and 1.2,
// with 1.2 now at index 1. Callers that index by position must not count on a fixed length.
std::vector<float> RemoteManager::GetFloatList(std::string_view key,
                                               std::string_view defaultValue) {
    const std::string text = GetString(key, defaultValue);
    std::vector<float> list = StringExtensions::GetFloatList(text, kListSeparator);
    // "nan" and "inf" read as numbers, but no tuning value can be one: they are skipped like
    // any other piece that is not a number.
    const auto kept =
        std::remove_if(list.begin(), list.end(), [](float value) { return !std::isfinite(value); });
    // remove_if has moved the finite values to the front in their order, and kept marks where they
    // end. If it equals end(), nothing was dropped and nothing is logged; otherwise the leftover
    // tail still has to be erased.
    if (kept != list.end()) {
        Engine::Log::Error(fmt::format(
            "Remote value of \"{0}\" ({1}) holds numbers that are not finite; they are skipped.",
            key, text));
        list.erase(kept, list.end());
    }
    return list;
}

// The reason is placed in the middle of a sentence, so callers pass a clause without a capital or
// a full stop.
void RemoteManager::LogInvalidRecord(std::string_view key, std::string_view reason) {
    Engine::Log::Error(fmt::format(
        "Remote value of \"{0}\" is not valid for its record: {1}. The built-in default is used.",
        key, reason));
}

}  // namespace KelvraCore::Remote
