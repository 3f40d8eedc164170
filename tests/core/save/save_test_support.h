#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/extensions/string_extensions.h"
#include "core/save/save_system.h"
#include "platform/engine/resources.h"
#include "platform/json/fields.h"
#include "platform/storage/files.h"
#include "platform/storage/test_folder.h"

namespace SaveTests {

using namespace KelvraCore::Save;

// The diamond balance as the save file holds it.
struct DiamondRecord {
    int64_t current = 0;
    int64_t totalEarn = 0;
    int64_t totalSpend = 0;

    bool operator==(const DiamondRecord&) const = default;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"current", &DiamondRecord::current},
                          Field{"totalEarn", &DiamondRecord::totalEarn},
                          Field{"totalSpend", &DiamondRecord::totalSpend}};
    }
};

// A record with a field that a fresh instance does not hold at zero.
struct GroupRecord {
    std::vector<int32_t> levels;
    std::string name = "unnamed";

    bool operator==(const GroupRecord&) const = default;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"levels", &GroupRecord::levels}, Field{"name", &GroupRecord::name}};
    }
};

struct GroupList {
    std::vector<GroupRecord> groups;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"groups", &GroupList::groups}};
    }
};

inline std::vector<SaveConfig> AuthoredConfigs() {
    return SaveConfig::LoadAll(Engine::Resources{});
}

inline std::string Red(const std::string& text) {
    return KelvraCore::Extensions::StringExtensions::Color(text, Engine::Color::Red());
}

// The save store on a save file in a fresh folder, with the authored key configurations.
// Restart() is the next start of the game: the document is read again from the file.
class SaveFixture : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { SaveSystem::ResetState(); }

    void Restart() { SaveSystem::Initialize(configs_, path_); }
    void UseConfigs(std::vector<SaveConfig> configs) {
        configs_ = std::move(configs);
        Restart();
    }
    std::string FileText() const { return Engine::Storage::ReadFile(path_).value_or("<no file>"); }
    void PutFileText(const std::string& text) const {
        ASSERT_TRUE(Engine::Storage::WriteFileAtomic(path_, text));
    }

    StorageTests::TestFolder folder_;
    std::string path_ = folder_.File(SaveConstants::FILE_NAME);
    std::vector<SaveConfig> configs_ = AuthoredConfigs();
};

}  // namespace SaveTests
