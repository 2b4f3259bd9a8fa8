// The platform services, each small and replaceable: application, screen, random, links, assets,
// clipboard.
#pragma once

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"

namespace engine {

// Main thread only. Each engine has its own set, made with the desktop defaults when first
// asked for; the accessors reach the current engine's (none: they throw). So tests set their
// fakes after making their HeadlessRunner, and the next runner starts from the defaults again.
class Services final {
public:
    Services() = delete;

    static Application& App();
    static Screen& GetScreen();
    static Random& GetRandom();
    static LinkOpener& Links();
    static Assets& GetAssets();
    static Clipboard& GetClipboard();

    static void SetLinkOpener(std::unique_ptr<LinkOpener> opener);
    static void SetAssets(std::unique_ptr<Assets> assets);
    static void SetClipboard(std::unique_ptr<Clipboard> clipboard);

    // Back to the defaults: xdg-open, the resources folder, a random seed, a clipboard in memory.
    static void ResetToDefaults();

private:
    struct Set;
    static Set& Current();
};

}  // namespace engine
