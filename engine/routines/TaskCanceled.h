// Raised where a task is awaited whose frame was dropped (its owner destroyed) or whose source was
// cancelled.
#pragma once

#include <stdexcept>

namespace engine {

class TaskCanceled final : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("task canceled") {}
};

}  // namespace engine
