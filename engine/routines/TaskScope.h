// The suspended task frames that belong to one owner; destroying the scope drops them unresumed.
#pragma once

#include <algorithm>
#include <coroutine>
#include <vector>

namespace engine {

// Each component has one, the engine another for tasks without an owner. Main thread only.
class TaskScope final {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { DestroyAll(); }

    void Add(std::coroutine_handle<> frame) { frames_.push_back(frame); }
    void Remove(std::coroutine_handle<> frame) {
        auto it = std::find(frames_.begin(), frames_.end(), frame);
        if (it != frames_.end()) frames_.erase(it);
    }
    bool Empty() const { return frames_.empty(); }

    // Destroys every frame without resuming it; their awaiters learn of it through the task state.
    void DestroyAll() {
        while (!frames_.empty()) {
            std::coroutine_handle<> frame = frames_.back();
            frames_.pop_back();
            frame.destroy();
        }
    }

private:
    std::vector<std::coroutine_handle<>> frames_;
};

}  // namespace engine
