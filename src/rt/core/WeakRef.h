#pragma once

#include <memory>
#include <type_traits>

namespace rt {

class Object;

namespace detail {

// The untyped part of WeakRef: whether the object still exists, by its life
// token until a shared_ptr owns it and by its shared ownership from then on.
class WeakRefCore {
public:
    WeakRefCore() = default;
    explicit WeakRefCore(const Object* object);

    const Object* object() const { return m_object; }
    // A null reference is alive: there is no owner to outlive.
    bool isAlive() const;
    // isAlive(), and `keep` holds a shared-owned object alive.
    bool lock(std::shared_ptr<const void>& keep) const;

private:
    // Swaps the life token for the object's weak_from_this() once a shared_ptr
    // owns it: from then on, one lock() answers both questions.
    bool resolveShared() const;

    const Object* m_object = nullptr;
    mutable std::weak_ptr<const void> m_life;
    mutable bool m_isShared = false;
};

} // namespace detail

// A typed weak reference to a framework object: the reference back to an
// owner, a host, a parent or a target that must not keep it alive. It reads
// as null once the object has died. It may be taken before a shared_ptr owns
// the object (listeners and deferred work are often registered from a
// constructor): until then the object's life token tells whether it exists;
// once a shared_ptr owns it, an object whose shared ownership has ended (it
// is being destroyed) counts as dead, and lock() keeps it alive for the
// length of a call. T may be an interface: the object whose life it shares is
// then given beside it.
template <class T>
class WeakRef {
public:
    // The result of lock(): true while the object may be used; holds a
    // shared-owned object alive for as long as the guard lives.
    class Guard {
    public:
        explicit operator bool() const { return m_alive; }
        // The object, or null when it has died or none was given.
        T* get() const { return m_alive ? m_object : nullptr; }
        T* operator->() const { return m_object; }
        // True when the guard holds a shared-owned object alive.
        bool keepsAlive() const { return m_keep != nullptr; }

    private:
        friend class WeakRef;
        T* m_object = nullptr;
        bool m_alive = false;
        std::shared_ptr<const void> m_keep;
    };

    WeakRef() = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit WeakRef(U* object) : m_core(object), m_object(object)
    {
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit WeakRef(const std::shared_ptr<U>& object) : WeakRef(object.get())
    {
    }
    // `object` lives as long as `life` (an interface of it, or a part it owns).
    WeakRef(const Object* life, T* object) : m_core(object ? life : nullptr), m_object(object) {}

    // No object was given (or it was reset).
    bool isNull() const { return m_object == nullptr; }
    // A null reference is alive: there is no owner to outlive.
    bool isAlive() const { return m_core.isAlive(); }
    // The object, or null when it has died or none was given.
    T* get() const { return m_object && m_core.isAlive() ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    Guard lock() const
    {
        Guard guard;
        guard.m_alive = m_core.lock(guard.m_keep);
        guard.m_object = m_object;
        return guard;
    }

    void reset() { *this = WeakRef(); }
    // The same object, alive or not (for "is this the one I hold").
    bool refersTo(const T* object) const { return object && object == m_object; }

private:
    detail::WeakRefCore m_core;
    T* m_object = nullptr;
};

} // namespace rt
