// The current engine's service set and its desktop defaults.
#include "engine/platform/Services.h"

#include "engine/loop/Engine.h"
#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/FolderAssets.h"
#include "engine/platform/MemoryClipboard.h"

namespace engine {

// Keeps the services of one engine together and hands out references into them. Each accessor and
// setter goes through Current(), which asks the running engine for its Set, so switching engines
// switches all services at once. The member initializers are the defaults, which ResetToDefaults
// relies on.
struct Services::Set {
    Application app;
    Screen screen;
    Random random;
    std::unique_ptr<LinkOpener> links = std::make_unique<DesktopLinkOpener>();
    std::unique_ptr<Assets> assets = std::make_unique<FolderAssets>();
    std::unique_ptr<Clipboard> clipboard = std::make_unique<MemoryClipboard>();
};

Services::Set& Services::Current() {
    return Engine::Current().Local<Set>();
}

Application& Services::App() {
    return Current().app;
}
Screen& Services::GetScreen() {
    return Current().screen;
}
Random& Services::GetRandom() {
    return Current().random;
}
LinkOpener& Services::Links() {
    return *Current().links;
}
Assets& Services::GetAssets() {
    return *Current().assets;
}
Clipboard& Services::GetClipboard() {
    return *Current().clipboard;
}

void Services::SetLinkOpener(std::unique_ptr<LinkOpener> opener) {
    Current().links = std::move(opener);
}
void Services::SetAssets(std::unique_ptr<Assets> assets) {
    Current().assets = std::move(assets);
}
void Services::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
    // Null means a fresh, empty clipboard in memory, so GetClipboard has an object to return.
    Current().clipboard = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

void Services::ResetToDefaults() {
    // Frees the old opener, assets and clipboard, so references to them obtained earlier end here.
    Current() = Set();
}

}  // namespace engine
