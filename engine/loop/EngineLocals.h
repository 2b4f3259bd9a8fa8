// State that the layers above the engine keep once per engine: registries, caches, current
// settings.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Owned by the engine: each T is made on first use and destroyed with the engine, after its
// scenes, newest first. So two engines made one after the other share nothing. Each T should be
// a type of its own (a struct named for its purpose), since the type is the key. Main thread only.
class EngineLocals final {
public:
    EngineLocals() = default;
    ~EngineLocals() { Clear(); }
    EngineLocals(const EngineLocals&) = delete;
    EngineLocals& operator=(const EngineLocals&) = delete;

    template <typename T>
    T& Get() {
        const std::size_t id = IdOf<T>();
        if (id >= slots_.size()) slots_.resize(id + 1);
        if (!slots_[id]) {
            slots_[id] = std::make_unique<Holder<T>>();
            order_.push_back(id);
        }
        return static_cast<Holder<T>&>(*slots_[id]).value;
    }

    // Destroys everything, newest first; what a destructor makes meanwhile goes too.
    void Clear();

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder final : Slot {
        T value;
    };

    static std::size_t NextId();
    // A number per type, the same in every engine: only an index, no state.
    template <typename T>
    static std::size_t IdOf() {
        static const std::size_t id = NextId();
        return id;
    }

    std::vector<std::unique_ptr<Slot>> slots_;  // by type number
    std::vector<std::size_t> order_;            // type numbers in order of creation
};

}  // namespace engine
