// Opens links with the desktop's opener, xdg-open, run without a shell.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/LinkOpener.h"

namespace engine {

// The address goes to xdg-open as its one argument, never through a shell. Only web, mail and
// store addresses are handed over: anything else (a file: path, an option-like "-x") is refused
// with a warning, so data from outside cannot make it open local files or change the command.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override;
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
