// A save file nested far deeper than any save the game writes is damaged, not a stack overflow.
#include <gtest/gtest.h>

#include <string>

#include "core/save/save_system.h"
#include "core/save/save_test_support.h"
#include "platform/engine/log.h"

namespace {

using namespace SaveTests;

// Feeds the store a document nested 300,000 levels deep and checks that the start-up read refuses
// it with one logged error, a copy beside the file and default values. Nested(2, "1") gives
// {"a":{"a":1}}.
std::string Nested(int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + inner + std::string(depth, '}');
}

using SaveNestingTest = SaveFixture;

TEST_F(SaveNestingTest, ADeeplyNestedFileIsLoggedKeptAsideAndReplacedByDefaults) {
    // Every brace is closed, so the depth alone, not broken syntax, has to trigger the "nested
    // more than" error.
    const std::string text = Nested(300000, "1");
    PutFileText(text);
    Engine::Log::Capture capture;
    Restart();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(path_), std::string::npos) << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[0].find("nested more than"), std::string::npos);
    EXPECT_EQ(Engine::Storage::ReadFile(path_ + ".damaged"), text);
    EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Diamond, DiamondRecord{7, 0, 0}),
              (DiamondRecord{7, 0, 0}));
}

}  // namespace
