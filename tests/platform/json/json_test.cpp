/*
 * Checks how records that list their fields in a static JsonFields tuple become JSON text and are
 * read back. Sample covers the field kinds, Tag a nested record, and Hooked inside Holder the
 * hooks run around a record. Reading cases usually set up a record, pass text to Deserialize, then
 * check both the returned bool and the record, since a false result can still leave the good
 * fields read. Malformed text, nesting depth and invalid UTF-8 are checked through Parse and Dump
 * as well. Each test builds its own records, so none depends on another.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::Json::Deserialize;
using Engine::Json::Field;
using Engine::Json::FromJson;
using Engine::Json::OrderedJson;
using Engine::Json::Parse;
using Engine::Json::Serialize;

// Golden is 7 rather than 1, so the written text shows that the underlying value is used and not
// the enumerator's position.
enum class Kind : int32_t { Plain = 0, Golden = 7 };

// The defaulted comparison covers id and label, which lets whole tag lists be compared and an
// element be checked against Tag{}.
struct Tag {
    int32_t id = 0;
    std::string label;
    bool operator==(const Tag&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"id", &Tag::id}, Field{"label", &Tag::label}};
    }
};

// Declared in an order that is not alphabetical, to see the order kept.
struct Sample {
    // The default is not empty, so a name left alone can be told from one overwritten with an
    // empty string.
    std::string name = "unnamed";
    int32_t count = -1;
    Kind kind = Kind::Plain;
    float ratio = 0.f;
    double money = 0.0;
    bool unlocked = false;
    int64_t diamonds = 0;
    // A uint8_t is a character type in C++, yet it must travel as a number from 0 to 255.
    uint8_t small = 0;
    std::vector<int32_t> levels;
    // std::vector<bool> hands out proxies instead of bool references, so filling elements through
    // a plain reference does not work for it.
    std::vector<bool> flags;
    std::vector<Tag> tags;

    // The order of this tuple is the order of the written text. A new member needs an entry here,
    // and the full expected text in the first test must then change too.
    static constexpr auto JsonFields() {
        return std::tuple{
            Field{"name", &Sample::name},         Field{"count", &Sample::count},
            Field{"kind", &Sample::kind},         Field{"ratio", &Sample::ratio},
            Field{"money", &Sample::money},       Field{"unlocked", &Sample::unlocked},
            Field{"diamonds", &Sample::diamonds}, Field{"small", &Sample::small},
            Field{"levels", &Sample::levels},     Field{"flags", &Sample::flags},
            Field{"tags", &Sample::tags}};
    }
};

// Counts its hooks; `total` is a write cache filled from the live parts.
struct Hooked {
    // Neither part is listed in JsonFields, so only their sum reaches the text.
    int32_t a = 0, b = 0;
    // Mutable, because the const hook fills it just before the fields are written.
    mutable int32_t total = 0;
    mutable int writes = 0;
    int reads = 0;
    void OnBeforeSerialize() const {
        total = a + b;
        ++writes;
    }
    // Puts the whole sum into a, so a + b equals total again: a total of 7 gives a = 7 and b = 0.
    void OnAfterDeserialize() {
        ++reads;
        a = total;  // the live state comes from the persisted field
        b = 0;
    }
    static constexpr auto JsonFields() { return std::tuple{Field{"total", &Hooked::total}}; }
};

// Keeps hooked records in a list, to show that hooks run for nested elements and not just for the
// outermost record.
struct Holder {
    std::vector<Hooked> items;
    static constexpr auto JsonFields() { return std::tuple{Field{"items", &Holder::items}}; }
};

TEST(JsonTest, WritesFieldsInDeclarationOrderCompactly) {
    Sample s;
    s.name = "jelly \"one\"";
    s.count = 3;
    s.kind = Kind::Golden;
    s.ratio = 0.1f;  // shortest digits, not the float's long double expansion
    s.money = 2.5;
    s.unlocked = true;
    // Too large for 32 bits, so any narrowing on the way would show.
    s.diamonds = 9000000000;
    s.small = 200;
    s.levels = {1, -2};
    s.flags = {true, false};
    s.tags = {{5, "a"}};
    EXPECT_EQ(Serialize(s), R"({"name":"jelly \"one\"","count":3,"kind":7,"ratio":0.1,"money":2.5,)"
                            R"("unlocked":true,"diamonds":9000000000,"small":200,"levels":[1,-2],)"
                            R"("flags":[true,false],"tags":[{"id":5,"label":"a"}]})");
}

TEST(JsonTest, RoundTripKeepsEveryValue) {
    Sample s;
    s.name = "x";
    s.count = 2147483647;
    s.kind = Kind::Golden;
    // One third has no exact float form. It comes back equal only if enough digits are written.
    s.ratio = 1.f / 3.f;
    s.money = 1e300;
    // The smallest int64_t, written as a subtraction because 9223372036854775808 on its own does
    // not fit the signed type.
    s.diamonds = -9223372036854775807 - 1;
    s.levels = {4, 5, 6};
    s.flags = {false, true, true};
    s.tags = {{1, "one"}, {2, "two"}};

    Sample back;
    ASSERT_TRUE(Deserialize(Serialize(s), back));
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.count, s.count);
    EXPECT_EQ(back.kind, s.kind);
    EXPECT_EQ(back.ratio, s.ratio);
    EXPECT_EQ(back.money, s.money);
    EXPECT_EQ(back.diamonds, s.diamonds);
    EXPECT_EQ(back.levels, s.levels);
    EXPECT_EQ(back.flags, s.flags);
    EXPECT_EQ(back.tags, s.tags);
}

TEST(JsonTest, MissingFieldsKeepTheirValues) {
    Sample s;
    s.count = 42;
    // An unknown key is skipped without making the read fail, and count and kind are absent from
    // the text.
    ASSERT_TRUE(Deserialize(R"({"name":"read","unknownField":[1,2]})", s));
    EXPECT_EQ(s.name, "read");
    EXPECT_EQ(s.count, 42);
    EXPECT_EQ(s.kind, Kind::Plain);
}

TEST(JsonTest, WrongTypesKeepTheirValuesAndReportFalse) {
    struct Case {
        const char* text;
    };
    // Each document has one bad field next to a good "name".
    const Case cases[] = {
        {R"({"count":"3","name":"ok"})"},          // text for a number
        {R"({"count":2.5,"name":"ok"})"},          // fraction for an integer
        {R"({"count":3000000000,"name":"ok"})"},   // out of int32 range
        {R"({"small":-1,"name":"ok"})"},           // negative for unsigned
        {R"({"small":256,"name":"ok"})"},          // too big for a byte
        {R"({"unlocked":1,"name":"ok"})"},         // number for bool
        {R"({"kind":"Golden","name":"ok"})"},      // enum as text
        {R"({"ratio":1e300,"name":"ok"})"},        // beyond float
        {R"({"levels":{"a":1},"name":"ok"})"},     // object for a list
        {R"({"tags":[{"id":"x"}],"name":"ok"})"},  // bad field deep inside
        {R"({"money":null,"name":"ok"})"},         // null for a number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Sample s;
        s.count = 9;
        // These presets differ from what a careless cast would leave: -1 would wrap to 255 in a
        // byte and 256 to 0, and neither is 7.
        s.small = 7;
        s.unlocked = true;
        s.ratio = 0.5f;
        s.money = 4.0;
        EXPECT_FALSE(Deserialize(c.text, s));
        // The good field must be taken even though the call as a whole returns false.
        EXPECT_EQ(s.name, "ok");
        EXPECT_EQ(s.count, 9);
        EXPECT_EQ(s.small, 7);
        EXPECT_TRUE(s.unlocked);
        EXPECT_EQ(s.kind, Kind::Plain);
        EXPECT_EQ(s.ratio, 0.5f);
        EXPECT_EQ(s.money, 4.0);
        EXPECT_TRUE(s.levels.empty());
    }
}

TEST(JsonTest, NumbersAcceptedAcrossKinds) {
    Sample s;
    ASSERT_TRUE(Deserialize(R"({"ratio":2,"money":-3,"small":255,"kind":12})", s));
    EXPECT_EQ(s.ratio, 2.f);
    EXPECT_EQ(s.money, -3.0);
    EXPECT_EQ(s.small, 255);
    // Kind has a fixed underlying type, so holding 12 is well defined although no enumerator has
    // that value.
    EXPECT_EQ(static_cast<int32_t>(s.kind), 12);  // any integer is an enum value
}

TEST(JsonTest, BadListElementStaysDefaultInPlace) {
    Sample s;
    EXPECT_FALSE(Deserialize(R"({"levels":[1,"two",3],"tags":[{"id":1},5,{"id":3}]})", s));
    // A bad element keeps its slot with a default value, so later elements stay at their own
    // index: "two" becomes 0 and 3 is still third.
    EXPECT_EQ(s.levels, (std::vector<int32_t>{1, 0, 3}));
    ASSERT_EQ(s.tags.size(), 3u);
    EXPECT_EQ(s.tags[0].id, 1);
    EXPECT_EQ(s.tags[1], Tag{});
    EXPECT_EQ(s.tags[2].id, 3);
}

TEST(JsonTest, HooksRunAroundEveryRecordWrittenOrRead) {
    Holder h;
    h.items = {{1, 2}, {10, 20}};
    const Holder& constant = h;  // a const hook lets a const record be written
    EXPECT_EQ(Serialize(constant), R"({"items":[{"total":3},{"total":30}]})");
    // The counter is read from h itself: writing through the const reference ran the hook once on
    // the original element, not on a copy.
    EXPECT_EQ(h.items[0].writes, 1);
    EXPECT_EQ(h.items[1].writes, 1);

    Holder back;
    // The second element has no total, so total stays 0, but its hook must still run once and set
    // a to 0.
    ASSERT_TRUE(Deserialize(R"({"items":[{"total":7},{}]})", back));
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[0].reads, 1);
    EXPECT_EQ(back.items[0].a, 7);
    EXPECT_EQ(back.items[1].reads, 1);
    EXPECT_EQ(back.items[1].a, 0);
}

TEST(JsonTest, NonObjectLeavesRecordUntouchedWithoutHook) {
    for (const char* text : {"[1,2]", "5", "null", R"("text")"}) {
        SCOPED_TRACE(text);
        Hooked h;
        // Total is 0 here, so a hook run by mistake would change a from 4 to 0.
        h.a = 4;
        EXPECT_FALSE(Deserialize(text, h));
        EXPECT_EQ(h.reads, 0);
        EXPECT_EQ(h.a, 4);
    }
}

TEST(JsonTest, ParseReportsErrorsWithoutThrowing) {
    // In order: no text, an unclosed object, a missing value, text after a complete value, bytes
    // that are not UTF-8, and a number beyond double's range.
    const std::string bad[] = {"", "{", R"({"a":})", "{\"a\":1} trailing", "\xff\xfe", "[1e999]"};
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        Sample s;
        EXPECT_FALSE(Deserialize(text, s));
        EXPECT_EQ(s.name, "unnamed");
    }

    // Success must clear the old message, so one string can be reused over several calls.
    std::string error = "stale";
    auto ok = Parse(R"({"b":1,"a":[true]})", &error);
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Engine::Json::Dump(*ok), R"({"b":1,"a":[true]})");  // order kept, compact
}

// Wraps the number 1 in the given count of objects: a depth of 2 gives {"a":{"a":1}}.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    return text + std::string(depth, '}');
}

TEST(JsonTest, NestingDeeperThanTheLimitIsAnErrorNotAStackOverflow) {
    using Engine::Json::kMaxNestingDepth;
    // Brackets inside strings, escaped quotes included, are text and do not count.
    const std::string quoted = "[\"\\\"[[[[\"," + std::string(kMaxNestingDepth - 1, '[') +
                               std::string(kMaxNestingDepth - 1, ']') + "]";
    // Both texts sit exactly at the limit. The quoted one has one outer bracket and
    // kMaxNestingDepth - 1 inner ones, so counting even one bracket from its string would push it
    // over.
    for (const std::string& text : {NestedObjects(kMaxNestingDepth), quoted}) {
        std::string error;
        auto json = Parse(text, &error);
        ASSERT_TRUE(json.has_value()) << error;
        EXPECT_EQ(Engine::Json::Dump(*json), text);
    }
    // One level too many tests the boundary, and 300000 levels would need very deep recursion. The
    // last text is never closed, yet it must report the depth and not the missing brackets.
    const std::string tooDeep[] = {NestedObjects(kMaxNestingDepth + 1), NestedObjects(300000),
                                   std::string(300000, '[') + std::string(300000, ']'),
                                   "{\"a\":" + std::string(300000, '[')};
    for (const auto& text : tooDeep) {
        std::string error;
        EXPECT_FALSE(Parse(text, &error).has_value());
        // The number is spelled out, so a change of the limit in the message must be repeated
        // here.
        EXPECT_NE(error.find("nested more than 256 levels"), std::string::npos) << error;
        Sample s;
        EXPECT_FALSE(Deserialize(text, s));
    }
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    OrderedJson j = {{"name", std::string("bad\xff")}};
    std::string text;
    EXPECT_NO_THROW(text = Engine::Json::Dump(j));
    // rfind from position 0 is a prefix test. What replaces the bad byte is left open.
    EXPECT_EQ(text.rfind("{\"name\":\"bad", 0), 0u);
}

TEST(JsonTest, RawJsonFieldsPassThrough) {
    struct Raw {
        OrderedJson payload;
        static constexpr auto JsonFields() { return std::tuple{Field{"payload", &Raw::payload}}; }
    };
    Raw r;
    // The keys stand as z before y, so sorting inside the raw payload would show.
    ASSERT_TRUE(Deserialize(R"({"payload":{"z":1,"y":[2]}})", r));
    EXPECT_EQ(Serialize(r), R"({"payload":{"z":1,"y":[2]}})");
}

TEST(JsonTest, FloatsAreWrittenWithTheirShortestDigits) {
    // Includes the largest float and the smallest subnormal. 16777217 is one past what 24 bits of
    // precision hold, so the literal itself already rounds to 16777216.
    for (float f : {0.1f, 1.f / 3.f, 1e-7f, 3.4028235e38f, 1.4e-45f, -2.75f, 16777217.f}) {
        SCOPED_TRACE(f);
        auto json = Engine::Json::ToJson(f);
        float back = 0.f;
        ASSERT_TRUE(FromJson(json, back));
        EXPECT_EQ(back, f);
    }
    // Widened to double, 0.3f would print as 0.30000001192092896.
    EXPECT_EQ(Engine::Json::Dump(Engine::Json::ToJson(0.3f)), "0.3");
}

}  // namespace
