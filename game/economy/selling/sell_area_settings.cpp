#include "game/economy/selling/sell_area_settings.h"

#include "game/art/jelly_look.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using Json = Engine::Resources::Json;

void Complain(const char* key, const char* what) {
    Engine::Log::Error(std::string("Sell area settings: ") + key + " is not " + what);
}

void ReadVector(const Json& json, const char* key, Engine::Vector3& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() < 2 || it->size() > 3 || !(*it)[0].is_number() ||
        !(*it)[1].is_number() || (it->size() == 3 && !(*it)[2].is_number())) {
        Complain(key, "[x, y, z]");
        return;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(),
           it->size() == 3 ? (*it)[2].get<float>() : 0.f};
}

void ReadColor(const Json& json, const char* key, Engine::Color& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (auto color = it->is_string() ? Art::ParseHexColor(it->get<std::string>()) : std::nullopt)
        out = *color;
    else
        Complain(key, "a \"#RRGGBB\" colour");
}

template <class T>
void ReadNumber(const Json& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (it->is_number())
        out = it->get<T>();
    else
        Complain(key, "a number");
}

}  // namespace

SellAreaSettings SellAreaSettings::FromJson(const Json& json) {
    SellAreaSettings s;
    if (!json.is_object()) {
        Engine::Log::Error("Sell area settings: not an object; the defaults are used");
        return s;
    }
    ReadVector(json, "position", s.position);
    ReadNumber(json, "sellAreaRadius", s.sellAreaRadius);
    ReadNumber(json, "minAgentCount", s.minAgentCount);
    ReadVector(json, "textPoint", s.textPoint);
    ReadVector(json, "bonusAndCriticalTextPoint", s.bonusAndCriticalTextPoint);
    ReadVector(json, "bonusOrCriticalEndPoint", s.bonusOrCriticalEndPoint);
    ReadVector(json, "bonusAndCriticalEndPoint", s.bonusAndCriticalEndPoint);
    ReadVector(json, "tipPoint", s.tipPoint);
    ReadColor(json, "normalMoneyColor", s.normalMoneyColor);
    ReadColor(json, "criticalMoneyColor", s.criticalMoneyColor);
    ReadColor(json, "normalDiamondColor", s.normalDiamondColor);
    ReadColor(json, "bonusDiamondColor", s.bonusDiamondColor);
    ReadNumber(json, "circleOrder", s.circleOrder);
    ReadNumber(json, "tipOrder", s.tipOrder);
    if (s.sellAreaRadius <= 0.f || s.minAgentCount < 1) {
        Engine::Log::Error(
            "Sell area settings: the radius must be positive and at least one "
            "jelly must count; the defaults are used for them");
        const SellAreaSettings defaults;
        if (s.sellAreaRadius <= 0.f) s.sellAreaRadius = defaults.sellAreaRadius;
        if (s.minAgentCount < 1) s.minAgentCount = defaults.minAgentCount;
    }
    return s;
}

SellAreaSettings SellAreaSettings::Load(const Engine::Resources& resources,
                                        const std::string& path) {
    return FromJson(resources.LoadData(path));
}

}  // namespace Game
