#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Jobs {

template <class Signature>
class FunctionRef;

namespace detail {
// Any callable with the signature, except a FunctionRef itself (that one is copied).
template <class F, class Ref, class R, class... Args>
concept ReferableAs =
    !std::is_same_v<std::remove_cvref_t<F>, Ref> && std::is_invocable_r_v<R, F&, Args...>;
}  // namespace detail

// A non-owning reference to a callable: two pointers, no allocation. It lets a template front
// end hand any lambda to code compiled elsewhere. The callable must outlive the reference,
// which holds for a call that completes before it returns.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <detail::ReferableAs<FunctionRef, R, Args...> F>
    FunctionRef(F&& callable) noexcept  // implicit on purpose: call sites pass lambdas
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return std::invoke(*static_cast<std::remove_reference_t<F>*>(object),
                                 std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

    // The same for every reference to callables of one type: for a lambda, its place in the
    // code (the parallel loops remember what a chunk of each loop costs by it).
    const void* kind() const { return reinterpret_cast<const void*>(call_); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

}  // namespace Engine::Jobs
