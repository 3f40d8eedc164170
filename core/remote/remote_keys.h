#pragma once

#include <cstdint>
#include <string_view>

// The keys of the remote tuning values, each with its built-in default. RemoteManager reads them;
// the places that use a value name its key in their range checks.
namespace KelvraCore::Remote {

struct RemoteIntKey {
    std::string_view key;
    int32_t defaultValue;
};

// A "/"-separated list; the default text is parsed the same way as a remote one.
struct RemoteListKey {
    std::string_view key;
    std::string_view defaultText;
};

namespace Keys {

inline constexpr RemoteIntKey START_MONEY{"start_money", 50};
inline constexpr RemoteListKey NEW_COLOR_UNLOCKING_COUNTS{
    "new_color_unlocking_counts",
    "0/75/150/250/400/600/850/1150/1500/2000/2500/3500/5000/6000/7000/8000"};
inline constexpr RemoteListKey GROUP_POPULATIONS{"group_populations",
                                                 "20/30/40/50/60/70/80/90/100/110"};
inline constexpr RemoteListKey GROUP_PRICE_MULTIPLIERS{"group_price_multipliers",
                                                       "1.0/1.1/1.2/1.3/1.4/1.5/1.6/1.7/1.8/1.9"};
inline constexpr RemoteListKey AREA_EXPAND_COSTS{"area_expand_costs",
                                                 "0/200/400/800/1600/3200/6400/15000"};
inline constexpr RemoteListKey NEXT_LEVEL_COSTS{"next_level_costs", "30000/30000/30000"};
inline constexpr RemoteListKey DIAMOND_EARNINGS{"diamond_earnings", "0/0/1/2/4/8/16/32/64/128"};

inline constexpr std::string_view FREE_BUTTONS_PARAMS = "free_buttons_params";
inline constexpr std::string_view SELL_MULTIPLIER_PARAMS = "sell_multiplier_params";
inline constexpr std::string_view POSSIBILITY_FREE_JELLY_PARAMS = "possibility_free_jelly_params";
inline constexpr std::string_view AD_MANAGER_PARAMS = "ad_manager_params";
inline constexpr std::string_view SPIN_THE_WHEEL_OFFER_PARAMS = "spin_the_wheel_offer_params";
inline constexpr std::string_view ELEVATOR_FEATURE_PARAMS = "elevator_feature_params";
inline constexpr std::string_view BOX_WITH_STICK_FEATURE_PARAMS = "box_with_stick_feature_params";
inline constexpr std::string_view PROPELLER_FEATURE_PARAMS = "propeller_feature_params";
inline constexpr std::string_view CREATIVE_MENU_PARAMS = "creative_menu_params";
inline constexpr std::string_view RATE_US_PARAMS = "rate_us_params";

}  // namespace Keys
}  // namespace KelvraCore::Remote
