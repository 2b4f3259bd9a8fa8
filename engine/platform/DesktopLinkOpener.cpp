// Spawning xdg-open for a link.
#include "engine/platform/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <thread>

#include "core/Log.h"

extern char** environ;

namespace engine {

bool DesktopLinkOpener::IsAllowed(std::string_view url) {
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    for (std::string_view scheme : {"https://", "http://", "mailto:", "market://"})
        if (url.starts_with(scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool DesktopLinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Link refused: " + url);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Cannot run xdg-open for " + url);
        return false;
    }
    // Reap the opener so it leaves no zombie; it exits quickly once it has handed the link on.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
