// Which coroutines belong to a component: the test shared by the promises of routines and tasks.
#pragma once

#include <concepts>
#include <type_traits>

namespace engine {

class Component;

namespace detail {

// The promise constructor sees the implicit object of a member coroutine (or the first parameter
// of a free one) as its first argument. A lambda coroutine's closure is still incomplete inside
// its body: it is not an owner.
template <typename Self>
concept ComponentOwner = requires {
    sizeof(std::remove_cvref_t<Self>);
}
&&std::derived_from<std::remove_cvref_t<Self>, Component>;

}  // namespace detail
}  // namespace engine
