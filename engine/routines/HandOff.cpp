// Binding a hand-off to the current engine's inbox and a receiver.
#include "engine/routines/HandOff.h"

#include "engine/loop/Engine.h"

namespace engine {

HandOff HandOff::To(const Object& receiver) {
    return To(receiver.Life());
}

HandOff HandOff::To(std::weak_ptr<const void> receiver) {
    return HandOff(Engine::Current().HandOffs(), std::move(receiver), true);
}

HandOff HandOff::ToEngine() {
    return HandOff(Engine::Current().HandOffs(), {}, false);
}

}  // namespace engine
