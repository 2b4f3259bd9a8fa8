// The platform services, each small and replaceable: application, screen, random, links, assets.
#pragma once

#include <memory>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/LinkOpener.h"
#include "engine/Random.h"
#include "engine/Screen.h"

namespace engine {

// Process-wide and main-thread only. The log is core/Log.h. A HeadlessRunner resets them all when
// it starts and when it ends, so tests set their fakes after making the runner.
class Services final {
public:
    Services() = delete;

    static Application& App();
    static Screen& GetScreen();
    static Random& GetRandom();
    static LinkOpener& Links();
    static Assets& GetAssets();

    static void SetLinkOpener(std::unique_ptr<LinkOpener> opener);
    static void SetAssets(std::unique_ptr<Assets> assets);

    // The desktop defaults: xdg-open, the resources folder, a random seed.
    static void ResetToDefaults();
};

}  // namespace engine
