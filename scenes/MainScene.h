// The main scene: the camera on the portrait view, the backdrop, the game controller and the board.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Scene.h"

class Ads;

class MainScene final {
public:
    MainScene() = delete;

    static constexpr const char* NAME = "MainScene";
    // World objects on this layer are drawn over the interface (the coins flying to the counter
    // in the top bar).
    static constexpr int FRONT_LAYER = 8;

    struct Options {
        std::optional<int> startLevel;  // a level index to open instead of the saved one
        std::optional<std::string>
            openScreen;  // a screen of ScreenOpeners, opened once the level is on
        // Sets up the scene's advert access before its first frame (tests give a provider with a
        // clock of their own and no thread); unset, it starts our local provider.
        std::function<void(Ads&)> setUpAds;
    };

    // Registers the builder under NAME with the running engine's scene manager.
    static void Register(Options options = {});
    static void Build(engine::Scene& scene, const Options& options);
};
