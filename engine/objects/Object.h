// Base of scene objects and components: identity, a liveness token for handles, pending
// destruction.
#pragma once

#include <memory>

namespace engine {

// Handles watch the token: it expires when the object is freed, never earlier.
struct ObjectLife {};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True from the call to Destroy on; the object itself lives on until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    std::weak_ptr<const ObjectLife> Life() const { return life_; }

protected:
    Object() = default;

private:
    friend class Engine;
    friend class GameObject;
    std::shared_ptr<ObjectLife> life_ = std::make_shared<ObjectLife>();
    bool destroyRequested_ = false;
};

}  // namespace engine
