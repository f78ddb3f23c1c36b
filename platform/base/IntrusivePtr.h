#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// The owning handle to anything with `retain()` and `release()`. Building one from a plain pointer retains.
template <class T>
class IntrusivePtr {
public:
    IntrusivePtr() = default;
    IntrusivePtr(std::nullptr_t) {}
    IntrusivePtr(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    IntrusivePtr(const IntrusivePtr& other) : IntrusivePtr(other._object) {}
    IntrusivePtr(IntrusivePtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> IntrusivePtr(const IntrusivePtr<Derived>& other)
        : IntrusivePtr(other.get()) {}

    ~IntrusivePtr() {
        if (_object)
            _object->release();
    }

    // The old object goes last, so its destructor finds this handle already changed.
    IntrusivePtr& operator=(IntrusivePtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    void reset(T* object = nullptr) { *this = IntrusivePtr(object); }

    /// Takes over the reference that `new` gave, without adding one.
    static IntrusivePtr adopt(T* object) {
        IntrusivePtr handle;
        handle._object = object;
        return handle;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }

    template <class Other>
    bool operator==(const IntrusivePtr<Other>& other) const {
        return _object == other.get();
    }
    bool operator==(const T* object) const { return _object == object; }

private:
    T* _object = nullptr;
};

/// Builds a T; the handle holds its only reference.
template <class T, class... Arguments>
IntrusivePtr<T> make_intrusive(Arguments&&... arguments) {
    return IntrusivePtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// The same object as a T, or an empty handle when it is none.
template <class T, class From>
IntrusivePtr<T> dynamic_pointer_cast(const IntrusivePtr<From>& handle) {
    return dynamic_cast<T*>(handle.get());
}
