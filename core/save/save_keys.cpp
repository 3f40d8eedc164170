/*
 * Turns save keys and data types into readable names and tells whether a number read as one of
 * them is known. Keys are searched in a table of pairs, while a type's number is itself the index
 * into its table; both ToString functions fall back to the plain number.
 */
#include "core/save/save_keys.h"

#include <array>
#include <string_view>
#include <utility>

namespace KelvraCore::Save {
namespace {

// A new key needs a pair here and a larger array size; until then IsKnown rejects it and
// configuration loading throws.
constexpr std::array<std::pair<SaveKeys, std::string_view>, 18> kKeyNames{{
    {SaveKeys::CurrentLevelIndex, "CurrentLevelIndex"},
    {SaveKeys::AgentGroups, "AgentGroups"},
    {SaveKeys::AgentLeveling, "AgentLeveling"},
    {SaveKeys::Money, "Money"},
    {SaveKeys::AreaExpanding, "AreaExpanding"},
    {SaveKeys::Tutorial, "Tutorial"},
    {SaveKeys::DoubleIncomeOffer, "DoubleIncomeOffer"},
    {SaveKeys::GameTimer, "GameTimer"},
    {SaveKeys::JellyOffer, "JellyOffer"},
    {SaveKeys::AdManager, "AdManager"},
    {SaveKeys::SellArea, "SellArea"},
    {SaveKeys::SellMultiplier, "SellMultiplier"},
    {SaveKeys::LevelMoney, "LevelMoney"},
    {SaveKeys::ElevatorFeature, "ElevatorFeature"},
    {SaveKeys::BoxWithStickFeature, "BoxWithStickFeature"},
    {SaveKeys::SpinTheWheelOffer, "SpinTheWheelOffer"},
    {SaveKeys::MajorUpgrades, "MajorUpgrades"},
    {SaveKeys::Diamond, "Diamond"},
}};

// The order must follow the numbers of SaveDataType, because the number picks the name.
constexpr std::array<std::string_view, 14> kTypeNames{
    "Int",        "Float",   "String",     "Bool",       "Long",  "Double",   "Vector2",
    "Vector2Int", "Vector3", "Vector3Int", "Quaternion", "Color", "DateTime", "Struct"};

const std::string_view* Find(SaveKeys key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return &name;
    return nullptr;
}

}  // namespace

std::string ToString(SaveKeys key) {
    if (const auto* name = Find(key)) return std::string(*name);
    return std::to_string(static_cast<int32_t>(key));
}

std::string ToString(SaveDataType type) {
    // The test must precede the lookup: it keeps the index within 0 to 13.
    if (IsKnown(type)) return std::string(kTypeNames[static_cast<size_t>(type)]);
    return std::to_string(static_cast<int32_t>(type));
}

bool IsKnown(SaveKeys key) {
    return Find(key) != nullptr;
}

bool IsKnown(SaveDataType type) {
    const auto number = static_cast<int32_t>(type);
    return number >= 0 && number < static_cast<int32_t>(kTypeNames.size());
}

}  // namespace KelvraCore::Save
