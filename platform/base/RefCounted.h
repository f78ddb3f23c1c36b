#pragma once

namespace engine {

/// Base of objects that live until their last holder lets go. The count starts at 1 and is not atomic.
class RefCounted {
public:
    virtual ~RefCounted() = default;

    void retain() const { ++_references; }
    void release() const;
    int getReferenceCount() const { return _references; }

protected:
    RefCounted() = default;
    // The count belongs to an object's holders, not to its value: a copy starts anew and assignment keeps it.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

private:
    mutable int _references = 1;
};

} // namespace engine
