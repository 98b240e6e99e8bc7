#pragma once
// One subscriber of an ad event: an operation of a target object, called with the sender and the
// event's arguments. Two handlers are equal when they name the same target and operation, so a
// handler made afresh unsubscribes an earlier one.
//
// A shared target (a game state) is kept alive by the subscription; a scene component is held
// weakly, and its handler does nothing once the component has been destroyed.
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "ads/EventArgs.h"
#include "platform/Object.h"

class AdEventHandler {
public:
    template <class T>
    using Operation = void (T::*)(Object& sender, const EventArgs& args);

    template <class T>
    AdEventHandler(std::shared_ptr<T> target, Operation<T> operation)
        : binding_(std::make_shared<Bound<std::shared_ptr<T>, T>>(std::move(target), operation)) {}

    template <class T>
    requires std::is_base_of_v<Object, T> AdEventHandler(T& target, Operation<T> operation)
        : binding_(std::make_shared<Bound<Ref<T>, T>>(Ref<T>(target), operation)) {}

    void operator()(Object& sender, const EventArgs& args) const { binding_->Call(sender, args); }
    bool operator==(const AdEventHandler& other) const { return binding_->Same(*other.binding_); }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Call(Object& sender, const EventArgs& args) const = 0;
        virtual bool Same(const Binding& other) const = 0;
    };

    // `Holder` is a shared_ptr<T> or a Ref<T>; both read empty-or-target through Get/get.
    template <class Holder, class T>
    struct Bound final : Binding {
        Bound(Holder target, Operation<T> operation)
            : target(std::move(target)), operation(operation) {}

        T* Target() const {
            if constexpr (std::is_same_v<Holder, Ref<T>>)
                return target.Get();
            else
                return target.get();
        }
        void Call(Object& sender, const EventArgs& args) const override {
            if (T* t = Target())
                (t->*operation)(sender, args);
        }
        bool Same(const Binding& other) const override {
            auto* same = dynamic_cast<const Bound*>(&other);
            return same && same->Target() == Target() && same->operation == operation;
        }

        Holder target;
        Operation<T> operation;
    };

    std::shared_ptr<const Binding> binding_;
};
