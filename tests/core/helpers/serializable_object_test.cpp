/*
 * Checks a value holder that saves one of many types as a type number plus a text. Values go
 * through the constructor or SetValue, out to JSON and back, and must return with the same type
 * and content. Absent values read as empty without complaint, while text that does not fit its
 * type also reads as empty but logs an error. The type numbers and text forms are part of the
 * saved format, so changing one here means that older saves would be read differently.
 */
#include "core/helpers/serializable_object.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Engine::Color;
using Engine::Json::Deserialize;
using Engine::Json::Serialize;
using KelvraCore::Helpers::SerializableObject;
using DataType = SerializableObject::DataType;
using Value = SerializableObject::Value;

// Sends the object through JSON once and returns what a fresh object makes of the text.
SerializableObject ReadBack(const SerializableObject& o) {
    SerializableObject back;
    EXPECT_TRUE(Deserialize(Serialize(o), back));
    return back;
}

SerializableObject Read(const std::string& text) {
    SerializableObject o;
    EXPECT_TRUE(Deserialize(text, o));
    return o;
}

// A type that SerializableObject has no text form for, used to reach the Unknown case.
struct NotStorable {
    int x = 0;
};

TEST(SerializableObjectTest, TypeNumbersAndTextForms) {
    struct Case {
        Value value;
        int32_t type;
        std::string text;
    };
    // Vector and quaternion parts are joined with underscores, which cannot be confused with a
    // minus sign. A colour is one unsigned 32-bit number: red is 255 in the lowest byte plus 255
    // in the highest, which makes 4278190335.
    const Case cases[] = {
        {int32_t{42}, 0, "42"},
        {int32_t{-7}, 0, "-7"},
        {1.5f, 1, "1.5"},
        {std::string("jelly_1"), 2, "jelly_1"},
        {true, 3, "True"},
        {false, 3, "False"},
        {int64_t{9000000000}, 4, "9000000000"},
        {0.1, 5, "0.1"},
        {Engine::Vector2{1.5f, -2.f}, 6, "1.5_-2"},
        {Engine::Vector2Int{3, -4}, 7, "3_-4"},
        {Engine::Vector3{0.25f, 0.f, -8.f}, 8, "0.25_0_-8"},
        {Engine::Vector3Int{1, 2, -3}, 9, "1_2_-3"},
        {Engine::Quaternion{0.f, 0.5f, 0.f, 1.f}, 10, "0_0.5_0_1"},
        {Color::White(), 11, "4294967295"},
        {Color::Red(), 11, "4278190335"},
        {std::monostate{}, 98, "null"},
        {SerializableObject::UnknownValue{}, 99, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SerializableObject o(c.value);
        EXPECT_EQ(static_cast<int32_t>(o.GetDataType()), c.type);
        EXPECT_EQ(o.GetSerializedValue(), c.text);
        EXPECT_EQ(Serialize(o), R"({"dataType":)" + std::to_string(c.type) +
                                    R"(,"serializedValue":")" + c.text + R"("})");

        SerializableObject back = ReadBack(o);
        if (c.type == 99) {
            EXPECT_FALSE(back.HasValue());  // nothing to rebuild an unknown value from
        } else {
            EXPECT_EQ(back.GetValue(), c.value);
            EXPECT_EQ(back, o);
        }
    }
}

// The type follows from the exact C++ type, without widening: an unsigned or 16-bit 5 becomes
// Unknown, not Int. An optional counts as the value it holds, or as Null when it is empty.
TEST(SerializableObjectTest, ValuesMapByTheirExactType) {
    EXPECT_EQ(SerializableObject(5).GetDataType(), DataType::Int);
    EXPECT_EQ(SerializableObject(5LL).GetDataType(), DataType::Long);
    EXPECT_EQ(SerializableObject(int64_t{5}).GetDataType(), DataType::Long);
    EXPECT_EQ(SerializableObject(5.f).GetDataType(), DataType::Float);
    EXPECT_EQ(SerializableObject(5.0).GetDataType(), DataType::Double);
    EXPECT_EQ(SerializableObject("text").GetDataType(), DataType::String);
    EXPECT_EQ(SerializableObject(std::string_view("text")).GetDataType(), DataType::String);
    EXPECT_EQ(SerializableObject(nullptr).GetDataType(), DataType::Null);
    EXPECT_EQ(SerializableObject(std::nullopt).GetDataType(), DataType::Null);
    EXPECT_EQ(SerializableObject(std::optional<int32_t>{}).GetDataType(), DataType::Null);
    EXPECT_EQ(SerializableObject(std::optional<int32_t>{8}).GetDataType(), DataType::Int);
    EXPECT_EQ(SerializableObject().GetDataType(), DataType::Null);
    // Types without a save form of their own.
    EXPECT_EQ(SerializableObject(5u).GetDataType(), DataType::Unknown);
    EXPECT_EQ(SerializableObject(int16_t{5}).GetDataType(), DataType::Unknown);
    EXPECT_EQ(SerializableObject('c').GetDataType(), DataType::Unknown);
    EXPECT_EQ(SerializableObject(NotStorable{}).GetDataType(), DataType::Unknown);
}

// Type number and text must change together; a text left over from the old value would be read
// under the wrong type.
TEST(SerializableObjectTest, SettingTheValueFixesTypeAndTextAgain) {
    SerializableObject o(3);
    o.SetValue(std::string("now text"));
    EXPECT_EQ(Serialize(o), R"({"dataType":2,"serializedValue":"now text"})");
    o.SetValue(std::nullopt);
    EXPECT_EQ(Serialize(o), R"({"dataType":98,"serializedValue":"null"})");
}

TEST(SerializableObjectTest, FloatAndDoubleTextsRoundTripExactly) {
    // The comparison is exact, not approximate, so the text must carry enough digits to rebuild
    // the same bits. The list reaches from the smallest denormal to the largest float and
    // infinity, with 1/3 as a value that has no short decimal form.
    for (float f :
         {0.1f, 1.f / 3.f, 1e-7f, 16777216.f, FLT_MAX, std::numeric_limits<float>::denorm_min(),
          -123456.789f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(f);
        auto back = ReadBack(SerializableObject(f));
        ASSERT_NE(back.Get<float>(), nullptr);
        EXPECT_EQ(*back.Get<float>(), f);
    }
    for (double d : {0.1, 1.0 / 3.0, 1e-300, DBL_MAX, 123456789.123456789, -2.5e17}) {
        SCOPED_TRACE(d);
        auto back = ReadBack(SerializableObject(d));
        ASSERT_NE(back.Get<double>(), nullptr);
        EXPECT_EQ(*back.Get<double>(), d);
    }
    // The parts of a vector need the same precision as a single float.
    auto vector = ReadBack(SerializableObject(Engine::Vector3{0.1f, -1.f / 3.f, 1e-7f}));
    ASSERT_NE(vector.Get<Engine::Vector3>(), nullptr);
    EXPECT_EQ(*vector.Get<Engine::Vector3>(), (Engine::Vector3{0.1f, -1.f / 3.f, 1e-7f}));
}

TEST(SerializableObjectTest, ColourIsQuantisedAndClamped) {
    // 0.2 * 255 = 51; 0.3 * 255 = 76.5 rounds to the even 76; 0.5 * 255 = 127.5 to the even 128.
    SerializableObject o(Color{0.2f, 1.7f, -0.3f, 0.3f});
    auto back = ReadBack(o);
    ASSERT_NE(back.Get<Color>(), nullptr);
    // Each channel keeps only 8 bits, so what returns is n / 255 and not the original. 1.7 is
    // clamped to 1 and -0.3 to 0.
    EXPECT_EQ(*back.Get<Color>(), (Color{51 / 255.f, 1.f, 0.f, 76 / 255.f}));

    SerializableObject half(Color{0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(half.GetSerializedValue(),
              std::to_string(128u | 128u << 8 | 128u << 16 | 128u << 24));
    // Red is the lowest byte, alpha the highest.
    EXPECT_EQ(SerializableObject(Color{0.f, 0.f, 1.f, 0.f}).GetSerializedValue(),
              std::to_string(255u << 16));
}

// "3_-4" would also parse as a float vector, so the type number alone decides. Get does not
// convert and returns null for Vector2.
TEST(SerializableObjectTest, IntVectorStaysAnIntVector) {
    auto back = Read(R"({"dataType":7,"serializedValue":"3_-4"})");
    ASSERT_NE(back.Get<Engine::Vector2Int>(), nullptr);
    EXPECT_EQ(*back.Get<Engine::Vector2Int>(), (Engine::Vector2Int{3, -4}));
    EXPECT_EQ(back.Get<Engine::Vector2>(), nullptr);
}

TEST(SerializableObjectTest, ReadingParsesLeniently) {
    struct Case {
        std::string json;
        Value expected;
    };
    // Numbers and booleans ignore surrounding spaces, and booleans ignore case. Strings are taken
    // as they are, so under type 2 the word null is ordinary text and its spaces are kept.
    const Case cases[] = {
        {R"({"dataType":3,"serializedValue":"tRuE"})", true},
        {R"({"dataType":3,"serializedValue":" false "})", false},
        {R"({"dataType":0,"serializedValue":" +12 "})", int32_t{12}},
        {R"({"dataType":1,"serializedValue":"2.5e3"})", 2500.f},
        {R"({"dataType":2,"serializedValue":" keep spaces "})", std::string(" keep spaces ")},
        {R"({"dataType":2,"serializedValue":"null"})", std::string("null")},
        {R"({"dataType":11,"serializedValue":"4278190335"})", Color::Red()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Read(c.json).GetValue(), c.expected);
    }
}

TEST(SerializableObjectTest, AbsentAndUnreadableValues) {
    struct Case {
        std::string json;
        size_t errors;
    };
    // Null, Unknown, blank or missing text and the word null under a number type mean that nothing
    // was stored, and log nothing. The other rows hold text that cannot be read as the type they
    // name, or a number that names no type; each logs one error.
    const Case cases[] = {
        {R"({"dataType":98,"serializedValue":"null"})", 0},
        {R"({"dataType":99,"serializedValue":"Unknown"})", 0},
        {R"({"dataType":0,"serializedValue":"  "})", 0},  // blank: nothing stored
        {R"({"dataType":0})", 0},                         // no text at all
        {R"({"dataType":1,"serializedValue":"null"})", 0},
        {R"({"dataType":0,"serializedValue":"abc"})", 1},
        {R"({"dataType":0,"serializedValue":"3000000000"})", 1},  // beyond 32 bits
        {R"({"dataType":3,"serializedValue":"yes"})", 1},
        {R"({"dataType":7,"serializedValue":"3"})", 1},      // too few parts
        {R"({"dataType":7,"serializedValue":"3_4_5"})", 1},  // too many parts
        {R"({"dataType":7,"serializedValue":"1.5_2"})", 1},  // not integers
        {R"({"dataType":11,"serializedValue":"-1"})", 1},
        {R"({"dataType":50,"serializedValue":"1"})", 1},  // no such type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Engine::Log::Capture capture;
        auto o = Read(c.json);
        EXPECT_FALSE(o.HasValue());
        EXPECT_EQ(capture.Errors().size(), c.errors);
    }

    // What the file held is written again unchanged, not lost.
    const std::string damaged = R"({"dataType":0,"serializedValue":"abc"})";
    // This read logs an error, which the capture takes in. Type and text must survive even though
    // no value could be built, so that loading and saving again does not wipe the entry.
    Engine::Log::Capture capture;
    EXPECT_EQ(Serialize(Read(damaged)), damaged);
}

TEST(SerializableObjectTest, AbsentValueIsNull) {
    SerializableObject o(std::nullopt);
    EXPECT_EQ(Serialize(o), R"({"dataType":98,"serializedValue":"null"})");
    // A null is written out explicitly as type 98 and comes back as an object without a value.
    EXPECT_FALSE(ReadBack(o).HasValue());
}

}  // namespace
