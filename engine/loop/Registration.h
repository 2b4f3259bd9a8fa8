// An entry in a list the engine walks, owned by what it lists: it leaves the list with its owner.
#pragma once

#include <utility>

namespace engine {

// Made by a list when something joins it (`List` has an `Entry` type and `Remove(Entry)`). Its
// destructor takes the entry out again, however its owner is freed (with or without OnDestroy),
// so the list never holds what is gone. The list must outlive it: the engine's lists do, since
// they go after the scenes. Move only; empty when made by default or moved from.
template <typename List>
class Registration final {
public:
    using Entry = typename List::Entry;

    Registration() = default;
    Registration(List& list, Entry entry) : list_(&list), entry_(std::move(entry)) {}
    Registration(Registration&& other) noexcept
        : list_(std::exchange(other.list_, nullptr)), entry_(std::move(other.entry_)) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::exchange(other.list_, nullptr);
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~Registration() { Reset(); }

    // Leaves the list now.
    void Reset() {
        if (List* list = std::exchange(list_, nullptr)) list->Remove(entry_);
    }
    bool Registered() const { return list_ != nullptr; }

private:
    List* list_ = nullptr;
    Entry entry_{};
};

}  // namespace engine
