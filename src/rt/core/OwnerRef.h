#pragma once

#include <memory>

namespace rt {

class Object;

// A weak reference to an object that may not be in shared ownership yet:
// listeners and deferred work are often registered from a constructor, before
// a shared_ptr owns the object. The object's life token tells whether it still
// exists; once a shared_ptr owns it, lock() keeps it alive for the length of a
// call, and an object whose shared ownership has ended (it is being destroyed)
// counts as dead.
class OwnerRef {
public:
    // The result of lock(): true while the object may be used; holds a
    // shared-owned object alive for as long as the guard lives.
    class Guard {
    public:
        explicit operator bool() const { return m_alive; }
        // True when the guard holds a shared-owned object alive.
        bool keepsAlive() const { return m_keep != nullptr; }

    private:
        friend class OwnerRef;
        bool m_alive = false;
        std::shared_ptr<const Object> m_keep;
    };

    OwnerRef() = default;
    explicit OwnerRef(const Object* object);

    bool isNull() const { return m_object == nullptr; }
    const Object* get() const { return m_object; }

    // A null reference is alive: there is no owner to outlive.
    bool isAlive() const;
    Guard lock() const;

private:
    // Caches the object's weak_from_this() once a shared_ptr owns it: from
    // then on, one lock() of it answers both questions.
    bool resolveShared() const;

    const Object* m_object = nullptr;
    std::weak_ptr<void> m_token;
    mutable std::weak_ptr<const Object> m_shared;
    mutable bool m_isShared = false;
};

} // namespace rt
