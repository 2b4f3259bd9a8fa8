// Packaged resources by name: the folder they live in and the text resources ("levels", "tr").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Resources final {
public:
    // The folder that holds the packaged data. Found once: the BALLSORT_RESOURCES environment
    // variable, else "resources" beside the executable or one folder up, else the installed
    // "../share/ballsort/resources" from the executable, else the source tree's.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);  // tests and the --resources option

    // A text resource by name without extension: "levels" reads "<root>/levels.json" (or .txt).
    // Nothing when no such file exists or it cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);

    // The file a resource name stands for, trying the given extensions in order; nothing if none
    // exists.
    static std::optional<std::filesystem::path> Find(
        std::string_view name, std::initializer_list<std::string_view> extensions);
};
