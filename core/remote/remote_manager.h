#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/major_upgrade_remote_params.h"
#include "core/remote/remote_keys.h"
#include "core/remote/remote_params.h"
#include "platform/json/fields.h"

// Every tuning value that can change without a release, each under a fixed key with a built-in
// default. Nothing is kept between calls: every read asks the remote configuration again and
// builds its default anew, so callers may keep and change what they get.
namespace KelvraCore::Remote {

class RemoteManager {
public:
    // Scalars and "/"-separated lists.
    static int32_t GetStartMoney();
    static std::vector<int> GetNewColorUnlockingCounts();
    static std::vector<int> GetGroupPopulations();
    static std::vector<float> GetGroupPriceMultipliers();
    static std::vector<int> GetAreaExpandCosts();
    static std::vector<int> GetNextLevelCosts();
    static std::vector<int> GetDiamondEarnings();

    // JSON-object records.
    static FreeButtonsRemoteParams GetFreeButtonsParams();
    static SellMultiplierRemoteParams GetSellMultiplierParams();
    static PossibilityFreeJellyRemoteParams GetPossibilityFreeJellyParams();
    static AdManagerRemoteParams GetAdManagerParams();
    static SpinTheWheelOfferRemoteParams GetSpinTheWheelOfferParams();
    static ElevatorFeatureRemoteParams GetElevatorFeatureParams();
    static BoxWithStickFeatureRemoteParams GetBoxWithStickFeatureParams();
    static PropellerFeatureRemoteParams GetPropellerFeatureParams();
    static CreativeMenuRemoteParams GetCreativeMenuParams();
    static RateUsRemoteParams GetRateUsParams();
    // The key and the default come from the upgrade's configuration asset.
    static MajorUpgradeRemoteParams GetMajorUpgradeParams(
        std::string_view key, const MajorUpgradeRemoteParams& defaultValue);

    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // defaultValue is the default list text, parsed the same way as a remote one.
    static std::vector<int> GetIntList(std::string_view key, std::string_view defaultValue);
    static std::vector<float> GetFloatList(std::string_view key, std::string_view defaultValue);
    static std::vector<int> GetIntList(const RemoteListKey& list);
    // The built-in list of a key, as its default text parses.
    static std::vector<int> DefaultIntList(const RemoteListKey& list);
    static std::vector<float> DefaultFloatList(const RemoteListKey& list);

private:
    // The remote object read into a fresh, zero-valued T: members it lacks stay zero. Without a
    // remote value the result equals the default. A remote text that is not valid JSON for T gives
    // the default too, with the reason logged.
    template <Engine::Json::Record T>
    static T GetStruct(std::string_view key, const T& defaultValue);
    static void LogInvalidRecord(std::string_view key, std::string_view reason);
};

}  // namespace KelvraCore::Remote
