// The window's size, place and full-screen state, kept in a small file beside the save so that
// the next start opens the window as the player left it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain values and file handling, no display: the platform layer fits a placement to the
// displays it finds and opens the window with it. Main thread.
class WindowPlacement final {
public:
    // Smaller than the pixel canvas cannot show it; larger fails on any display's texture limit.
    static constexpr int LEAST_SIDE = 180;
    static constexpr int MOST_SIDE = 8192;
    static constexpr const char* FILE_NAME = "window.json";

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    // A display's usable rectangle in desktop coordinates.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    std::optional<Size> size;       // of the window when not full screen
    std::optional<Point> position;  // its top-left corner when not full screen
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // A window of that size, centred, not full screen.
    static WindowPlacement Sized(int width, int height) { return {Size{width, height}, {}, false}; }

    // Never fails: nothing from a missing file; from a damaged one nothing and one log line; from
    // one with some bad values the good ones and one log line naming the bad.
    static WindowPlacement Read(const std::filesystem::path& file);
    static WindowPlacement Parse(std::string_view text, const std::string& source);
    std::string ToJson() const;
    // Replaces the file whole; false, with a log line, when it cannot.
    bool Write(const std::filesystem::path& file) const;

    // Within the display that holds the most of the window (the first display when it lies on
    // none, and then with no position, to be centred): no side larger than that display, and
    // wholly on it. A position without a size is dropped, so give the size first. Unchanged when
    // there is no display to fit to.
    WindowPlacement FittedTo(const std::vector<Area>& displays) const;
};

}  // namespace engine
