#pragma once
// Base of everything that lives in a scene, and the weak reference that reads empty once its
// object has been destroyed.
#include <cassert>
#include <memory>

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when the object is freed; every Ref to it then reads empty.
    std::weak_ptr<const void> Life() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object)
            life_ = object->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.Get()) {
        if (object_)
            life_ = other.LifeToken();
    }

    T* Get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        assert(Get() && "reference to a destroyed or missing object: check it before use");
        return object_;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};
