// The showcase scene of the engine's drawing: sprites, a paged rich-text label, buttons, a sound.
#pragma once

namespace engine {
class Scene;
}

class Showcase final {
public:
    static constexpr const char* SCENE_NAME = "Showcase";
    static void Build(engine::Scene& scene);
};
