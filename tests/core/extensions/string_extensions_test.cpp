/*
 * Checks the text helpers: parsing separated number lists, wrapping text in markup tags,
 * formatting seconds as a clock and filtering letters. The list parsers skip a bad piece, log one
 * error for it and carry on with the rest, so the tests compare both the returned numbers and the
 * captured errors. The other helpers are compared with literal text.
 */
#include "core/extensions/string_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace {

using namespace KelvraCore::Extensions::StringExtensions;

// The first line of each logged error.
std::vector<std::string> ErrorHeads(const Engine::Log::Capture& capture) {
    std::vector<std::string> heads;
    // Only the first line is fixed text; the details follow after the newline. If there is no
    // newline, find returns npos and substr keeps the whole message.
    for (const auto& e : capture.Errors()) heads.push_back(e.substr(0, e.find('\n')));
    return heads;
}

TEST(StringExtensionsTest, IntLists) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<int> expected;
        size_t errors;
    };
    // Empty pieces are dropped silently, but a piece of only spaces is an error. Spaces around a
    // number and a leading plus are accepted. With an empty separator the whole text is one piece.
    const Case cases[] = {
        {"3/5//x/7", "/", {3, 5, 7}, 1},
        {"", "/", {}, 0},
        {"/", "/", {}, 0},
        {"/ 4 /-2/+6/", "/", {4, -2, 6}, 0},
        {"1.5/2/ /99999999999", "/", {2}, 3},     // a fraction, a blank piece, an overflow
        {"10, 20, , 30", ", ", {10, 20, 30}, 0},  // a longer separator, empty pieces dropped
        {"10,20", ", ", {}, 1},                   // the whole separator must match
        {"8", "", {8}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Log::Capture capture;
        EXPECT_EQ(GetIntList(c.text, c.separator), c.expected);
        auto heads = ErrorHeads(capture);
        EXPECT_EQ(heads, std::vector<std::string>(c.errors, "Value in string was not an int."));
    }
}

TEST(StringExtensionsTest, ErrorNamesTheFailedPiece) {
    Engine::Log::Capture capture;
    GetIntList("1/oops", "/");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Engine::Log::Level::Error);
    const std::string& text = capture.Lines()[0].text;
    // Calling rfind with position 0 tests only the start of the text, so this means "begins with".
    // The failed piece may stand anywhere after that.
    EXPECT_EQ(text.rfind("Value in string was not an int.\n", 0), 0u);
    EXPECT_NE(text.find("oops"), std::string::npos);
}

TEST(StringExtensionsTest, FloatLists) {
    Engine::Log::Capture capture;
    // The two errors come from abc and from 1,5, because the decimal sign is a point whatever the
    // separator is. Exponents, a bare .25 and surrounding spaces are accepted.
    EXPECT_EQ(GetFloatList("1.5/-2e3/abc/ .25 /+7/1,5", "/"),
              (std::vector<float>{1.5f, -2000.f, 0.25f, 7.f}));
    EXPECT_EQ(ErrorHeads(capture),
              std::vector<std::string>(2, "Value in string was not an float."));
    capture.Clear();
    EXPECT_TRUE(GetFloatList("", "/").empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(StringExtensionsTest, Markup) {
    EXPECT_EQ(Color("Hi", Engine::Color::Red()), "<color=#FF0000FF>Hi</color>");
    // Channels are written as two hex digits each, in the order red, green, blue, alpha. 0.5 gives
    // 127.5, rounded to the even 128 = 80; 0.3 gives 76 = 4C; 1.2 is clamped to FF.
    EXPECT_EQ(Color("x", Engine::Color(0.5f, 0.3f, 1.2f, 0.f)), "<color=#804CFF00>x</color>");
    EXPECT_EQ(Size("big", 12), "<size=12>big</size>");
    EXPECT_EQ(Bold("b"), "<b>b</b>");
    EXPECT_EQ(Italic("i"), "<i>i</i>");
    EXPECT_EQ(Bold(Italic("")), "<b><i></i></b>");
}

TEST(StringExtensionsTest, ToTime) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, so 59.9 stays at 59 seconds, and the sign is dropped. 90061 is one
    // day (86400) plus 3661 seconds, which leaves 01:01:01.
    const Case cases[] = {
        {0.f, "00:00:00"},     {59.9f, "00:00:59"},   {3725.f, "01:02:05"},
        {86399.f, "23:59:59"}, {90061.f, "01:01:01"},  // days are not shown
        {-3725.f, "01:02:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToTime(c.seconds), c.text) << c.seconds;
}

TEST(StringExtensionsTest, OnlyCharacters) {
    // Only the ASCII letters A to Z and a to z survive. The bytes c3 a9 are one accented letter in
    // UTF-8 and are removed as well.
    EXPECT_EQ(GetOnlyCharacters("Lvl 12_ab-C!\xc3\xa9z"), "LvlabCz");
    EXPECT_EQ(GetOnlyCharacters("123"), "");
}

}  // namespace
