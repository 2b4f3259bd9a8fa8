// Tags on objects: names and values, registration, finding with fixed and growing result arrays.
#include <gtest/gtest.h>

#include <array>

#include "engine/loop/HeadlessRunner.h"
#include "util/MultitagManager.h"

using engine::GameObject;
using vesk::Multitag;
using vesk::MultitagManager;
using Tags = vesk::Multitag::Tags;

namespace {

// Puts tags on objects, by name through the component or as bits through the manager, and looks
// the objects up again. Tags combine as bit flags, and a search matches an object that has at
// least one of the wanted bits. Searches skip inactive objects unless their last argument is true.
class Multitags : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;

    static GameObject* Tagged(const char* name, std::vector<std::string> tags) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Multitag>(std::move(tags));
        return o;
    }
};

TEST_F(Multitags, InitialTagsAreCombinedAndUnknownNamesAddNothing) {
    GameObject* go = Tagged("hero", {"Enemy", "Player", "Boss"});
    EXPECT_FALSE(MultitagManager::HasTags(go, Tags::OneWayPlatform));
    EXPECT_TRUE(MultitagManager::HasTags(go, Tags::Player));
    EXPECT_EQ(MultitagManager::TagIntToText(Tags::Enemy | Tags::Player),
              (std::vector<std::string>{"Enemy", "Player"}));
    EXPECT_EQ(MultitagManager::TagTextToInt("OneWayPlatform"), 2);
    // Zero is the neutral value when bits are combined, which is why the unknown "Boss" leaves the
    // hero's other tags as they are.
    EXPECT_EQ(MultitagManager::TagTextToInt("Boss"), 0);
    EXPECT_FALSE(MultitagManager::HasTags(nullptr, Tags::Player));
}

TEST_F(Multitags, SetTagsRegistersAnyObjectAndReplacesEarlierTags) {
    GameObject* plain = GameObject::Create("plain");
    MultitagManager::SetTags(*plain, Tags::Enemy);
    EXPECT_NE(plain->GetComponent<Multitag>(), nullptr);
    // The second call overwrites the bits instead of adding to them, so Enemy is gone afterwards.
    MultitagManager::SetTags(*plain, Tags::Player);
    EXPECT_FALSE(MultitagManager::HasTags(plain, Tags::Enemy));
    EXPECT_TRUE(MultitagManager::HasTags(plain, Tags::Player));
    MultitagManager::Remove(*plain);
    EXPECT_FALSE(MultitagManager::HasTags(plain, Tags::Player));
}

TEST_F(Multitags, FindingHonoursActivityOrderAndTheCallersArray) {
    GameObject* a = Tagged("a", {"Enemy"});
    GameObject* b = Tagged("b", {"Player"});
    GameObject* c = Tagged("c", {"Enemy", "Player"});
    Tagged("d", {"OneWayPlatform"});
    b->SetActive(false);
    EXPECT_EQ(MultitagManager::FindWithTags(Tags::Enemy | Tags::Player),
              (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(MultitagManager::FindWithTags(Tags::Enemy | Tags::Player, true),
              (std::vector<GameObject*>{a, b, c}));

    std::array<GameObject*, 2> two{};
    // The result counts all matches, 3, although only 2 fit. A caller can compare it with the
    // array's length to notice that some were left out.
    EXPECT_EQ(MultitagManager::FindWithTagsNonAlloc(two, Tags::Enemy | Tags::Player, true), 3);
    EXPECT_EQ(two, (std::array<GameObject*, 2>{a, b}));

    std::vector<GameObject*> grown(2);
    EXPECT_EQ(
        MultitagManager::FindWithTagsAllocIfNecessary(grown, Tags::Enemy | Tags::Player, true), 3);
    // Two slots are too few for three matches, so the array grows to 4 and the spare slot is null.
    // Callers have to go by the returned count, not by the size.
    EXPECT_EQ(grown, (std::vector<GameObject*>{a, b, c, nullptr}));

    std::vector<GameObject*> empty;
    EXPECT_EQ(MultitagManager::FindWithTagsAllocIfNecessary(empty, Tags::Player), 1);
    // An empty array can grow too. Only c is found, because b also has the tag but is inactive.
    EXPECT_EQ(empty, (std::vector<GameObject*>{c}));
}

TEST_F(Multitags, ADestroyedObjectLeavesTheRegistry) {
    GameObject* a = Tagged("a", {"Enemy"});
    a->Destroy();
    runner.Step();
    // Inactive objects are included, so an empty result means the entry is gone and not just
    // filtered out.
    EXPECT_TRUE(MultitagManager::FindWithTags(Tags::Enemy, true).empty());
}

}  // namespace
