// Tag names, the registry, and finding by tags.
#include "util/MultitagManager.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/objects/Handle.h"

namespace vesk {

namespace {

// Holds one list of objects with their tag bits per engine, searched linearly. Every access goes
// through Data, which first drops entries whose object is gone, so the searches that follow meet
// live handles only. SetTags works together with Multitag: it may add that component, whose Awake
// calls back into SetTags with the initial tags.
struct Entry {
    engine::Handle<engine::GameObject> object;
    MultitagManager::Tags tags;
};

// The enumeration's members with their names, in declaration order.
constexpr std::pair<std::string_view, Multitag::Tags> kNames[] = {
    {"Enemy", Multitag::Tags::Enemy},
    {"OneWayPlatform", Multitag::Tags::OneWayPlatform},
    {"Player", Multitag::Tags::Player},
};

struct TagRegistry {
    std::vector<Entry> entries;
};

std::vector<Entry>& Data() {
    std::vector<Entry>& data = engine::Engine::Current().Local<TagRegistry>().entries;
    std::erase_if(data, [](const Entry& e) { return !e.object; });
    return data;
}

// The pointer leads into the vector, so use it before the next call that adds or erases entries;
// Data itself can erase.
Entry* Lookup(const engine::GameObject* go) {
    for (Entry& e : Data())
        if (e.object.Get() == go) return &e;
    return nullptr;
}

}  // namespace

int MultitagManager::TagTextToInt(std::string_view text) {
    for (const auto& [name, value] : kNames)
        if (name == text) return static_cast<int>(value);
    return 0;
}

std::vector<std::string> MultitagManager::TagIntToText(Tags tags) {
    std::vector<std::string> names;
    // A combined value gives several names: 5 is 1 | 4 and yields "Enemy" and "Player".
    for (const auto& [name, value] : kNames)
        if (Shares(value, tags)) names.emplace_back(name);
    return names;
}

void MultitagManager::SetTags(engine::GameObject& go, Tags tags) {
    if (!Lookup(&go) && !go.GetComponent<Multitag>()) go.AddComponent<Multitag>();
    // Searched again because adding the component may have registered go through Multitag::Awake;
    // with no initial tags it registers nothing, and the entry is added here.
    if (Entry* e = Lookup(&go))
        e->tags = tags;
    else
        Data().push_back({&go, tags});
}

void MultitagManager::Remove(const engine::GameObject& go) {
    std::erase_if(Data(), [&go](const Entry& e) { return e.object.Get() == &go; });
}

bool MultitagManager::HasTags(const engine::GameObject* go, Tags tags) {
    const Entry* e = go ? Lookup(go) : nullptr;
    return e && Shares(e->tags, tags);
}

std::vector<engine::GameObject*> MultitagManager::FindWithTags(Tags tags, bool findInactive) {
    std::vector<engine::GameObject*> found;
    for (const Entry& e : Data()) {
        engine::GameObject* o = e.object.Get();
        if (Shares(e.tags, tags) && (findInactive || o->ActiveInHierarchy())) found.push_back(o);
    }
    return found;
}

int MultitagManager::FindWithTagsNonAlloc(std::span<engine::GameObject*> results, Tags tags,
                                          bool findInactive) {
    const std::vector<engine::GameObject*> found = FindWithTags(tags, findInactive);
    std::copy_n(found.begin(), std::min(found.size(), results.size()), results.begin());
    return static_cast<int>(found.size());
}

int MultitagManager::FindWithTagsAllocIfNecessary(std::vector<engine::GameObject*>& results,
                                                  Tags tags, bool findInactive) {
    for (;;) {
        const int count = FindWithTagsNonAlloc(results, tags, findInactive);
        if (static_cast<std::size_t>(count) <= results.size()) return count;
        // Five matches and an empty vector give lengths 1, 2, 4, then 8; the call returns 5 and
        // the last three elements stay null. A vector that was long enough from the start keeps
        // its old elements past the count, so read only that many.
        results.assign(std::max<std::size_t>(1, results.size() * 2), nullptr);
    }
}

}  // namespace vesk
