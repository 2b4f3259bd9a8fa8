// Keeps a component in its engine's lists (started components, start queue) exactly as long as it
// lives.
#pragma once

namespace engine {

class Component;
class Engine;

// A member of every component: however the component is freed, its destructor takes it out of
// what the frame loop walks, so the loop never reads a freed component.
class ComponentRegistration final {
public:
    ComponentRegistration() = default;
    ComponentRegistration(const ComponentRegistration&) = delete;
    ComponentRegistration& operator=(const ComponentRegistration&) = delete;
    ~ComponentRegistration();  // Engine.cpp

private:
    friend class Engine;
    Engine* engine_ = nullptr;
    Component* component_ = nullptr;
};

}  // namespace engine
