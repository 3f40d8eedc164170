/*
 * Answers which prize a wheel piece holds at an upgrade level, and builds the list of pieces for
 * the wheel. Load fetches the asset and passes it to FromJson, which checks each piece through
 * ReadPrize and ReadColor and keeps what is usable. A missing, unreadable or too small asset ends
 * in BuiltIn, so callers of Load get at least two pieces, each with at least one prize. The level
 * lookups clamp what they are given, so a level saved for a longer ladder still finds a prize.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game::SpinTheWheel {

using Json = Engine::Resources::Json;
using Type = SpinTheWheelOfferDataType;

int SpinTheWheelOfferData::TopLevel() const {
    // Six entries give level 4 as the top. The size is cast to int before subtracting, since an
    // unsigned 0 - 2 would wrap to a huge number; max then turns -2 or -1 into 0.
    return std::max(0, int(offerDataList.size()) - 2);
}

int SpinTheWheelOfferData::ClampLevel(int level) const {
    return std::clamp(level, 0, TopLevel());
}

bool SpinTheWheelOfferData::CanUpgrade(int level) const {
    // With six entries, level 3 can still rise (4 < 5) but level 4 cannot (5 < 5), which keeps the
    // last entry out of reach.
    return level + 1 < int(offerDataList.size()) - 1;
}

const SpinTheWheelOfferDataPiece& SpinTheWheelOfferData::CurrentDataPiece(int level) const {
    // An empty ladder has nothing to refer to, so a shared default piece (Money, amount 0) is
    // returned. Otherwise the reference points into offerDataList and lasts only until that vector
    // changes.
    static const SpinTheWheelOfferDataPiece none{};
    if (offerDataList.empty()) return none;
    return offerDataList[size_t(ClampLevel(level))];
}

const SpinTheWheelOfferDataPiece& SpinTheWheelOfferData::NextDataPiece(int level) const {
    // Clamped before CanUpgrade, which has no lower bound: level -5 would pass its test and then
    // index outside the list.
    const int current = ClampLevel(level);
    return CanUpgrade(current) ? offerDataList[size_t(current + 1)] : CurrentDataPiece(current);
}

namespace {

// The same number means a jelly level for Jelly and an amount for the other types, so it goes into
// a different field of the piece.
SpinTheWheelOfferData Ladder(Type type, std::initializer_list<int> amounts) {
    SpinTheWheelOfferData data;
    for (int amount : amounts) {
        if (type == Type::Jelly)
            data.offerDataList.push_back({type, 0, amount});
        else
            data.offerDataList.push_back({type, amount, 0});
    }
    return data;
}

// Bright candy colours, neighbours far apart so every segment reads on its own.
constexpr Engine::Color kColors[SpinTheWheelOfferWheel::MAX_PIECES] = {
    Engine::Color::FromBytes(255, 92, 120),  Engine::Color::FromBytes(255, 170, 60),
    Engine::Color::FromBytes(255, 222, 80),  Engine::Color::FromBytes(120, 214, 90),
    Engine::Color::FromBytes(60, 200, 190),  Engine::Color::FromBytes(70, 150, 255),
    Engine::Color::FromBytes(150, 110, 250), Engine::Color::FromBytes(235, 100, 220),
    Engine::Color::FromBytes(255, 130, 90),  Engine::Color::FromBytes(90, 190, 250),
};

std::optional<Engine::Color> ReadColor(const Json& piece) {
    const auto it = piece.find("color");
    // The size is checked first because the loop below reads exactly three entries.
    if (it == piece.end() || !it->is_array() || it->size() != 3) return std::nullopt;
    int bytes[3];
    for (size_t i = 0; i < 3; ++i) {
        const Json& c = (*it)[i];
        // The type test comes first, so get is not called on a string or a fraction. One bad
        // channel rejects the whole colour.
        if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 255)
            return std::nullopt;
        bytes[i] = int(c.get<int64_t>());
    }
    return Engine::Color::FromBytes(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]));
}

std::optional<SpinTheWheelOfferDataPiece> ReadPrize(const Json& prize) {
    if (!prize.is_object()) return std::nullopt;
    auto number = [&](const char* key) -> std::optional<int64_t> {
        const auto it = prize.find(key);
        // An absent key counts as 0, while a value of the wrong type spoils the prize. A prize
        // without "dataType" is therefore Money, one without an amount fails the check for at
        // least 1, and a Jelly without "levelingIndex" is level 0.
        if (it == prize.end()) return int64_t{0};
        if (!it->is_number_integer()) return std::nullopt;
        return it->get<int64_t>();
    };
    const auto type = number("dataType");
    const auto amount = number("diamondAmount");
    const auto level = number("levelingIndex");
    // The range of dataType must be settled before the cast below, so that it yields one of the
    // three enumerators.
    if (!type || !amount || !level || *type < 0 || *type > 2) return std::nullopt;
    const Type dataType = Type(*type);
    // A prize must give something: some money or diamonds, a jelly of a real level.
    if (dataType != Type::Jelly && (*amount < 1 || *amount > 1'000'000)) return std::nullopt;
    if (dataType == Type::Jelly && (*level < 0 || *level > 100)) return std::nullopt;
    return SpinTheWheelOfferDataPiece{dataType, int32_t(*amount), int32_t(*level)};
}

}  // namespace

// Ladder i is paired with colour i, so both tables must hold MAX_PIECES entries in matching order.
// The money ladders repeat one base on each rung; MoneyAmount in the manager supplies the growth
// by level.
std::vector<WheelPieceDefinition> SpinTheWheelOfferWheel::BuiltIn() {
    // Money, jelly and diamond prizes alternate round the wheel; each climbs four levels.
    const SpinTheWheelOfferData ladders[MAX_PIECES] = {
        Ladder(Type::Money, {100, 100, 100, 100, 100, 100}),
        Ladder(Type::Jelly, {1, 2, 3, 4, 5, 6}),
        Ladder(Type::Diamond, {2, 3, 5, 8, 12, 20}),
        Ladder(Type::Money, {250, 250, 250, 250, 250, 250}),
        Ladder(Type::Jelly, {2, 3, 4, 5, 6, 7}),
        Ladder(Type::Money, {150, 150, 150, 150, 150, 150}),
        Ladder(Type::Diamond, {5, 8, 12, 18, 25, 40}),
        Ladder(Type::Money, {500, 500, 500, 500, 500, 500}),
        Ladder(Type::Jelly, {1, 2, 3, 4, 5, 6}),
        Ladder(Type::Diamond, {1, 2, 3, 5, 8, 12}),
    };
    std::vector<WheelPieceDefinition> pieces;
    for (int i = 0; i < MAX_PIECES; ++i) pieces.push_back({ladders[i], kColors[i]});
    return pieces;
}

std::vector<WheelPieceDefinition> SpinTheWheelOfferWheel::FromJson(const Json& json,
                                                                   const std::string& path) {
    const Json* list = nullptr;
    if (json.is_object()) {
        const auto it = json.find("pieces");
        if (it != json.end() && it->is_array()) list = &*it;
    }
    if (!list) {
        Engine::Log::Error(fmt::format(
            "Wheel pieces ({0}) hold no \"pieces\" list; the built-in wheel is used", path));
        return BuiltIn();
    }
    std::vector<WheelPieceDefinition> pieces;
    for (size_t i = 0; i < list->size(); ++i) {
        // The index is the entry's place in the asset, not in the finished wheel, so a logged
        // fault can be found even after earlier pieces were left out.
        const std::string where = fmt::format("Wheel piece {0} ({1})", i, path);
        // Counts accepted pieces, not entries read: of twelve entries with two unusable ones at
        // the front, the other ten all fit. It also keeps the index into kColors below in range.
        if (pieces.size() == size_t(MAX_PIECES)) {
            Engine::Log::Error(
                fmt::format("{0}: the wheel holds at most {1} pieces; the rest are "
                            "left out",
                            where, MAX_PIECES));
            break;
        }
        const Json& entry = (*list)[i];
        const Json* ladder = nullptr;
        if (entry.is_object()) {
            const auto it = entry.find("offerDataList");
            if (it != entry.end() && it->is_array() && !it->empty()) ladder = &*it;
        }
        if (!ladder) {
            Engine::Log::Error(where + " has no \"offerDataList\" of prizes; it is left out");
            continue;
        }
        WheelPieceDefinition piece;
        for (size_t l = 0; l < ladder->size(); ++l) {
            const auto prize = ReadPrize((*ladder)[l]);
            // The last rung kept becomes the end marker. If the third of five prizes is damaged,
            // two remain, TopLevel is 0 and only the first is offered.
            if (!prize) {
                // The ladder stops below a damaged rung, so no level ever pays it.
                Engine::Log::Error(
                    fmt::format("{0}: prize {1} is {2}, not a prize; the ladder "
                                "stops below it",
                                where, l, Engine::Json::Dump((*ladder)[l])));
                break;
            }
            piece.data.offerDataList.push_back(*prize);
        }
        if (piece.data.offerDataList.empty()) {
            Engine::Log::Error(where + " is left out");
            continue;
        }
        const auto color = ReadColor(entry);
        if (!color)
            Engine::Log::Error(where + ": \"color\" is not three bytes; a built-in colour is used");
        // The fallback is picked by the piece's place on the finished wheel, the same pairing
        // BuiltIn uses.
        piece.backgroundColor = color.value_or(kColors[pieces.size()]);
        pieces.push_back(std::move(piece));
    }
    // Too few pieces discards the whole asset, including a single good piece; the two sources are
    // not mixed.
    if (pieces.size() < 2) {
        Engine::Log::Error(fmt::format(
            "Wheel pieces ({0}) hold fewer than two usable pieces; the built-in wheel is used",
            path));
        return BuiltIn();
    }
    return pieces;
}

std::vector<WheelPieceDefinition> SpinTheWheelOfferWheel::Load(const Engine::Resources& resources,
                                                               const std::string& path) {
    if (!resources.HasData(path)) {
        Engine::Log::Error(
            fmt::format("Wheel pieces ({0}) are missing; the built-in wheel is used", path));
        return BuiltIn();
    }
    // An exception from loading or from FromJson is caught here, so a broken asset costs its own
    // pieces but does not stop the caller.
    try {
        return FromJson(resources.LoadData(path), path);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("Wheel pieces ({0}) cannot be read ({1}); the built-in wheel is used", path,
                        error.what()));
        return BuiltIn();
    }
}

}  // namespace Game::SpinTheWheel
