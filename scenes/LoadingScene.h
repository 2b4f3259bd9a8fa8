// The loading scene: the progress of the main scene's background load, in per cent.
#pragma once

#include "engine/objects/Scene.h"

class LoadingScene final {
public:
    LoadingScene() = delete;

    static constexpr const char* NAME = "LoadingScene";

    static void Register();
    static void Build(engine::Scene& scene);
};
