#include "core/remote/remote_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/extensions/string_extensions.h"
#include "platform/engine/log.h"
#include "platform/services/remote_config_service.h"

namespace KelvraCore::Remote {
namespace {

using Engine::Services::RemoteConfigService;
namespace StringExtensions = Extensions::StringExtensions;

constexpr std::string_view kListSeparator = "/";

}  // namespace

int32_t RemoteManager::GetStartMoney() {
    return GetInt("start_money", 50);
}

std::vector<int> RemoteManager::GetNewColorUnlockingCounts() {
    return GetIntList("new_color_unlocking_counts",
                      "0/75/150/250/400/600/850/1150/1500/2000/2500/3500/5000/6000/7000/8000");
}

std::vector<int> RemoteManager::GetGroupPopulations() {
    return GetIntList("group_populations", "20/30/40/50/60/70/80/90/100/110");
}

std::vector<float> RemoteManager::GetGroupPriceMultipliers() {
    return GetFloatList("group_price_multipliers", "1.0/1.1/1.2/1.3/1.4/1.5/1.6/1.7/1.8/1.9");
}

std::vector<int> RemoteManager::GetAreaExpandCosts() {
    return GetIntList("area_expand_costs", "0/200/400/800/1600/3200/6400/15000");
}

std::vector<int> RemoteManager::GetNextLevelCosts() {
    return GetIntList("next_level_costs", "30000/30000/30000");
}

std::vector<int> RemoteManager::GetDiamondEarnings() {
    return GetIntList("diamond_earnings", "0/0/1/2/4/8/16/32/64/128");
}

FreeButtonsRemoteParams RemoteManager::GetFreeButtonsParams() {
    return GetStruct("free_buttons_params", FreeButtonsRemoteParams::Default());
}

SellMultiplierRemoteParams RemoteManager::GetSellMultiplierParams() {
    return GetStruct("sell_multiplier_params", SellMultiplierRemoteParams::Default());
}

PossibilityFreeJellyRemoteParams RemoteManager::GetPossibilityFreeJellyParams() {
    return GetStruct("possibility_free_jelly_params", PossibilityFreeJellyRemoteParams::Default());
}

AdManagerRemoteParams RemoteManager::GetAdManagerParams() {
    return GetStruct("ad_manager_params", AdManagerRemoteParams::Default());
}

SpinTheWheelOfferRemoteParams RemoteManager::GetSpinTheWheelOfferParams() {
    return GetStruct("spin_the_wheel_offer_params", SpinTheWheelOfferRemoteParams::Default());
}

ElevatorFeatureRemoteParams RemoteManager::GetElevatorFeatureParams() {
    return GetStruct("elevator_feature_params", ElevatorFeatureRemoteParams::Default());
}

BoxWithStickFeatureRemoteParams RemoteManager::GetBoxWithStickFeatureParams() {
    return GetStruct("box_with_stick_feature_params", BoxWithStickFeatureRemoteParams::Default());
}

PropellerFeatureRemoteParams RemoteManager::GetPropellerFeatureParams() {
    return GetStruct("propeller_feature_params", PropellerFeatureRemoteParams::Default());
}

CreativeMenuRemoteParams RemoteManager::GetCreativeMenuParams() {
    return GetStruct("creative_menu_params", CreativeMenuRemoteParams::Default());
}

RateUsRemoteParams RemoteManager::GetRateUsParams() {
    return GetStruct("rate_us_params", RateUsRemoteParams::Default());
}

MajorUpgradeRemoteParams RemoteManager::GetMajorUpgradeParams(
    std::string_view key, const MajorUpgradeRemoteParams& defaultValue) {
    return GetStruct(key, defaultValue);
}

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

std::vector<float> RemoteManager::GetFloatList(std::string_view key,
                                               std::string_view defaultValue) {
    const std::string text = GetString(key, defaultValue);
    std::vector<float> list = StringExtensions::GetFloatList(text, kListSeparator);
    // "nan" and "inf" read as numbers, but no tuning value can be one: they are skipped like
    // any other piece that is not a number.
    const auto kept =
        std::remove_if(list.begin(), list.end(), [](float value) { return !std::isfinite(value); });
    if (kept != list.end()) {
        Engine::Log::Error(fmt::format(
            "Remote value of \"{0}\" ({1}) holds numbers that are not finite; they are skipped.",
            key, text));
        list.erase(kept, list.end());
    }
    return list;
}

void RemoteManager::LogInvalidRecord(std::string_view key, std::string_view reason) {
    Engine::Log::Error(fmt::format(
        "Remote value of \"{0}\" is not valid for its record: {1}. The built-in default is used.",
        key, reason));
}

}  // namespace KelvraCore::Remote
