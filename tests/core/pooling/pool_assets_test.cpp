/*
 * Checks how pool assets are read and validated: bad ones stop the set-up with an error naming the
 * asset, omitted fields take defaults, and an unregistered template disables just its own pool.
 * Tests write JSON files into the fixture's folder and call Start, which runs the pooling set-up
 * while the runtime boots. The last test points Start at the game's own assets instead and checks
 * them against a table of tags and templates.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pooling/pooling_system.h"
#include "platform/engine/resources.h"
#include "tests/core/pooling/pooling_fixture.h"

namespace PoolingTests {
namespace {

using PoolAssetsTest = PoolingFixture;

TEST_F(PoolAssetsTest, BadPoolAssetsStopTheSetUpNamingTheAsset) {
    struct Case {
        const char* name;
        std::vector<std::string> assets;
        const char* reason;
    };
    // Valid on its own; written twice, as Pool0 and Pool1, it makes two assets claim tag 0.
    const std::string good = R"({"poolTag":0,"templates":["Test/A"],"startCapacity":1})";
    // Each case breaks one rule and leaves the rest of the asset usable, so the reason found in
    // the message can only come from that rule. The fourth is a combination: zero copies at the
    // start is allowed, but not together with expansion switched off.
    const Case cases[] = {
        {"a repeated tag", {good, good}, "repeats the tag Agent"},
        {"no template", {R"({"poolTag":0,"templates":[]})"}, "lists no template"},
        {"a negative capacity",
         {R"({"poolTag":0,"templates":["Test/A"],"startCapacity":-1})"},
         "negative start capacity"},
        {"nothing to hand out",
         {R"({"poolTag":0,"templates":["Test/A"],"startCapacity":0,"isAutoExpand":false})"},
         "can never hand out a copy"},
        {"an unknown tag", {R"({"poolTag":99,"templates":["Test/A"]})"}, "unknown tag 99"},
        {"a field of the wrong type", {R"({"poolTag":0,"templates":"Test/A"})"}, "wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case have to go: the first one writes a Pool1 that later cases
        // would not overwrite, and it would be loaded along with their Pool0.
        std::filesystem::remove_all(dir_ / "assets" / Pool::kResourceFolder);
        std::filesystem::create_directories(dir_ / "assets" / Pool::kResourceFolder);
        for (size_t i = 0; i < c.assets.size(); ++i)
            WritePool("Pool" + std::to_string(i), c.assets[i]);
        try {
            // The set-up runs as a startup operation inside Boot, so its exception comes out of
            // Start.
            Start();
            ADD_FAILURE() << "the set-up went through";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // The path is matched only up to "/Pool", so with a repeated tag either of the two
            // assets may be the one named.
            EXPECT_NE(what.find(std::string(Pool::kResourceFolder) + "/Pool"), std::string::npos)
                << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST_F(PoolAssetsTest, AFieldLeftOutTakesItsDefault) {
    WritePool("Pool0", R"({"poolTag":2,"templates":["Test/A"]})");
    Start();
    const Pool& pool = PoolOf(PoolTags::EarningText);
    EXPECT_EQ(pool.stackingType, PoolStackingType::Random);
    // Zero is acceptable here because expansion defaults to on, so the pool can still make copies
    // on request.
    EXPECT_EQ(pool.startCapacity, 0);
    EXPECT_TRUE(pool.isAutoExpand);
    EXPECT_FALSE(pool.hideInEditor);
}

// A template nobody has registered leaves its pool empty with one error for the whole run; the
// other pools and the scenes carry on, and only a request to that pool fails.
TEST_F(PoolAssetsTest, APoolWhoseTemplateIsNotRegisteredIsSkippedAndFailsOnRequest) {
    WritePool("\"Test/A\",\"Game/Missing\"", 0, 2, true);
    WritePool("\"Test/B\"", 0, 1, true, static_cast<int>(PoolTags::InformationText));
    // Opened before Start, so the one error expected covers the set-up, the load of scene 0 and
    // the load of scene 1.
    Engine::Log::Capture log;
    Start();
    LoadScene(1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"Game/Missing\""), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("Agent"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(PoolOf(PoolTags::Agent).PoolStacks().empty());  // not even Test/A's stack
    // The one copy belongs to the InformationText pool, whose start capacity is 1; the Agent pool
    // asked for 2 and made none.
    EXPECT_EQ(PoolingSystem::PoolObjectMap().size(), 1u);

    try {
        PoolingSystem::GetPoolObject(PoolTags::Agent);
        ADD_FAILURE() << "an empty pool handed out a copy";
    } catch (const Engine::MissingResourceError& e) {
        // The request fails with the path of the missing template, not that of the valid Test/A
        // listed before it.
        EXPECT_EQ(e.path(), "Game/Missing");
    }
    EXPECT_EQ(PoolingSystem::GetPoolObject(PoolTags::InformationText).name(),
              "B/InformationText_0");
}

// The game's own pool assets: one per tag, each naming the template that tag pools.
TEST_F(PoolAssetsTest, TheAuthoredPoolsCoverEveryTagWithItsTemplate) {
    Engine::Log::Capture log;
    // The folder passed in replaces the temporary one, so the assets under test are the real ones.
    Start(Engine::Resources::DefaultAssetsDir());
    const std::map<PoolTags, std::string> expected{
        {PoolTags::Agent, "Game/Agents/Agent"},
        {PoolTags::InformationText, "Game/UI/InformationText"},
        {PoolTags::EarningText, "Game/UI/EarningText"},
        {PoolTags::BonusOrCriticalText, "Game/UI/BonusOrCriticalText"},
        {PoolTags::FreeColoringJellyParticle, "Game/Particles/FreeColoringJellyParticle"},
        {PoolTags::FreeBronzeJellyParticle, "Game/Particles/FreeBronzeJellyParticle"},
        {PoolTags::MergeBurstParticle, "Game/Particles/MergeBurstParticle"},
        {PoolTags::MergeText, "Game/UI/MergeText"},
    };
    // Equal sizes together with a lookup of every expected tag rule out both missing and extra
    // pools.
    ASSERT_EQ(PoolingSystem::PoolsMap().size(), expected.size());
    for (const auto& [tag, path] : expected) {
        SCOPED_TRACE(EnumName(tag));
        const Pool& pool = PoolOf(tag);
        EXPECT_EQ(pool.templates, std::vector<std::string>{path});
        EXPECT_GT(pool.startCapacity, 0);
        EXPECT_TRUE(pool.isAutoExpand);
    }
    EXPECT_EQ(PoolOf(PoolTags::Agent).stackingType, PoolStackingType::Order);
    EXPECT_EQ(PoolOf(PoolTags::Agent).startCapacity, 300);
    // This runtime has none of the game's templates: each pool reports its missing one.
    EXPECT_EQ(log.Errors().size(), expected.size());
    for (const auto& line : log.Errors())
        EXPECT_NE(line.find("is left empty: no object template is registered"), std::string::npos);
}

}  // namespace
}  // namespace PoolingTests
