#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace zentrapix {

namespace delegate_detail {

template <class M>
struct MemberParam;
template <class C, class P>
struct MemberParam<void (C::*)(P)> {
    using type = P;
};
template <class C, class P>
struct MemberParam<void (C::*)(P) const> {
    using type = P;
};
template <class C, class P>
struct MemberParam<void (C::*)(P) noexcept> {
    using type = P;
};
template <class C, class P>
struct MemberParam<void (C::*)(P) const noexcept> {
    using type = P;
};

// The class that declares a member function, so that a member bound through a derived object and
// through its base compare equal.
template <class M>
struct MemberClass;
template <class R, class C, class... P>
struct MemberClass<R (C::*)(P...)> {
    using type = C;
};
template <class R, class C, class... P>
struct MemberClass<R (C::*)(P...) const> {
    using type = const C;
};
template <class R, class C, class... P>
struct MemberClass<R (C::*)(P...) noexcept> {
    using type = C;
};
template <class R, class C, class... P>
struct MemberClass<R (C::*)(P...) const noexcept> {
    using type = const C;
};

// Engine objects (nodes, components) can be checked for being gone; other objects are trusted to
// remove their listeners before they die.
struct Lifetime {
    std::weak_ptr<engine::Object::Anchor> anchor;
    bool tracked = false;
    bool Alive() const { return !tracked || !anchor.expired(); }
};

template <class Owner>
Lifetime LifetimeOf(Owner* owner) {
    if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<Owner>>) {
        if (owner)
            return {static_cast<const engine::Object*>(owner)->WeakAnchor(), true};
    }
    return {};
}

}  // namespace delegate_detail

// A callable with an identity, so that "the same listener" can be removed again. Three kinds:
//  - an object and one of its member functions: equal to any delegate of the same object and member;
//  - a free function: equal to any delegate of the same function;
//  - a callable (lambda) with an owner token: equal to a delegate of the same owner and the same
//    lambda expression (each lambda expression has its own type).
// A member may take the argument, nothing, or - when the argument is a std::any payload - the
// payload's value type (a payload of another type throws std::bad_any_cast to the caller).
// When the object or owner is an engine object (a component, a node), the delegate knows when it is
// gone: Alive() turns false and the chains skip it instead of calling into a destroyed object.
template <class Arg>
class Delegate {
  public:
    template <class Obj, class M>
    requires std::is_member_function_pointer_v<M> &&
        std::is_base_of_v<std::remove_cv_t<typename delegate_detail::MemberClass<M>::type>,
                          std::remove_cv_t<Obj>>
        Delegate(Obj* object, M member)
        : m_Binding(std::make_shared<MemberBinding<typename delegate_detail::MemberClass<M>::type, M>>(
              object, member, delegate_detail::LifetimeOf(object))) {}

    Delegate(void (*function)(Arg)) : m_Binding(std::make_shared<FunctionBinding>(function)) {}

    template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Arg>)
        Delegate(Owner* owner, F callable)
        : m_Binding(std::make_shared<CallableBinding<std::decay_t<F>>>(owner, std::move(callable),
                                                                       delegate_detail::LifetimeOf(owner))) {}

    void operator()(Arg arg) const { m_Binding->Invoke(std::forward<Arg>(arg)); }
    bool Alive() const { return m_Binding->Alive(); }

    bool operator==(const Delegate& other) const {
        return m_Binding == other.m_Binding ||
               (typeid(*m_Binding) == typeid(*other.m_Binding) && m_Binding->SameTarget(*other.m_Binding));
    }

  private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Invoke(Arg arg) const = 0;
        // Called only with a binding of the same dynamic type.
        virtual bool SameTarget(const Binding& other) const = 0;
        virtual bool Alive() const { return true; }
    };

    template <class C, class M>
    struct MemberBinding final : Binding {
        MemberBinding(C* o, M m, delegate_detail::Lifetime l)
            : object(o), member(m), lifetime(std::move(l)) {}
        void Invoke(Arg arg) const override {
            if constexpr (std::is_invocable_v<M, C*, Arg>) {
                std::invoke(member, object, std::forward<Arg>(arg));
            } else if constexpr (std::is_invocable_v<M, C*>) {
                std::invoke(member, object);
            } else {
                static_assert(std::is_same_v<std::remove_cvref_t<Arg>, std::any>,
                              "the member must take the argument, nothing, or the payload's value type");
                using Param = std::remove_cvref_t<typename delegate_detail::MemberParam<M>::type>;
                std::invoke(member, object, std::any_cast<const Param&>(arg));
            }
        }
        bool SameTarget(const Binding& other) const override {
            const auto& o = static_cast<const MemberBinding&>(other);
            return object == o.object && member == o.member;
        }
        bool Alive() const override { return lifetime.Alive(); }

        C* object;
        M member;
        delegate_detail::Lifetime lifetime;
    };

    struct FunctionBinding final : Binding {
        explicit FunctionBinding(void (*f)(Arg)) : function(f) {}
        void Invoke(Arg arg) const override { function(std::forward<Arg>(arg)); }
        bool SameTarget(const Binding& other) const override {
            return function == static_cast<const FunctionBinding&>(other).function;
        }
        void (*function)(Arg);
    };

    template <class F>
    struct CallableBinding final : Binding {
        CallableBinding(const void* o, F f, delegate_detail::Lifetime l)
            : owner(o), callable(std::move(f)), lifetime(std::move(l)) {}
        void Invoke(Arg arg) const override { std::invoke(callable, std::forward<Arg>(arg)); }
        bool SameTarget(const Binding& other) const override {
            return owner == static_cast<const CallableBinding&>(other).owner;
        }
        bool Alive() const override { return lifetime.Alive(); }

        const void* owner;
        F callable;
        delegate_detail::Lifetime lifetime;
    };

    std::shared_ptr<const Binding> m_Binding;
};

}  // namespace zentrapix
