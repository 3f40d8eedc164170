/*
 * Exercises a dictionary that keeps its entries in insertion order and is saved as two parallel
 * JSON lists, keys and values. Lookups, updates and removals are checked together with the order
 * they leave behind, since that order is what gets written. Reading replaces the former content
 * and pairs the lists by position. Enums, strings, records and further dictionaries are used as
 * keys or values to show that the format nests.
 */
#include "core/helpers/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/helpers/serializable_object.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Engine::Json::Deserialize;
using Engine::Json::Field;
using Engine::Json::Serialize;
using KelvraCore::Helpers::SerializableDictionary;
using KelvraCore::Helpers::SerializableObject;

// The numbers are what ends up in the JSON, since enum keys are written by value and not by name.
enum class Slot : int32_t { Money = 3, Diamond = 10 };

// A record used as a dictionary value. The defaulted equality lets whole dictionaries be compared,
// and JsonFields sets the names and order in which the members are written.
struct Group {
    int32_t level = 0;
    std::vector<int32_t> jellies;
    bool operator==(const Group&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"level", &Group::level}, Field{"jellies", &Group::jellies}};
    }
};

// Copies the entries in enumeration order, so that a comparison also fails when only the order
// differs.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const SerializableDictionary<K, V>& d) {
    return {d.begin(), d.end()};
}

TEST(SerializableDictionaryTest, MapOperations) {
    SerializableDictionary<std::string, int> d;
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(d.Add("b", 2));
    EXPECT_TRUE(d.Add("a", 1));
    EXPECT_FALSE(d.Add("b", 99));  // an existing key is not replaced by Add
    EXPECT_EQ(d["b"], 2);
    d["c"] += 5;  // missing: added with a default value, at the end
    // Set overwrites an existing key in place, so "a" stays second in the order checked below.
    d.Set("a", 10);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_TRUE(d.ContainsKey("c"));
    EXPECT_FALSE(d.ContainsKey("z"));

    int out = -1;
    EXPECT_TRUE(d.TryGetValue("a", out));
    EXPECT_EQ(out, 10);
    // The variable is reset so that the next check can tell that a failed lookup leaves it
    // untouched.
    out = -1;
    EXPECT_FALSE(d.TryGetValue("z", out));
    EXPECT_EQ(out, -1);
    EXPECT_EQ(d.Find("z"), nullptr);

    EXPECT_EQ(Entries(d),
              (std::vector<std::pair<std::string, int>>{{"b", 2}, {"a", 10}, {"c", 5}}));
    EXPECT_EQ(std::vector<std::string>(d.Keys().begin(), d.Keys().end()),
              (std::vector<std::string>{"b", "a", "c"}));
    // Values hands out references to the stored values, so doubling them here turns the 5 under
    // "c" into 10.
    for (int& v : d.Values()) v *= 2;
    EXPECT_EQ(d["c"], 10);

    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.Remove("a"));
    EXPECT_FALSE(d.ContainsKey("a"));
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("b"));
}

