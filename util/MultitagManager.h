// The registry of tagged objects: tags by name, finding objects that carry any of some tags.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/GameObject.h"
#include "util/Multitag.h"

namespace vesk {

// Main thread. Objects are kept in registration order; a freed object drops out by itself.
class MultitagManager final {
public:
    using Tags = Multitag::Tags;

    MultitagManager() = delete;

    // The value of a tag name ("Enemy", "OneWayPlatform", "Player"); 0 for any other text.
    static int TagTextToInt(std::string_view text);
    // Every tag name sharing a bit with tags, in the enumeration's order.
    static std::vector<std::string> TagIntToText(Tags tags);

    // Registers go (adding a Multitag when it has none and is not registered) with these tags,
    // replacing earlier ones.
    static void SetTags(engine::GameObject& go, Tags tags);
    static void Remove(const engine::GameObject& go);
    // go exists, is registered and has at least one of tags.
    static bool HasTags(const engine::GameObject* go, Tags tags);

    // Registered objects with at least one of tags; only those active in the hierarchy unless
    // findInactive.
    static std::vector<engine::GameObject*> FindWithTags(Tags tags, bool findInactive = false);
    // Fills results as far as it reaches; returns the number of matches, which may be larger.
    static int FindWithTagsNonAlloc(std::span<engine::GameObject*> results, Tags tags,
                                    bool findInactive = false);
    // Like FindWithTagsNonAlloc, but while results is too short it is replaced by one twice as long
    // (an empty one by one of length 1); returns the number of matches.
    static int FindWithTagsAllocIfNecessary(std::vector<engine::GameObject*>& results, Tags tags,
                                            bool findInactive = false);
};

}  // namespace vesk
