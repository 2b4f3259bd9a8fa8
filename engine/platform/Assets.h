// Packaged resources by name, as the game reads them; tests can put their own in place.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    virtual ~Assets() = default;
    // A text resource by name without extension ("levels", "tr"); nothing when there is none.
    virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
    // The file behind a resource name ("Sfx/click"), trying the extensions in order.
    virtual std::optional<std::filesystem::path> Find(
        std::string_view name, std::initializer_list<std::string_view> extensions) const = 0;
};

}  // namespace engine