TEST(SerializableDictionaryTest, CopiesAndMovesAreIndependent) {
    SerializableDictionary<int, int> original{{1, 10}, {2, 20}};
    auto copy = original;
    // Removing 1 moves the entry for 2 to the front of the copy, and 3 is then added behind it.
    // The original must keep both of its entries.
    copy.Remove(1);
    copy[3] = 30;
    EXPECT_EQ(Entries(original), (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
    EXPECT_EQ(Entries(copy), (std::vector<std::pair<int, int>>{{2, 20}, {3, 30}}));

    SerializableDictionary<int, int> assigned;
    assigned = copy;
    assigned[2] = 0;
    EXPECT_EQ(copy[2], 20);

    auto moved = std::move(copy);
    // Finding key 2 after the move, and removing it, needs an index that matches the entries now
    // held by the new object. The source is not used again.
    EXPECT_TRUE(moved.Remove(2));  // the index still points into the moved entries
    EXPECT_EQ(Entries(moved), (std::vector<std::pair<int, int>>{{3, 30}}));
}

TEST(SerializableDictionaryTest, EmptyDictionaryJson) {
    SerializableDictionary<int, int> empty;
    EXPECT_EQ(Serialize(empty), R"({"keys":[],"values":[]})");

    // The entry 7 is there to prove that reading two empty lists clears the map and does not merge
    // into it.
    SerializableDictionary<int, int> back{{7, 7}};
    ASSERT_TRUE(Deserialize(R"({"keys":[],"values":[]})", back));
    EXPECT_TRUE(back.empty());
}

TEST(SerializableDictionaryTest, WritesAndReadsInEnumerationOrder) {
    SerializableDictionary<int, int> d{{5, 50}, {1, 10}, {3, 30}};
    // Removing 1 from the middle closes the gap, leaving 5 and 3, and 2 is appended. That gives
    // the key order 5, 3, 2 in the text.
    d.Remove(1);
    d.Add(2, 20);
    d[5] = 55;                 // updating keeps the position
    const auto& constant = d;  // writing does not change what the map holds
    const std::string text = Serialize(constant);
    EXPECT_EQ(text, R"({"keys":[5,3,2],"values":[55,30,20]})");

    SerializableDictionary<int, int> back;
    ASSERT_TRUE(Deserialize(text, back));
    EXPECT_EQ(back, d);
    EXPECT_EQ(Entries(back), (std::vector<std::pair<int, int>>{{5, 55}, {3, 30}, {2, 20}}));

    d.Remove(3);  // a later write reflects the map as it is now, not the earlier lists
    EXPECT_EQ(Serialize(d), R"({"keys":[5,2],"values":[55,20]})");
}

TEST(SerializableDictionaryTest, EnumKeysStringKeysAndRecordValues) {
    // Slot::Diamond is 10 and Slot::Money is 3. They are written in the order of insertion, so 10
    // comes before 3.
    SerializableDictionary<Slot, int64_t> bySlot{{Slot::Diamond, 7}, {Slot::Money, -1}};
    EXPECT_EQ(Serialize(bySlot), R"({"keys":[10,3],"values":[7,-1]})");

    SerializableDictionary<std::string, bool> flags{{"sound", true}, {"music", false}};
    const std::string flagsText = Serialize(flags);
    EXPECT_EQ(flagsText, R"({"keys":["sound","music"],"values":[true,false]})");
    SerializableDictionary<std::string, bool> flagsBack;
    ASSERT_TRUE(Deserialize(flagsText, flagsBack));
    EXPECT_EQ(flagsBack, flags);

    SerializableDictionary<int, Group> groups{{4, {2, {1, 2}}}, {9, {0, {}}}};
    const std::string groupsText = Serialize(groups);
    EXPECT_EQ(groupsText,
              R"({"keys":[4,9],"values":[{"level":2,"jellies":[1,2]},{"level":0,"jellies":[]}]})");
    SerializableDictionary<int, Group> groupsBack;
    ASSERT_TRUE(Deserialize(groupsText, groupsBack));
    EXPECT_EQ(groupsBack, groups);
}

TEST(SerializableDictionaryTest, NestedDictionariesLikeTheSaveDocument) {
    using ByType = SerializableDictionary<int32_t, SerializableObject>;
    using ByVariant = SerializableDictionary<std::string, ByType>;
    using ByLevel = SerializableDictionary<int32_t, ByVariant>;
    SerializableDictionary<Slot, ByLevel> doc;
    // Each [] creates the missing inner dictionary on the way down, so the whole path exists by
    // the time Add runs. The literal 12.5 is stored as a double (type 5) and 3 as an int (type 0).
    doc[Slot::Money][-1]["Main"].Add(5, SerializableObject(12.5));
    doc[Slot::Money][2]["Main"].Add(0, SerializableObject(3));

    const std::string text = Serialize(doc);
    EXPECT_EQ(
        text,
        R"({"keys":[3],"values":[{"keys":[-1,2],"values":[)"
        R"({"keys":["Main"],"values":[{"keys":[5],"values":[{"dataType":5,"serializedValue":"12.5"}]}]},)"
        R"({"keys":["Main"],"values":[{"keys":[0],"values":[{"dataType":0,"serializedValue":"3"}]}]}]}]})");

    SerializableDictionary<Slot, ByLevel> back;
    ASSERT_TRUE(Deserialize(text, back));
    EXPECT_EQ(back, doc);
    // Find returns a pointer into the dictionary, or null for a missing key. Get is null when
    // another type is stored, so both are asserted before the value is read.
    const SerializableObject* stored = back[Slot::Money][2]["Main"].Find(0);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->Get<int32_t>(), nullptr);
    EXPECT_EQ(*stored->Get<int32_t>(), 3);
}

TEST(SerializableDictionaryTest, DamagedListsAreReadAsFarAsTheyPair) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> expected;
    };
    // Keys and values are paired up to the shorter list and the rest is dropped. For a repeated
    // key the first pair stays: 1 keeps 10, and the 30 is lost. Such damage still counts as a
    // successful read, but logs one error.
    const Case cases[] = {
        {R"({"keys":[1,2,3],"values":[10,20]})", {{1, 10}, {2, 20}}},     // extra key dropped
        {R"({"keys":[1],"values":[10,20,30]})", {{1, 10}}},               // extra values dropped
        {R"({"keys":[1,2,1],"values":[10,20,30]})", {{1, 10}, {2, 20}}},  // first one wins
        {R"({"values":[10]})", {}},                                       // no keys at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Log::Capture capture;
        // The entry 100 must be gone after the read, even when the lists yield no pair.
        SerializableDictionary<int, int> d{{100, 100}};
        EXPECT_TRUE(Deserialize(c.text, d));
        EXPECT_EQ(Entries(d), c.expected);
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
}

TEST(SerializableDictionaryTest, ReadAfterReadDoesNotReuseOldLists) {
    SerializableDictionary<int, int> d;
    ASSERT_TRUE(Deserialize(R"({"keys":[1,2],"values":[10,20]})", d));
    ASSERT_TRUE(Deserialize(R"({})", d));  // nothing stored: the map is empty, not the last one
    EXPECT_TRUE(d.empty());
}

}  // namespace
