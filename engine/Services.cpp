// The process-wide service holders and their desktop defaults.
#include "engine/Services.h"

#include "engine/DesktopLinkOpener.h"
#include "engine/FolderAssets.h"

namespace engine {

namespace {

// Keeps all services in one holder made on first use; the accessors return references into it.
// Setting a service destroys the one it replaces, and a reset destroys them all, so callers fetch
// a service again instead of keeping the reference.
struct Holder {
    Application app;
    Screen screen;
    Random random;
    std::unique_ptr<LinkOpener> links = std::make_unique<DesktopLinkOpener>();
    std::unique_ptr<Assets> assets = std::make_unique<FolderAssets>();
};

std::unique_ptr<Holder>& Current() {
    static std::unique_ptr<Holder> holder = std::make_unique<Holder>();
    return holder;
}

}  // namespace

Application& Services::App() { return Current()->app; }
Screen& Services::GetScreen() { return Current()->screen; }
Random& Services::GetRandom() { return Current()->random; }
LinkOpener& Services::Links() { return *Current()->links; }
Assets& Services::GetAssets() { return *Current()->assets; }

// Takes ownership. Links() dereferences the pointer unchecked, so it must not be null.
void Services::SetLinkOpener(std::unique_ptr<LinkOpener> opener) { Current()->links = std::move(opener); }
void Services::SetAssets(std::unique_ptr<Assets> assets) { Current()->assets = std::move(assets); }

// The new holder is complete before the old one is destroyed.
void Services::ResetToDefaults() { Current() = std::make_unique<Holder>(); }

}  // namespace engine
